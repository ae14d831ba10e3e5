#pragma once

#include "platform/core/Function.h"
#include "platform/events/EventDispatcher.h"
#include "platform/loop/MainLoop.h"

#include <memory>
#include <utility>
#include <vector>

namespace runtime::utils {

namespace testing {
// Disposes every listed alarm and empties the list.
void resetAlarms();
}  // namespace testing

// A one-shot timed call. Alarm::start lists the alarm until it fires or is removed, and the list owns it, so all
// listed alarms pause and resume with the application. A running alarm keeps itself and its function's object
// alive; a disposed alarm ignores every further operation.
class Alarm final : public platform::events::EventDispatcher {
public:
    explicit Alarm(double ms, platform::core::Function func = {}, platform::core::Arguments args = {});
    ~Alarm() override;

    // Makes an alarm of ms milliseconds calling func with args, starts it and lists it.
    template <class... A>
    static std::shared_ptr<Alarm> start(double ms, const platform::core::Function& func = {}, A&&... args)
    {
        return startAlarm(ms, func, platform::core::Arguments{platform::core::Value(std::forward<A>(args))...});
    }
    static void pauseAll();
    static void resumeAll();
    // Takes the alarm out of the list, when it is listed, and disposes it in any case.
    static void remove(const std::shared_ptr<Alarm>& alarm);
    static void removeAll();

    // Stops the timer; the alarm stays listed.
    void pause();
    // Starts a stopped timer with its full delay; a running one goes on undisturbed.
    void resume();
    // Starts the full delay again, also for a running timer.
    void update();
    void setFunction(const platform::core::Function& func, platform::core::Arguments args);
    // Appends to the arguments of the function record; nothing happens without one.
    template <class... A>
    void addParams(A&&... args)
    {
        appendParams(platform::core::Arguments{platform::core::Value(std::forward<A>(args))...});
    }
    // The alarm itself while it is pending; empty after it fired or was disposed.
    std::shared_ptr<Alarm> alarm();
    void dispose();

    bool running() const { return m_task != 0; }

private:
    friend void testing::resetAlarms();

    struct FunctionRecord {
        platform::core::Function func;
        platform::core::Arguments args;
        std::shared_ptr<const void> keepAlive;  // the function's object, while the alarm may still call it
    };

    static std::shared_ptr<Alarm> startAlarm(double ms, const platform::core::Function& func,
                                             platform::core::Arguments args);
    void appendParams(platform::core::Arguments args);
    void arm();
    void disarm();
    void fire();

    double m_delayMs = 0;
    std::unique_ptr<FunctionRecord> m_record;
    platform::loop::TaskId m_task = 0;  // the pending wait; its task holds the alarm
    bool m_pending = true;
    bool m_disposed = false;
};

}  // namespace runtime::utils
