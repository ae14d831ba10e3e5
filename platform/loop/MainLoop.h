#pragma once

#include "platform/loop/Clock.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <vector>

namespace platform::loop {

using TaskId = std::uint64_t;

namespace testing {
void resetMainLoop();
}

// The one thread's loop. Each tick, in this order: (1) due timers and finished I/O, in time order; (2) playing
// clips on the stage advance; (3) the frame tick; (4) rendering. A callback that throws is logged and the loop
// goes on with the next one. Work posted during a tick runs on a later turn, never inside the call that posted it.
// The display and host layers fill the clip-advance and render hooks.
class MainLoop final {
public:
    static MainLoop& instance();

    double nowMs() const { return m_clock->nowMs(); }
    const std::shared_ptr<Clock>& clock() const { return m_clock; }
    void clock(std::shared_ptr<Clock> value);
    // The virtual clock, when one is installed (tests, headless host); null with the real clock.
    VirtualClock* virtualClock() const { return dynamic_cast<VirtualClock*>(m_clock.get()); }

    // Frames per second; the art declares it and the host sets it.
    double frameRate() const { return m_frameRate; }
    void frameRate(double value);
    double frameIntervalMs() const { return 1000.0 / m_frameRate; }
    std::uint64_t frameCount() const { return m_frames; }

    // Runs the task once, delayMs from now (step 1 of a later tick). The task, and what it captures, stays alive
    // until it has run or is cancelled.
    TaskId schedule(double delayMs, std::function<void()> task);
    // Returns whether the task was still pending.
    bool cancel(TaskId id);
    // A completion for the next turn of the loop: runs in step 1 of the next tick (or the next advance).
    TaskId post(std::function<void()> task);
    // Called at the start of every step 1, before the due tasks (I/O polling: HTTP, files, audio ends).
    int addPoller(std::function<void()> poller);
    void removePoller(int id);
    bool hasPendingTasks() const { return !m_tasks.empty(); }
    // Delay until the next pending task is due, if any.
    double msUntilNextTask() const;

    void clipAdvancer(std::function<void()> hook) { m_clipAdvancer = std::move(hook); }
    void renderer(std::function<void()> hook) { m_renderer = std::move(hook); }
    // A timer or I/O handler asks for its result to be shown at once: the render runs right after that handler.
    void requestRender() { m_renderRequested = true; }

    // One frame: the four steps above.
    void tick();
    // Runs the due work of step 1 (used by tick and by the testing harness).
    void runDueTasks();

    // A number in [0, 1) from the injectable source (seeded deterministically unless a host reseeds it).
    double random();
    void randomSource(std::function<double()> source) { m_randomSource = std::move(source); }
    void seed(std::uint32_t value) { m_engine.seed(value); }

    // Runs a callback with the loop's containment: an escaping exception is logged as an error line.
    static void contain(const char* where, const std::function<void()>& callback);

    // Testing harness on the virtual clock.
    // Moves time on by ms, running due tasks in time order, without frames.
    void advance(double ms);
    // Moves time on by one frame interval and ticks, n times.
    void stepFrames(int frames = 1);
    // Steps frames until no task is pending, at most maxFrames; returns the frames stepped.
    int runUntilIdle(int maxFrames = 100000);

private:
    struct Task {
        std::function<void()> run;
        double dueAt = 0;
    };
    using TaskKey = std::pair<double, TaskId>;  // due time, then order of scheduling

    void runTask(TaskId id);
    void renderIfRequested();

    std::shared_ptr<Clock> m_clock = std::make_shared<VirtualClock>();
    double m_frameRate = 30;
    std::uint64_t m_frames = 0;
    std::map<TaskKey, TaskId> m_queue;
    std::map<TaskId, std::pair<TaskKey, Task>> m_tasks;
    TaskId m_nextTask = 1;
    std::map<int, std::function<void()>> m_pollers;
    int m_nextPoller = 1;
    std::function<void()> m_clipAdvancer;
    std::function<void()> m_renderer;
    bool m_renderRequested = false;
    std::mt19937 m_engine{20130601u};
    std::function<double()> m_randomSource;

    friend void testing::resetMainLoop();
};

namespace testing {
// A fresh loop on a new virtual clock at 0 ms, 30 frames per second, no tasks, no hooks; also resets the frame tick.
void resetMainLoop();
}  // namespace testing

}  // namespace platform::loop
