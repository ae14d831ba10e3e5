#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/loop/MainLoop.h"

namespace platform::loop {

// A repeating timer: "timer" every delay ms, and "timerComplete" after repeatCount ticks (0 repeats for ever).
// A running timer keeps itself alive through its pending task; stop() lets go.
class Timer : public events::EventDispatcher {
public:
    explicit Timer(double delayMs, int repeatCount = 0);
    ~Timer() override;

    double delay() const { return m_delayMs; }
    void delay(double value);
    int repeatCount() const { return m_repeatCount; }
    void repeatCount(int value);
    int currentCount() const { return m_currentCount; }
    bool running() const { return m_task != 0; }

    void start();
    void stop();
    // Stops and sets the count back to 0.
    void reset();

private:
    void arm();
    void onTick();

    double m_delayMs = 0;
    int m_repeatCount = 0;
    int m_currentCount = 0;
    TaskId m_task = 0;
};

// One-shot timed calls on the loop; the id cancels.
TaskId setTimeout(std::function<void()> callback, double delayMs);
bool clearTimeout(TaskId id);

}  // namespace platform::loop
