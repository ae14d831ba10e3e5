/*
 * Runs timers, pollers, the clip advancer, frame listeners and rendering, in that order within a
 * tick. A task is held twice, in m_queue by due time and id and in m_tasks by id, and both must
 * change together. Tasks, pollers, the advancer and the renderer run inside contain(), so a
 * standard exception ends only the callback that threw it. advance() and stepFrames() move time by
 * hand and need the virtual clock.
 */
#include "platform/loop/MainLoop.h"

#include "platform/core/Error.h"
#include "platform/core/Trace.h"
#include "platform/events/FrameTick.h"

#include <exception>
#include <limits>

namespace platform::loop {

MainLoop& MainLoop::instance()
{
    // Never destroyed: objects that statics keep alive may still cancel tasks or read the clock at exit.
    static auto* loop = new MainLoop();
    return *loop;
}

void MainLoop::clock(std::shared_ptr<Clock> value)
{
    if (!value) {
        throw core::ArgumentError("MainLoop::clock needs a clock, not null");
    }
    m_clock = std::move(value);
}

void MainLoop::frameRate(double value)
{
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(value > 0) || value > 1000) {
        throw core::RangeError("MainLoop::frameRate must lie in (0, 1000], not " + core::numberToText(value));
    }
    m_frameRate = value;
}

TaskId MainLoop::schedule(double delayMs, std::function<void()> task)
{
    TaskId id = m_nextTask++;
    // A negative or NaN delay counts as none. Tasks due at the same time are told apart by id, so
    // the one scheduled first runs first.
    double dueAt = nowMs() + (delayMs > 0 ? delayMs : 0);
    TaskKey key{dueAt, id};
    m_queue.emplace(key, id);
    m_tasks.emplace(id, std::make_pair(key, Task{std::move(task), dueAt}));
    return id;
}

bool MainLoop::cancel(TaskId id)
{
    // A task that has run, or is running now, is no longer in the map, so cancelling it returns
    // false.
    auto found = m_tasks.find(id);
    if (found == m_tasks.end()) {
        return false;
    }
    m_queue.erase(found->second.first);
    // Erasing releases what the task captured; move it out first so its destructor cannot see a half-erased map.
    auto task = std::move(found->second.second.run);
    m_tasks.erase(found);
    return true;
}

TaskId MainLoop::post(std::function<void()> task)
{
    return schedule(0, std::move(task));
}

int MainLoop::addPoller(std::function<void()> poller)
{
    int id = m_nextPoller++;
    m_pollers.emplace(id, std::move(poller));
    return id;
}

void MainLoop::removePoller(int id)
{
    m_pollers.erase(id);
}

double MainLoop::msUntilNextTask() const
{
    if (m_queue.empty()) {
        // Infinity lets a caller take the minimum with its own deadline without a special case.
        return std::numeric_limits<double>::infinity();
    }
    double wait = m_queue.begin()->first.first - nowMs();
    return wait > 0 ? wait : 0;
}

void MainLoop::contain(const char* where, const std::function<void()>& callback)
{
    try {
        callback();
    } catch (const core::Error& error) {
        core::traceError(std::string(where) + ": " + error.toString());
    } catch (const std::exception& error) {
        core::traceError(std::string(where) + ": " + error.what());
    }
}

void MainLoop::runTask(TaskId id)
{
    auto found = m_tasks.find(id);
    if (found == m_tasks.end()) {
        return;
    }
    // The task leaves both maps before it is called, so it can schedule or cancel tasks freely.
    auto task = std::move(found->second.second.run);
    m_queue.erase(found->second.first);
    m_tasks.erase(found);
    contain("Uncaught error in a timer or I/O handler", task);
    renderIfRequested();
}

void MainLoop::runDueTasks()
{
    // Pollers may add or remove pollers: walk a copy.
    auto pollers = m_pollers;
    for (auto& [id, poller] : pollers) {
        // A poller removed by an earlier one in this pass is not called; one added now waits for
        // the next pass.
        if (m_pollers.count(id) != 0) {
            contain("Uncaught error in an I/O poll", poller);
        }
    }
    // Only what was pending when this step began runs now; work it schedules waits for a later turn.
    TaskId boundary = m_nextTask;
    double now = nowMs();
    while (true) {
        // Ids start at 1, so 0 means that nothing was found. The search restarts after each task
        // because that task may have changed the queue. With a boundary of 5, a task that
        // schedules number 5 at no delay leaves it for a later turn.
        TaskId pick = 0;
        for (const auto& [key, id] : m_queue) {
            if (key.first > now) {
                break;
            }
            if (id < boundary) {
                pick = id;
                break;
            }
        }
        if (pick == 0) {
            break;
        }
        runTask(pick);
    }
}

void MainLoop::renderIfRequested()
{
    if (m_renderRequested) {
        // Cleared before the call, so a request made while rendering is kept.
        m_renderRequested = false;
        if (m_renderer) {
            contain("Uncaught error while rendering", m_renderer);
        }
    }
}

void MainLoop::tick()
{
    ++m_frames;
    events::FrameTick::instance().beginTick();
    runDueTasks();
    if (m_clipAdvancer) {
        contain("Uncaught error in a frame script", m_clipAdvancer);
    }
    events::FrameTick::instance().deliver();
    // The tick renders regardless, which settles any request still open.
    m_renderRequested = false;
    if (m_renderer) {
        contain("Uncaught error while rendering", m_renderer);
    }
}

double MainLoop::random()
{
    if (m_randomSource) {
        return m_randomSource();
    }
    return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine);
}

void MainLoop::advance(double ms)
{
    auto* virtualClock = this->virtualClock();
    if (virtualClock == nullptr) {
        throw core::IllegalOperationError("MainLoop::advance needs the virtual clock; the real clock is installed");
    }
    double target = nowMs() + ms;
    // Bounded so that a task that keeps scheduling itself at no delay cannot hang a test.
    for (int turns = 0; !m_queue.empty(); ++turns) {
        if (turns > 1000000) {
            throw core::IllegalOperationError("MainLoop::advance: tasks keep scheduling themselves with no delay");
        }
        // The clock stops at each due time on the way. From 0 with tasks due at 10 and 25,
        // advance(20) runs the first at 10 and ends at 20 with the second still waiting. An
        // overdue task runs at the current time, as the clock is not set back.
        double next = m_queue.begin()->first.first;
        if (next > target) {
            break;
        }
        if (next > nowMs()) {
            virtualClock->set(next);
        }
        runDueTasks();
    }
    virtualClock->set(target);
}

void MainLoop::stepFrames(int frames)
{
    auto* virtualClock = this->virtualClock();
    if (virtualClock == nullptr) {
        throw core::IllegalOperationError("MainLoop::stepFrames needs the virtual clock; the real clock is installed");
    }
    for (int i = 0; i < frames; ++i) {
        // Time jumps a whole interval, so tasks due within it run in the tick at the frame's time,
        // not at their own as in advance().
        virtualClock->advance(frameIntervalMs());
        tick();
    }
}

int MainLoop::runUntilIdle(int maxFrames)
{
    int frames = 0;
    // A result equal to maxFrames can mean that tasks are still pending.
    while (hasPendingTasks() && frames < maxFrames) {
        stepFrames(1);
        ++frames;
    }
    return frames;
}

namespace testing {

void resetMainLoop()
{
    auto& loop = MainLoop::instance();
    // Releasing tasks may run destructors that cancel other tasks: take them out first.
    auto tasks = std::move(loop.m_tasks);
    loop.m_tasks.clear();
    loop.m_queue.clear();
    tasks.clear();
    loop.m_clock = std::make_shared<VirtualClock>();
    loop.m_frameRate = 30;
    loop.m_frames = 0;
    loop.m_nextTask = 1;
    loop.m_pollers.clear();
    loop.m_clipAdvancer = nullptr;
    loop.m_renderer = nullptr;
    loop.m_renderRequested = false;
    // The fixed seed repeats the same random sequence after each reset.
    loop.m_engine.seed(20130601u);
    loop.m_randomSource = nullptr;
    events::testing::resetFrameTick();
}

}  // namespace testing

}  // namespace platform::loop
