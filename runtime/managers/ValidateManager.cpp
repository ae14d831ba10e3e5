/*
 * Keeps a list of deferred calls, one entry per function, and runs each once, either from the
 * frame event or from a one-shot main loop task. Registration finds or makes the entry and then
 * sets it up as one kind; a nonzero timer marks a timed call. Both ways of running take the entry
 * out of the list before calling, so the function may register itself again. The frame listener
 * comes with the first frame call and goes once a pass finds the list empty.
 */
#include "runtime/managers/ValidateManager.h"

#include "platform/events/Event.h"
#include "platform/events/FrameTick.h"

#include <algorithm>

namespace runtime::managers {

using platform::core::Arguments;
using platform::core::Function;
using platform::loop::MainLoop;

struct ValidateManager::Enforcer {};

namespace {

std::shared_ptr<ValidateManager>& instanceSlot()
{
    static std::shared_ptr<ValidateManager> instance;
    return instance;
}

std::uint64_t currentTick()
{
    return platform::events::FrameTick::instance().tickCount();
}

}  // namespace

ValidateManager::ValidateManager(Enforcer) {}

ValidateManager& ValidateManager::it()
{
    auto& instance = instanceSlot();
    if (!instance) {
        instance = platform::core::make<ValidateManager>(Enforcer{});
    }
    return *instance;
}

bool ValidateManager::remove(const Function& func)
{
    return it().removeCall(func);
}

std::vector<ValidateManager::Entry>::iterator ValidateManager::find(const Function& func)
{
    return std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.func == func; });
}

ValidateManager::Entry& ValidateManager::entryFor(const Function& func, Arguments params)
{
    auto found = find(func);
    if (found != m_entries.end()) {
        return *found;  // pending already: its first arguments stay
    }
    Entry entry;
    entry.func = func;
    entry.params = std::move(params);
    // Taken for a new entry alone: an entry already pending holds the owner since its first
    // registration.
    entry.keepAlive = func.lockOwner();
    m_entries.push_back(std::move(entry));
    return m_entries.back();
}

void ValidateManager::registFrameCall(const Function& func, std::uint32_t frames, Arguments params)
{
    if (func.isEmpty()) {
        throw platform::core::ArgumentError("ValidateManager.registFrame needs a function, not null");
    }
    Entry& entry = entryFor(func, std::move(params));
    // A function pending as a timed call becomes a frame call: one pending call of one kind.
    cancelTimer(entry);
    entry.count = frames == 0 ? 1 : frames;
    // Registered at tick 10 with 2 frames, a call is skipped by a pass at tick 10, counts down to
    // 1 at tick 11 and runs at tick 12.
    entry.since = currentTick();
    listenFrames();
}

void ValidateManager::registTimerCall(const Function& func, std::uint32_t ms, Arguments params)
{
    if (func.isEmpty()) {
        throw platform::core::ArgumentError("ValidateManager.registTimer needs a function, not null");
    }
    Entry& entry = entryFor(func, std::move(params));
    // The nonzero timer set next takes a pending frame call out of the frame count, so one
    // function never waits both ways.
    entry.count = 0;
    startTimer(entry, ms == 0 ? 1 : ms);
}

// The frame listener stays even if this empties the list; the next frame pass releases it.
bool ValidateManager::removeCall(const Function& func)
{
    auto found = find(func);
    if (found == m_entries.end()) {
        return false;
    }
    cancelTimer(*found);
    // Erase before the entry's destructor can release the last hold on an object whose destructor calls back.
    Entry dropped = std::move(*found);
    m_entries.erase(found);
    return true;
}

void ValidateManager::startTimer(Entry& entry, std::uint32_t ms)
{
    // Setting the delay again starts the wait again from now.
    cancelTimer(entry);
    entry.timerSerial = m_nextSerial++;
    std::weak_ptr<ValidateManager> weak = std::static_pointer_cast<ValidateManager>(shared_from_this());
    // The task carries a serial, not a pointer to the entry, because entries move when the vector
    // grows or erases. The weak pointer keeps a waiting task from holding the manager alive.
    std::uint64_t serial = entry.timerSerial;
    entry.timer = MainLoop::instance().schedule(ms, [weak, serial] {
        if (auto self = weak.lock()) {
            self->onTimer(serial);
        }
    });
}

void ValidateManager::cancelTimer(Entry& entry)
{
    if (entry.timer != 0) {
        MainLoop::instance().cancel(entry.timer);
        entry.timer = 0;
        entry.timerSerial = 0;
    }
}

void ValidateManager::listenFrames()
{
    if (!m_listening) {
        m_listening = true;
        addEventListener(platform::events::Event::ENTER_FRAME, Function::of(this, &ValidateManager::onEnterFrame));
    }
}

void ValidateManager::releaseFramesWhenIdle()
{
    if (m_listening && m_entries.empty()) {
        m_listening = false;
        removeEventListener(platform::events::Event::ENTER_FRAME, Function::of(this, &ValidateManager::onEnterFrame));
    }
}

void ValidateManager::onEnterFrame()
{
    std::uint64_t tick = currentTick();
    // Calls may register and remove calls: walk the functions pending when the pass began, and look each one up
    // again, so a call removed meanwhile does not run and one registered again counts from the next tick.
    std::vector<Function> counted;
    for (const auto& entry : m_entries) {
        if (entry.timer == 0 && entry.since < tick) {
            counted.push_back(entry.func);
        }
    }
    for (const auto& func : counted) {
        auto found = find(func);
        // An earlier call in this pass may also have turned func into a timed call, which must not
        // be counted here.
        if (found == m_entries.end() || found->timer != 0 || found->since >= tick) {
            continue;
        }
        // The count of a frame call is at least 1 here, as registration raises 0 to 1, so the
        // unsigned value cannot wrap.
        if (--found->count > 0) {
            continue;
        }
        // Out of the list before the call: the function may change the list, which would
        // invalidate found, and registering itself again must make a new entry with new arguments.
        // The local entry keeps the owner alive during the call.
        Entry due = std::move(*found);
        m_entries.erase(found);
        MainLoop::contain("Uncaught error in a frame call", [&] { due.func.call(due.params); });
    }
    releaseFramesWhenIdle();
}

void ValidateManager::onTimer(std::uint64_t serial)
{
    // Serials start at 1 and each wait takes a new one, so a task of a cancelled or restarted wait
    // matches nothing and returns.
    auto found = std::find_if(m_entries.begin(), m_entries.end(),
                              [&](const Entry& e) { return e.timer != 0 && e.timerSerial == serial; });
    if (found == m_entries.end()) {
        return;
    }
    Entry due = std::move(*found);
    m_entries.erase(found);
    MainLoop::contain("Uncaught error in a timed call", [&] { due.func.call(due.params); });
    MainLoop::instance().requestRender();
    releaseFramesWhenIdle();
}

void ValidateManager::clear()
{
    for (auto& entry : m_entries) {
        cancelTimer(entry);
    }
    // The entries die at the end of this method, when the list is already empty, so an owner's
    // destructor that calls back does not meet a list half destroyed.
    auto dropped = std::move(m_entries);
    m_entries.clear();
    releaseFramesWhenIdle();
}

namespace testing {

void resetValidateManager()
{
    auto& instance = instanceSlot();
    if (instance) {
        instance->clear();
        // The slot is empty before the old instance can be destroyed, so a call to it() from a
        // destructor makes a new instance.
        auto dropped = std::move(instance);
        instance.reset();
    }
}

}  // namespace testing

}  // namespace runtime::managers
