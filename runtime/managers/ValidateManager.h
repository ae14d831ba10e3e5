#pragma once

#include "platform/core/Function.h"
#include "platform/events/EventDispatcher.h"
#include "platform/loop/MainLoop.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace runtime::managers {

namespace testing {
// Drops every pending call and the instance; the next use makes a new one.
void resetValidateManager();
}  // namespace testing

// Runs a call after a number of frames or milliseconds, keeping one pending call per function (the same method of
// the same object is one function). A call registered or registered again during frame N is counted from frame
// N + 1 on; registering a pending function again resets its count or delay and keeps its first arguments.
// A pending call keeps its object alive until it runs or is removed. The frame tick is held only while calls
// are pending.
class ValidateManager final : public platform::events::EventDispatcher {
    struct Enforcer;

public:
    explicit ValidateManager(Enforcer);

    static ValidateManager& it();

    // Runs func after `frames` frame ticks (0 counts as 1).
    template <class... A>
    static void registFrame(const platform::core::Function& func, std::uint32_t frames = 1, A&&... args)
    {
        it().registFrameCall(func, frames, platform::core::Arguments{platform::core::Value(std::forward<A>(args))...});
    }
    // Runs func after `ms` milliseconds (0 counts as 1).
    template <class... A>
    static void registTimer(const platform::core::Function& func, std::uint32_t ms = 1, A&&... args)
    {
        it().registTimerCall(func, ms, platform::core::Arguments{platform::core::Value(std::forward<A>(args))...});
    }
    // Drops the pending call of func; returns whether there was one.
    static bool remove(const platform::core::Function& func);

private:
    friend void testing::resetValidateManager();

    struct Entry {
        platform::core::Function func;
        platform::core::Arguments params;
        std::shared_ptr<const void> keepAlive;  // the object of func, while its call is pending
        std::uint32_t count = 0;                // frames left; 0 for a timed call
        std::uint64_t since = 0;                // frame tick of the (last) registration
        platform::loop::TaskId timer = 0;       // the timed call's one-shot wait, 0 for a frame call
        std::uint64_t timerSerial = 0;
    };

    void registFrameCall(const platform::core::Function& func, std::uint32_t frames, platform::core::Arguments params);
    void registTimerCall(const platform::core::Function& func, std::uint32_t ms, platform::core::Arguments params);
    bool removeCall(const platform::core::Function& func);
    Entry& entryFor(const platform::core::Function& func, platform::core::Arguments params);
    std::vector<Entry>::iterator find(const platform::core::Function& func);
    void startTimer(Entry& entry, std::uint32_t ms);
    void cancelTimer(Entry& entry);
    void listenFrames();
    void releaseFramesWhenIdle();
    void onEnterFrame();
    void onTimer(std::uint64_t serial);
    void clear();

    std::vector<Entry> m_entries;  // in registration order; callers must not rely on it
    std::uint64_t m_nextSerial = 1;
    bool m_listening = false;
};

}  // namespace runtime::managers
