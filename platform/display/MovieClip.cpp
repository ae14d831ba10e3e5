#include "platform/display/MovieClip.h"

#include "platform/core/Error.h"
#include "platform/events/Event.h"
#include "platform/loop/MainLoop.h"

#include <algorithm>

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

// Counts one level of goto nesting for as long as it lives.
class DepthGuard final {
public:
    explicit DepthGuard(int& depth) : m_depth(depth) { ++m_depth; }
    ~DepthGuard() { --m_depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& m_depth;
};

}  // namespace

MovieClip::MovieClip() = default;

MovieClip::MovieClip(const Init& init) : m_timeline(init.timeline), m_builder(init.builder)
{
    if (m_timeline) {
        m_slots.resize(m_timeline->spans.size());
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
    DepthGuard depth(m_gotoDepth);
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
    if (m_gotoDepth >= MaxGotoDepth) {
        throw core::IllegalOperationError("MovieClip " + name() + " (" +
                                          (m_timeline ? m_timeline->symbolName : std::string("no timeline")) +
                                          "): frame scripts go to frames more than " + std::to_string(MaxGotoDepth) +
                                          " deep, last to frame " + std::to_string(frame));
    }
    auto keepAlive = shared_from_this();
    DepthGuard depth(m_gotoDepth);
    m_currentFrame = frame;
    applyFrame(frame);
    runFrameScript(frame);
    if (m_pendingFrame != 0) {
        const int pending = m_pendingFrame;
        m_pendingFrame = 0;
        if (pending != m_currentFrame) {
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
    for (std::size_t i = 0; i < spans.size(); ++i) {
        if (spans[i].covers(frame)) {
            continue;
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
        auto child = m_builder ? m_builder->buildInstance(span) : nullptr;
        if (!child) {
            m_slots[i].released = true;
            continue;
        }
        child->name(span.instanceName);
        m_slots[i].object = child;
        applyPlacement(i, frame);
        placeChild(i, child);
        changed = true;
    }
    if (changed) {
        applyMasks();
    }
}

void MovieClip::placeChild(std::size_t spanIndex, const std::shared_ptr<DisplayObject>& child)
{
    const auto& spans = m_timeline->spans;
    const int depth = spans[spanIndex].depth;
    int firstAbove = -1;
    int lastBelow = -1;
    for (std::size_t j = 0; j < m_slots.size(); ++j) {
        if (j == spanIndex) {
            continue;
        }
        auto other = m_slots[j].object.lock();
        if (!other || other->parent().get() != this) {
            continue;
        }
        const int index = getChildIndex(other);
        if (spans[j].depth > depth) {
            firstAbove = firstAbove < 0 ? index : std::min(firstAbove, index);
        } else {
            lastBelow = std::max(lastBelow, index);
        }
    }
    addChildAt(child, firstAbove >= 0 ? firstAbove : lastBelow + 1);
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
    for (std::size_t i = 0; i < spans.size(); ++i) {
        if (spans[i].masks.empty()) {
            continue;
        }
        auto maskObject = m_slots[i].object.lock();
        if (!maskObject || maskObject->parent().get() != this) {
            continue;
        }
        for (std::size_t j = 0; j < spans.size(); ++j) {
            if (j == i || spans[j].instanceName != spans[i].masks) {
                continue;
            }
            auto masked = m_slots[j].object.lock();
            if (masked && masked->parent().get() == this) {
                if (masked->mask() != maskObject) {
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
                loop::MainLoop::contain("Uncaught error in a frame action", [&] { runAction(action); });
            }
        }
    }
    auto script = m_scripts.find(frame);
    if (script != m_scripts.end()) {
        // A copy: the script may replace itself.
        FrameScript run = script->second;
        loop::MainLoop::contain("Uncaught error in a frame script", [&] { run(*this); });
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
