/*
 * Builds a repeating timer out of one-shot loop tasks: each run of the pending task counts, arms
 * the next run and then dispatches the events. A nonzero m_task is the running state, so every
 * path that ends or replaces the task has to change both.
 */
#include "platform/loop/Timer.h"

#include "platform/core/Error.h"
#include "platform/events/TimerEvent.h"

#include <cmath>

namespace platform::loop {

Timer::Timer(double delayMs, int repeatCount) : m_repeatCount(repeatCount)
{
    delay(delayMs);
    if (repeatCount < 0) {
        m_repeatCount = 0;
    }
}

Timer::~Timer()
{
    if (m_task != 0) {
        MainLoop::instance().cancel(m_task);
    }
}

void Timer::delay(double value)
{
    // The negated test also rejects NaN, for which any comparison is false.
    if (!(value >= 0) || std::isinf(value)) {
        throw core::RangeError("Error #2066: The Timer delay is out of range.", 2066);
    }
    m_delayMs = value;
    // A running timer starts a full new delay from now; time already waited is dropped.
    if (running()) {
        MainLoop::instance().cancel(m_task);
        m_task = 0;
        arm();
    }
}

void Timer::repeatCount(int value)
{
    m_repeatCount = value < 0 ? 0 : value;
    if (running() && m_repeatCount > 0 && m_currentCount >= m_repeatCount) {
        stop();
    }
}

void Timer::start()
{
    if (!running()) {
        arm();
    }
}

void Timer::stop()
{
    if (m_task != 0) {
        TaskId task = m_task;
        m_task = 0;
        MainLoop::instance().cancel(task);
    }
}

void Timer::reset()
{
    stop();
    m_currentCount = 0;
}

void Timer::arm()
{
    // The pending task holds the timer, so a running timer whose owner let go still ticks.
    auto self = this->self<Timer>();
    m_task = MainLoop::instance().schedule(m_delayMs, [self] { self->onTick(); });
}

void Timer::onTick()
{
    // A last tick already reads as stopped to its listeners. Arming before the dispatch lets a
    // listener's stop() or delay() reach the next tick.
    m_task = 0;
    ++m_currentCount;
    bool last = m_repeatCount > 0 && m_currentCount >= m_repeatCount;
    if (!last) {
        arm();
    }
    dispatchEvent(core::make<events::TimerEvent>(events::TimerEvent::TIMER));
    if (last) {
        dispatchEvent(core::make<events::TimerEvent>(events::TimerEvent::TIMER_COMPLETE));
    }
}

TaskId setTimeout(std::function<void()> callback, double delayMs)
{
    return MainLoop::instance().schedule(delayMs, std::move(callback));
}

bool clearTimeout(TaskId id)
{
    return MainLoop::instance().cancel(id);
}

}  // namespace platform::loop
