#include "platform/tween/Tween.h"

#include "platform/core/Error.h"
#include "platform/core/Value.h"
#include "platform/events/FrameTick.h"
#include "platform/loop/MainLoop.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

namespace platform::tween {

namespace {

// Time on the loop's clock sums frame intervals in floating point: a play that is this close to its end is over.
constexpr double EndToleranceSeconds = 1e-9;

std::string readableClassName(const std::string& mangled)
{
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status),
                                                     &std::free);
    return status == 0 && name ? name.get() : mangled;
}

}  // namespace

// Steps every tween that plays on its own, once per tick, before any "enterFrame" listener. Its list of running
// tweens belongs to its frame-tick handler, so resetting the frame tick (tests) releases them; the next tween
// that starts subscribes the engine again.
class TweenEngine final {
public:
    static TweenEngine& instance()
    {
        static auto* engine = new TweenEngine();
        return *engine;
    }

    void add(const std::shared_ptr<Tween>& tween)
    {
        auto list = currentList();
        if (tween->m_engineList.lock() != list) {
            list->running.push_back(tween);
            tween->m_engineList = list;
        }
        tween->m_lastMs = loop::MainLoop::instance().nowMs();
        tween->m_startTick = events::FrameTick::instance().tickCount();
    }

private:
    struct List {
        // The tweens that play on their own; each is held here until it completes or is stopped.
        std::vector<std::shared_ptr<Tween>> running;
    };

    TweenEngine()
    {
        // Built first, the loop and the frame tick outlive the engine at exit.
        loop::MainLoop::instance();
        events::FrameTick::instance();
    }

    std::shared_ptr<List> currentList()
    {
        auto list = m_list.lock();
        if (!list) {
            list = std::make_shared<List>();
            m_list = list;
            events::FrameTick::instance().addHandler([list] { step(*list); });
        }
        return list;
    }

    static void step(List& list)
    {
        double now = loop::MainLoop::instance().nowMs();
        auto tick = events::FrameTick::instance().tickCount();
        // Callbacks may start tweens (appended, first stepped on the next tick) and stop any: walk by index over
        // the tweens listed when the step began; nothing leaves the list before the step is over.
        std::size_t count = list.running.size();
        for (std::size_t i = 0; i < count; ++i) {
            Tween& tween = *list.running[i];
            if (!tween.m_playing || tween.m_paused || tween.m_startTick == tick) {
                continue;
            }
            double seconds = (now - tween.m_lastMs) / 1000.0;
            tween.m_lastMs = now;
            loop::MainLoop::contain("Uncaught error in a tween", [&tween, seconds] { tween.advance(seconds); });
        }
        // Released after the list is whole again: a tween's end may release its target, whose destructor runs here.
        std::vector<std::shared_ptr<Tween>> ended;
        std::erase_if(list.running, [&ended](std::shared_ptr<Tween>& tween) {
            if (tween->m_playing) {
                return false;
            }
            tween->m_engineList.reset();
            ended.push_back(std::move(tween));
            return true;
        });
    }

    std::weak_ptr<List> m_list;
};

// Tween

Tween::Tween(int repeatCount, TweenCallback onStep, TweenCallback onComplete)
    : m_onStep(std::move(onStep)), m_onComplete(std::move(onComplete))
{
    this->repeatCount(repeatCount);
}

void Tween::repeatCount(int value)
{
    if (value < -1) {
        throw core::RangeError("Tween::repeatCount must be -1 (endless), 0 or more, not " + std::to_string(value));
    }
    m_repeatCount = value;
}

void Tween::play()
{
    if (isMember()) {
        throw core::IllegalOperationError("Tween::play: " + toString() +
                                          " belongs to a group, which starts it; play the group instead");
    }
    stop();
    start();
    TweenEngine::instance().add(self<Tween>());
}

void Tween::pause()
{
    if (isMember()) {
        throw core::IllegalOperationError("Tween::pause: " + toString() + " belongs to a group; pause the group instead");
    }
    if (m_playing) {
        m_paused = true;
    }
}

void Tween::resume()
{
    if (!m_paused) {
        return;
    }
    m_paused = false;
    // The time spent paused does not count; the next step is on the next tick.
    TweenEngine::instance().add(self<Tween>());
}

void Tween::stop()
{
    m_paused = false;
    if (!m_playing) {
        return;
    }
    m_playing = false;
    ++m_runId;
    halt();
    // Whatever this releases dies at the end of the call, after the tween's own state is settled.
    auto holds = std::move(m_holds);
    m_holds.clear();
}

void Tween::collectHolds(std::vector<std::shared_ptr<const void>>& holds) const
{
    for (const auto* callback : {&m_onStep, &m_onComplete}) {
        if (auto owner = callback->lockOwner()) {
            holds.push_back(std::move(owner));
        }
    }
}

void Tween::start()
{
    ++m_runId;
    m_playing = true;
    m_paused = false;
    m_playsDone = 0;
    m_holds.clear();
    collectHolds(m_holds);
    beginPass();
}

std::optional<double> Tween::advance(double seconds)
{
    auto run = m_runId;
    std::optional<double> left;
    while (true) {
        left = advancePass(seconds);
        if (run != m_runId) {
            return std::nullopt;
        }
        if (!left) {
            break;
        }
        ++m_playsDone;
        if (m_repeatCount >= 0 && m_playsDone > m_repeatCount) {
            break;
        }
        // A play of no length repeats once per step, not endlessly within one.
        bool empty = duration() <= 0;
        beginPass();
        seconds = *left;
        left.reset();
        if (empty) {
            break;
        }
    }
    notifyStep();
    if (run != m_runId) {
        return std::nullopt;
    }
    if (left) {
        complete();
    }
    return left;
}

void Tween::notifyStep()
{
    auto run = m_runId;
    if (m_onStep) {
        loop::MainLoop::contain("Uncaught error in a tween's step callback", [this] { m_onStep(); });
        if (run != m_runId) {
            return;
        }
    }
    if (hasEventListener(events::Event::CHANGE)) {
        loop::MainLoop::contain("Uncaught error in a tween's change listener",
                                [this] { dispatchEvent(core::make<events::Event>(events::Event::CHANGE)); });
    }
}

void Tween::complete()
{
    m_playing = false;
    ++m_runId;
    // Held through the callbacks, released when they are done (unless a callback plays the tween again).
    auto holds = std::move(m_holds);
    m_holds.clear();
    if (m_onComplete) {
        loop::MainLoop::contain("Uncaught error in a tween's completion callback", [this] { m_onComplete(); });
    }
    if (hasEventListener(events::Event::COMPLETE)) {
        loop::MainLoop::contain("Uncaught error in a tween's complete listener",
                                [this] { dispatchEvent(core::make<events::Event>(events::Event::COMPLETE)); });
    }
}

// PropertyTween

struct PropertyTween::Motion {
    struct Channel {
        std::shared_ptr<const PropertyBinding> binding;
        double from = 0;
        double to = 0;
        bool hasFrom = false;
        bool hasTo = false;
    };

    // Weak: the tween holds its target only while it runs.
    std::weak_ptr<core::Object> target;
    std::vector<Channel> channels;
    bool captured = false;
};

namespace {

using Motion = PropertyTween::Motion;

std::shared_ptr<PropertyTween> makePropertyTween(const std::string& operation,
                                                 const std::shared_ptr<core::Object>& target,
                                                 std::vector<Motion::Channel> channels, const TweenOptions& options)
{
    if (!target) {
        throw core::ArgumentError(operation + " needs a target, not null");
    }
    if (!(options.duration >= 0) || !std::isfinite(options.duration)) {
        throw core::RangeError(operation + ": the duration is in seconds, 0 or more, not " +
                               core::numberToText(options.duration));
    }
    for (const auto& channel : channels) {
        if (!channel.binding) {
            throw core::ArgumentError(operation + ": a property of " + target->toString() +
                                      " is empty; name it with prop(&Class::name, &Class::name, value)");
        }
        if (!channel.binding->accepts(*target)) {
            throw core::ArgumentError(operation + ": " + target->toString() + " has no property of class " +
                                      readableClassName(channel.binding->className()) +
                                      "; name the property through an accessor of the target's own class");
        }
    }
    auto motion = std::make_shared<Motion>();
    motion->target = target;
    motion->channels = std::move(channels);
    auto tween = core::make<PropertyTween>(std::move(motion), false, options);
    if (!options.paused) {
        tween->play();
    }
    return tween;
}

}  // namespace

std::shared_ptr<PropertyTween> Tween::to(const std::shared_ptr<core::Object>& target, std::vector<PropertyValue> values,
                                         TweenOptions options)
{
    std::vector<Motion::Channel> channels;
    for (auto& value : values) {
        channels.push_back({std::move(value.binding), 0, value.value, false, true});
    }
    return makePropertyTween("Tween::to", target, std::move(channels), options);
}

std::shared_ptr<PropertyTween> Tween::from(const std::shared_ptr<core::Object>& target,
                                           std::vector<PropertyValue> values, TweenOptions options)
{
    std::vector<Motion::Channel> channels;
    for (auto& value : values) {
        channels.push_back({std::move(value.binding), value.value, 0, true, false});
    }
    return makePropertyTween("Tween::from", target, std::move(channels), options);
}

std::shared_ptr<PropertyTween> Tween::fromTo(const std::shared_ptr<core::Object>& target,
                                             std::vector<PropertyRange> ranges, TweenOptions options)
{
    std::vector<Motion::Channel> channels;
    for (auto& range : ranges) {
        channels.push_back({std::move(range.binding), range.from, range.to, true, true});
    }
    return makePropertyTween("Tween::fromTo", target, std::move(channels), options);
}

PropertyTween::PropertyTween(std::shared_ptr<Motion> motion, bool backwards, const TweenOptions& options)
    : Tween(options.repeatCount, options.onStep, options.onComplete), m_motion(std::move(motion)),
      m_duration(options.duration), m_ease(options.ease), m_backwards(backwards)
{
}

std::shared_ptr<PropertyTween> PropertyTween::reversed() const
{
    return core::make<PropertyTween>(m_motion, !m_backwards,
                                     TweenOptions{.duration = m_duration, .ease = m_ease, .paused = true});
}

void PropertyTween::reverse()
{
    m_backwards = !m_backwards;
    if (isPlaying()) {
        m_time = m_duration - m_time;
    }
}

void PropertyTween::beginPass()
{
    m_time = 0;
    auto target = m_motion->target.lock();
    if (target && !m_motion->captured) {
        for (auto& channel : m_motion->channels) {
            if (!channel.hasFrom) {
                channel.from = channel.binding->get(*target);
            }
            if (!channel.hasTo) {
                channel.to = channel.binding->get(*target);
            }
        }
        m_motion->captured = true;
    }
    writeAt(0);
}

std::optional<double> PropertyTween::advancePass(double seconds)
{
    m_time += seconds;
    if (m_time >= m_duration - EndToleranceSeconds) {
        double left = m_time > m_duration ? m_time - m_duration : 0.0;
        m_time = m_duration;
        writeAt(m_time);
        return left;
    }
    writeAt(m_time);
    return std::nullopt;
}

void PropertyTween::writeAt(double seconds)
{
    auto target = m_motion->target.lock();
    if (!target) {
        return;
    }
    double progress = m_duration > 0 ? seconds / m_duration : 1.0;
    if (m_backwards) {
        progress = 1.0 - progress;
    }
    double eased = tween::ease(m_ease, progress);
    for (const auto& channel : m_motion->channels) {
        // The ends are written exactly, not as a sum that may miss them by a rounding step.
        double value = eased >= 1 ? channel.to : channel.from + (channel.to - channel.from) * eased;
        channel.binding->set(*target, value);
    }
}

void PropertyTween::collectHolds(std::vector<std::shared_ptr<const void>>& holds) const
{
    Tween::collectHolds(holds);
    if (auto target = m_motion->target.lock()) {
        holds.push_back(std::move(target));
    }
}

}  // namespace platform::tween
