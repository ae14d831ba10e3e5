#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Property.h"
#include "platform/tween/TweenCallback.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace platform::tween {

class PropertyTween;
class TweenGroup;

struct TweenOptions {
    double duration = 0;        // seconds on the loop's clock
    Ease ease = Ease::Linear;   // the curve of the whole play
    int repeatCount = 0;        // plays after the first; -1 repeats endlessly
    bool paused = false;        // made without starting: a member of a group, or started later with play()
    TweenCallback onStep{};     // after every step that moved the tween, the last one included
    TweenCallback onComplete{}; // once, when the last play ends; never after stop()
};

// Something that plays over time on the loop's clock: a tween of properties or a group of them. A playing
// tween is held by the engine (or by its group) and holds its target and its callbacks' objects; it lets go
// when it completes or is stopped. Events on the tween: "change" after each step, "complete" at the end
// (after the onComplete callback).
class Tween : public events::EventDispatcher {
public:
    // Takes each property from where it stands when the tween starts to the given value.
    static std::shared_ptr<PropertyTween> to(const std::shared_ptr<core::Object>& target,
                                             std::vector<PropertyValue> values, TweenOptions options = {});
    // Puts each property at the given value when the tween starts and takes it back to where it stood.
    static std::shared_ptr<PropertyTween> from(const std::shared_ptr<core::Object>& target,
                                               std::vector<PropertyValue> values, TweenOptions options = {});
    static std::shared_ptr<PropertyTween> fromTo(const std::shared_ptr<core::Object>& target,
                                                 std::vector<PropertyRange> ranges, TweenOptions options = {});

    // Starts from the beginning (again, if it is playing); the start values are written at once.
    void play();
    // Stops where it stands, without completion. Safe at any time, from inside the tween's own callbacks too.
    void stop();
    bool isPlaying() const { return m_playing; }
    // Holds a playing tween where it stands, keeping what it holds; resume() plays on from there. A paused tween
    // is still playing: stop() ends it, play() starts it afresh. Members of a group pause with their group.
    void pause();
    void resume();
    bool isPaused() const { return m_paused; }

    int repeatCount() const { return m_repeatCount; }
    void repeatCount(int value);  // takes effect at the end of the current play

    // The length of one play in seconds.
    virtual double duration() const = 0;

protected:
    Tween(int repeatCount, TweenCallback onStep, TweenCallback onComplete);

    // Rewinds to the start of a play and writes the start values.
    virtual void beginPass() = 0;
    // Moves the current play on by the given seconds; once the play is over, the seconds left beyond its end.
    virtual std::optional<double> advancePass(double seconds) = 0;
    // Stopping: a group stops its running members.
    virtual void halt() {}
    // What must stay alive while the tween runs, besides its callbacks' objects.
    virtual void collectHolds(std::vector<std::shared_ptr<const void>>& holds) const;

    // Changes on every start and stop, so a caller that ran a callback sees whether it was stopped or restarted.
    std::uint64_t runId() const { return m_runId; }
    bool isMember() const { return !m_group.expired(); }

private:
    friend class TweenEngine;
    friend class TweenGroup;

    void start();
    // Advances through plays and repeats, then runs the step callback; completes after the last play.
    // Returns the seconds left beyond the end once the tween has completed.
    std::optional<double> advance(double seconds);
    void complete();
    void notifyStep();

    int m_repeatCount = 0;
    TweenCallback m_onStep;
    TweenCallback m_onComplete;
    bool m_playing = false;
    bool m_paused = false;
    std::uint64_t m_runId = 0;
    int m_playsDone = 0;
    // The target and the callbacks' objects, held while the tween runs.
    std::vector<std::shared_ptr<const void>> m_holds;
    std::weak_ptr<TweenGroup> m_group;

    // Engine bookkeeping of a tween that plays on its own.
    std::weak_ptr<void> m_engineList;
    double m_lastMs = 0;
    std::uint64_t m_startTick = 0;
};

// A tween of numeric properties of one target, made by Tween::to, Tween::from and Tween::fromTo. The values
// that are not given are read from the target when the tween first starts, and kept for every later play.
class PropertyTween final : public Tween {
public:
    struct Motion;

    PropertyTween(std::shared_ptr<Motion> motion, bool backwards, const TweenOptions& options);

    double duration() const override { return m_duration; }
    Ease ease() const { return m_ease; }

    // A new tween, not started, that plays this one backwards over the same values, with no callbacks and
    // no repeats: `TweenGroup::serial({out, out->reversed()})` goes out and comes back.
    [[nodiscard]] std::shared_ptr<PropertyTween> reversed() const;
    // Turns the tween around: a running tween heads back from where it stands to where it started and completes
    // there; one that is not running changes direction for its next play.
    void reverse();
    bool isBackwards() const { return m_backwards; }

protected:
    void beginPass() override;
    std::optional<double> advancePass(double seconds) override;
    void collectHolds(std::vector<std::shared_ptr<const void>>& holds) const override;

private:
    void writeAt(double seconds);

    std::shared_ptr<Motion> m_motion;  // shared with the reversed copies
    double m_duration = 0;
    Ease m_ease = Ease::Linear;
    bool m_backwards = false;
    double m_time = 0;  // seconds into the current play
};

}  // namespace platform::tween
