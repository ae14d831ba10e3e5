#include "platform/display/MovieClip.h"

#include "platform/core/Error.h"
#include "platform/core/Trace.h"
#include "platform/events/Event.h"
#include "platform/loop/MainLoop.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace platform::display {

namespace {

// Sets a flag for as long as it lives (a failing build of a child must not leave it set).
class FlagGuard final {
public:
    explicit FlagGuard(bool& flag) : m_flag(flag) { m_flag = true; }
    ~FlagGuard() { m_flag = false; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;

private:
    bool& m_flag;
};

// The frames entered inside one another on this thread, across every clip, how many frames the chain has entered
// in all, and whether it is being cut (a goto went past MaxGotoDepth or MaxGotosPerChain): the reason is logged
// once, where the chain began.
struct GotoChain {
    int depth = 0;
    int gotos = 0;
    bool cut = false;
    std::string reason;
};
thread_local GotoChain t_chain;

// One frame entered, for as long as it lives. While the chain is cut, the clip stops where it is; the outermost
// level writes the one error line and ends the cut.
class ChainLevel final {
public:
    explicit ChainLevel(bool& playing) : m_playing(playing) { ++t_chain.depth; }
    ~ChainLevel()
    {
        --t_chain.depth;
        if (!t_chain.cut) {
            if (t_chain.depth == 0) {
                t_chain.gotos = 0;
            }
            return;
        }
        m_playing = false;
        if (t_chain.depth == 0) {
            const std::string reason = std::move(t_chain.reason);
            t_chain = GotoChain();
            core::traceError("Uncaught error in a frame script: " + core::IllegalOperationError(reason).toString());
        }
    }
    ChainLevel(const ChainLevel&) = delete;
    ChainLevel& operator=(const ChainLevel&) = delete;

private:
    bool& m_playing;
};

// Runs one action or script of a frame: its error is logged and the frame goes on, except while the chain is
// cut, whose error is logged once where it began.
void runStep(const char* where, const std::function<void()>& step)
{
    loop::MainLoop::contain(where, [&] {
        try {
            step();
        } catch (const std::exception&) {
            if (!t_chain.cut) {
                throw;
            }
        }
    });
}

}  // namespace

MovieClip::MovieClip() = default;

MovieClip::MovieClip(const Init& init) : m_timeline(init.timeline), m_builder(init.builder)
{
    if (m_timeline) {
        m_slots.resize(m_timeline->spans.size());
        m_hasMasks = std::any_of(m_timeline->spans.begin(), m_timeline->spans.end(),
                                 [](const TimelineSpan& span) { return !span.masks.empty(); });
    }
}

MovieClip::~MovieClip() = default;

void MovieClip::onMade()
{
    Sprite::onMade();
    m_builtInTick = loop::MainLoop::instance().frameCount();
    applyFrame(1);
}

void MovieClip::finishBuilding()
{
    if (m_built) {
        return;
    }
    m_built = true;
    auto keepAlive = shared_from_this();
    ChainLevel level(m_playing);
    runFrameScript(m_currentFrame);
}

int MovieClip::totalFrames() const
{
    return m_timeline ? m_timeline->totalFrames : 1;
}

std::string MovieClip::currentLabel() const
{
    if (!m_timeline) {
        return {};
    }
    std::string label;
    for (const auto& l : m_timeline->labels) {
        if (l.frame > m_currentFrame) {
            break;
        }
        label = l.name;
    }
    return label;
}

std::string MovieClip::currentFrameLabel() const
{
    if (m_timeline) {
        for (const auto& l : m_timeline->labels) {
            if (l.frame == m_currentFrame) {
                return l.name;
            }
        }
    }
    return {};
}

std::vector<FrameLabel> MovieClip::currentLabels() const
{
    return m_timeline ? m_timeline->labels : std::vector<FrameLabel>{};
}

void MovieClip::play()
{
    m_playing = true;
}

void MovieClip::stop()
{
    m_playing = false;
}

void MovieClip::gotoAndPlay(int frame)
{
    goTo(frame, true);
}

void MovieClip::gotoAndPlay(const std::string& label)
{
    goTo(resolveLabel(label), true);
}

void MovieClip::gotoAndStop(int frame)
{
    goTo(frame, false);
}

void MovieClip::gotoAndStop(const std::string& label)
{
    goTo(resolveLabel(label), false);
}

void MovieClip::nextFrame()
{
    goTo(std::min(m_currentFrame + 1, totalFrames()), false);
}

void MovieClip::prevFrame()
{
    goTo(std::max(m_currentFrame - 1, 1), false);
}

void MovieClip::addFrameScript(int frameIndex0, const core::Function& script)
{
    if (script.isEmpty()) {
        addFrameScript(frameIndex0, FrameScript());
        return;
    }
    addFrameScript(frameIndex0, FrameScript([script](MovieClip&) { script.call(); }));
}

void MovieClip::addFrameScript(int frameIndex0, FrameScript script)
{
    if (frameIndex0 < 0 || frameIndex0 >= totalFrames()) {
        throw core::ArgumentError("MovieClip " + name() + ": addFrameScript for frame index " +
                                  std::to_string(frameIndex0) + ", but the clip has frames 0.." +
                                  std::to_string(totalFrames() - 1) + " (counted from 0)");
    }
    if (script) {
        m_scripts[frameIndex0 + 1] = std::move(script);
    } else {
        m_scripts.erase(frameIndex0 + 1);
    }
}

void MovieClip::raiseEvent(const std::string& type)
{
    dispatchHere(core::make<events::Event>(type));
}

core::Value MovieClip::property(const std::string& name) const
{
    auto found = m_properties.find(name);
    return found == m_properties.end() ? core::Value() : found->second;
}

void MovieClip::property(const std::string& name, core::Value value)
{
    m_properties[name] = std::move(value);
}

void MovieClip::advanceTimeline()
{
    if (!m_playing || totalFrames() <= 1) {
        return;
    }
    if (m_builtInTick == loop::MainLoop::instance().frameCount()) {
        return;  // built during this tick: frame 1 shows for a frame first
    }
    enterFrame(m_currentFrame == totalFrames() ? 1 : m_currentFrame + 1);
}

int MovieClip::resolveLabel(const std::string& label) const
{
    if (m_timeline) {
        for (const auto& l : m_timeline->labels) {
            if (l.name == label) {
                return l.frame;
            }
        }
    }
    throw core::ArgumentError("Error #2109: Frame label " + label + " not found in scene " +
                                  (m_timeline ? m_timeline->symbolName : name()) + ".",
                              2109);
}

void MovieClip::goTo(int frame, bool play)
{
    m_playing = play;
    frame = std::clamp(frame, 1, totalFrames());
    if (frame == m_currentFrame) {
        return;
    }
    enterFrame(frame);
}

void MovieClip::enterFrame(int frame)
{
    if (m_applying) {
        // A notice listener asked for a frame while this clip places children: that frame follows at once.
        m_pendingFrame = frame;
        return;
    }
    if (t_chain.cut) {
        throw core::IllegalOperationError(t_chain.reason);
    }
    if (t_chain.depth >= MaxGotoDepth || t_chain.gotos >= MaxGotosPerChain) {
        t_chain.cut = true;
        t_chain.reason = "MovieClip " + name() + " (" +
                         (m_timeline ? m_timeline->symbolName : std::string("no timeline")) +
                         "): frame scripts go to frames " +
                         (t_chain.depth >= MaxGotoDepth ? "more than " + std::to_string(MaxGotoDepth) + " deep"
                                                        : "more than " + std::to_string(MaxGotosPerChain) + " times") +
                         ", last to frame " + std::to_string(frame);
        m_playing = false;
        throw core::IllegalOperationError(t_chain.reason);
    }
    ++t_chain.gotos;
    auto keepAlive = shared_from_this();
    ChainLevel level(m_playing);
    m_currentFrame = frame;
    applyFrame(frame);
    runFrameScript(frame);
    if (m_pendingFrame != 0) {
        const int pending = m_pendingFrame;
        m_pendingFrame = 0;
        if (pending != m_currentFrame && !t_chain.cut) {
            enterFrame(pending);
        }
    }
}

void MovieClip::applyFrame(int frame)
{
    if (!m_timeline) {
        return;
    }
    FlagGuard applying(m_applying);
    const auto& spans = m_timeline->spans;
    bool changed = false;
    std::vector<Entering> entering;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        Slot& slot = m_slots[i];
        if (spans[i].covers(frame) || (!slot.hasApplied && !slot.released && slot.object.expired())) {
            continue;  // shown, or never placed
        }
        if (auto object = m_slots[i].object.lock(); object && object->parent().get() == this) {
            if (!spans[i].masks.empty()) {
                if (auto masked = object->maskedObject()) {
                    masked->mask(nullptr);
                }
            }
            removeChild(object);
            changed = true;
        }
        m_slots[i] = Slot();
    }
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const TimelineSpan& span = spans[i];
        if (!span.covers(frame) || m_slots[i].released) {
            continue;
        }
        auto object = m_slots[i].object.lock();
        if (m_slots[i].hasApplied && (!object || object->parent().get() != this)) {
            m_slots[i] = Slot();
            m_slots[i].released = true;  // code removed it; the span leaves it alone until it ends
            continue;
        }
        if (object) {
            if (span.isAnimated()) {
                applyPlacement(i, frame);
            }
            continue;
        }
        std::shared_ptr<DisplayObject> child;
        try {
            child = m_builder ? m_builder->buildInstance(span) : nullptr;
        } catch (...) {
            placeChildren(entering);  // the children built before the failing one are shown
            throw;
        }
        if (!child) {
            m_slots[i].released = true;
            continue;
        }
        child->name(span.instanceName);
        m_slots[i].object = child;
        applyPlacement(i, frame);
        entering.push_back({i, std::move(child)});
    }
    placeChildren(entering);
    if (m_hasMasks && (changed || !entering.empty())) {
        applyMasks();
    }
}

// Each entering child goes to its layer's depth: right below the lowest child in the list of a deeper layer, or,
// with none, right above the timeline's topmost child (at the bottom when there is none), so children that code
// added stay above. Children entering into one place keep their depth and span order. One pass over the list and
// a sort, however many layers enter.
void MovieClip::placeChildren(const std::vector<Entering>& entering)
{
    if (entering.empty()) {
        return;
    }
    const auto& spans = m_timeline->spans;
    std::unordered_map<const DisplayObject*, int> depthOf;
    for (std::size_t j = 0; j < m_slots.size(); ++j) {
        if (auto object = m_slots[j].object.lock(); object && object->parent().get() == this) {
            depthOf.emplace(object.get(), spans[j].depth);
        }
    }
    struct Shown {
        int depth;
        int index;
    };
    std::vector<Shown> shown;  // the timeline's children in the list, then by depth
    const auto& children = childList();
    for (std::size_t k = 0; k < children.size(); ++k) {
        if (auto found = depthOf.find(children[k].get()); found != depthOf.end()) {
            shown.push_back({found->second, static_cast<int>(k)});
        }
    }
    int topmost = -1;
    for (const auto& s : shown) {
        topmost = std::max(topmost, s.index);
    }
    std::stable_sort(shown.begin(), shown.end(), [](const Shown& a, const Shown& b) { return a.depth < b.depth; });
    std::vector<int> lowestFrom(shown.size() + 1, -1);  // the lowest index among shown[i..]
    for (std::size_t i = shown.size(); i-- > 0;) {
        lowestFrom[i] = lowestFrom[i + 1] < 0 ? shown[i].index : std::min(shown[i].index, lowestFrom[i + 1]);
    }
    struct Place {
        int before;  // the index in the list before the insertions
        int depth;
        std::size_t order;
    };
    std::vector<Place> places;
    places.reserve(entering.size());
    for (std::size_t e = 0; e < entering.size(); ++e) {
        const int depth = spans[entering[e].spanIndex].depth;
        const auto deeper = std::upper_bound(shown.begin(), shown.end(), depth,
                                             [](int d, const Shown& s) { return d < s.depth; });
        const int anchor = lowestFrom[static_cast<std::size_t>(deeper - shown.begin())];
        places.push_back({anchor >= 0 ? anchor : topmost + 1, depth, e});
    }
    std::stable_sort(places.begin(), places.end(), [](const Place& a, const Place& b) {
        return a.before != b.before ? a.before < b.before : a.depth < b.depth;
    });
    // In the order of their final places, so each index is right when it is used; a listener of the notices
    // may change the list meanwhile, so the index is kept in range.
    for (std::size_t rank = 0; rank < places.size(); ++rank) {
        const int index = places[rank].before + static_cast<int>(rank);
        addChildAt(entering[places[rank].order].child, std::min(index, numChildren()));
    }
}

void MovieClip::applyPlacement(std::size_t spanIndex, int frame)
{
    auto object = m_slots[spanIndex].object.lock();
    if (!object) {
        return;
    }
    const Timeline::Placement placement = Timeline::placementAt(m_timeline->spans[spanIndex], frame);
    Slot& slot = m_slots[spanIndex];
    if (slot.hasApplied && slot.applied == placement) {
        return;
    }
    slot.hasApplied = true;
    slot.applied = placement;
    object->timelineTransform(placement.matrix);
    object->timelineAlpha(placement.alpha);
}

void MovieClip::applyMasks()
{
    const auto& spans = m_timeline->spans;
    auto shown = [&](std::size_t i) {
        auto object = m_slots[i].object.lock();
        return object && object->parent().get() == this ? object : nullptr;
    };
    // The shown children by instance name, in span order: one pass, however many layers mask.
    std::unordered_map<std::string_view, std::vector<std::size_t>> byName;
    bool anyMask = false;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        if (shown(i)) {
            byName[spans[i].instanceName].push_back(i);
            anyMask = anyMask || !spans[i].masks.empty();
        }
    }
    if (!anyMask) {
        return;
    }
    for (std::size_t i = 0; i < spans.size(); ++i) {
        if (spans[i].masks.empty()) {
            continue;
        }
        auto maskObject = shown(i);
        auto named = byName.find(spans[i].masks);
        if (!maskObject || named == byName.end()) {
            continue;
        }
        for (std::size_t j : named->second) {
            if (j != i) {
                auto masked = shown(j);
                if (masked && masked->mask() != maskObject) {
                    masked->mask(maskObject);
                }
                break;
            }
        }
    }
}

void MovieClip::runFrameScript(int frame)
{
    if (m_timeline) {
        auto found = m_timeline->actions.find(frame);
        if (found != m_timeline->actions.end()) {
            // The timeline is immutable and held by this clip, so the list stays valid while actions run.
            for (const FrameAction& action : found->second) {
                if (t_chain.cut) {
                    return;
                }
                runStep("Uncaught error in a frame action", [&] { runAction(action); });
            }
        }
    }
    auto script = m_scripts.find(frame);
    if (script != m_scripts.end() && !t_chain.cut) {
        // A copy: the script may replace itself.
        FrameScript run = script->second;
        runStep("Uncaught error in a frame script", [&] { run(*this); });
    }
}

void MovieClip::runAction(const FrameAction& action)
{
    auto clip = action.target.empty() ? std::static_pointer_cast<MovieClip>(shared_from_this())
                                      : resolveTarget(action.target);
    if (!clip) {
        return;
    }
    switch (action.kind) {
    case FrameActionKind::Stop:
        clip->stop();
        break;
    case FrameActionKind::Play:
        clip->play();
        break;
    case FrameActionKind::GotoAndPlay:
        if (action.toLabel.empty()) {
            clip->gotoAndPlay(action.toFrame);
        } else {
            clip->gotoAndPlay(action.toLabel);
        }
        break;
    case FrameActionKind::GotoAndStop:
        if (action.toLabel.empty()) {
            clip->gotoAndStop(action.toFrame);
        } else {
            clip->gotoAndStop(action.toLabel);
        }
        break;
    case FrameActionKind::Event:
        clip->raiseEvent(action.eventType);
        break;
    }
}

std::shared_ptr<MovieClip> MovieClip::resolveTarget(const std::vector<std::string>& path)
{
    auto at = std::static_pointer_cast<DisplayObject>(shared_from_this());
    for (const auto& part : path) {
        auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(at);
        if (!container) {
            return nullptr;
        }
        at = container->getChildByName(part);
    }
    return std::dynamic_pointer_cast<MovieClip>(at);
}

}  // namespace platform::display
