/*
 * Runs one-shot timed calls on the main loop. startAlarm() arms an alarm and puts it in a shared
 * list, through which pauseAll(), resumeAll() and removeAll() reach it; when the wait ends, fire()
 * calls the function, sends COMPLETE, unlists the alarm and disposes it. m_task is 0 whenever no
 * wait is pending, and arming relies on that to keep one timer per alarm.
 */
#include "runtime/utils/Alarm.h"

#include "platform/events/Event.h"

#include <algorithm>

namespace runtime::utils {

using platform::core::Arguments;
using platform::core::Function;
using platform::loop::MainLoop;

namespace {

// Every alarm started by Alarm::start until it fires or is removed; the list owns its alarms.
std::vector<std::shared_ptr<Alarm>>& listed()
{
    static std::vector<std::shared_ptr<Alarm>> alarms;
    return alarms;
}

bool unlist(const Alarm* alarm)
{
    auto& alarms = listed();
    auto found = std::find_if(alarms.begin(), alarms.end(), [&](const auto& a) { return a.get() == alarm; });
    if (found == alarms.end()) {
        return false;
    }
    // Erase first: the list may hold the last reference, and releasing it must not touch a half-erased list.
    auto held = std::move(*found);
    alarms.erase(found);
    return true;
}

}  // namespace

// A negative or NaN delay becomes 0, since neither is greater than 0.
Alarm::Alarm(double ms, Function func, Arguments args) : m_delayMs(ms > 0 ? ms : 0)
{
    if (!func.isEmpty()) {
        m_record = std::make_unique<FunctionRecord>();
        // The owner is locked before func is moved from on the next line.
        m_record->keepAlive = func.lockOwner();
        m_record->func = std::move(func);
        m_record->args = std::move(args);
    }
}

Alarm::~Alarm()
{
    if (m_task != 0) {
        MainLoop::instance().cancel(m_task);
    }
}

std::shared_ptr<Alarm> Alarm::startAlarm(double ms, const Function& func, Arguments args)
{
    auto alarm = platform::core::make<Alarm>(ms, func, std::move(args));
    alarm->arm();
    listed().push_back(alarm);
    return alarm;
}

void Alarm::pauseAll()
{
    for (const auto& alarm : listed()) {
        alarm->pause();
    }
}

void Alarm::resumeAll()
{
    for (const auto& alarm : listed()) {
        alarm->resume();
    }
}

void Alarm::remove(const std::shared_ptr<Alarm>& alarm)
{
    if (!alarm) {
        return;
    }
    // The argument may refer to the very list entry that unlist() moves from and erases, so a copy
    // keeps the alarm alive for dispose().
    auto keep = alarm;
    unlist(alarm.get());
    keep->dispose();
}

void Alarm::removeAll()
{
    // The list is emptied first, so an alarm started or removed during a disposal does not alter
    // the vector being walked.
    auto alarms = std::move(listed());
    listed().clear();
    for (const auto& alarm : alarms) {
        alarm->dispose();
    }
}

void Alarm::pause()
{
    if (!m_disposed) {
        disarm();
    }
}

void Alarm::resume()
{
    if (!m_disposed && m_task == 0) {
        arm();
    }
}

void Alarm::update()
{
    if (!m_disposed) {
        disarm();
        arm();
    }
}

void Alarm::setFunction(const Function& func, Arguments args)
{
    if (m_disposed) {
        return;
    }
    // The whole record is replaced, so arguments added earlier with addParams() are gone.
    m_record = std::make_unique<FunctionRecord>();
    m_record->func = func;
    m_record->args = std::move(args);
    m_record->keepAlive = func.lockOwner();
}

void Alarm::appendParams(Arguments args)
{
    if (m_disposed || !m_record) {
        return;
    }
    m_record->args.insert(m_record->args.end(), args.begin(), args.end());
}

std::shared_ptr<Alarm> Alarm::alarm()
{
    return m_pending ? std::static_pointer_cast<Alarm>(shared_from_this()) : nullptr;
}

void Alarm::dispose()
{
    if (m_disposed) {
        return;
    }
    m_disposed = true;
    m_pending = false;
    disarm();
    m_record.reset();
}

void Alarm::arm()
{
    // The pending task holds the alarm, so a running alarm that nobody lists still fires.
    auto self = std::static_pointer_cast<Alarm>(shared_from_this());
    m_task = MainLoop::instance().schedule(m_delayMs, [self] { self->fire(); });
}

void Alarm::disarm()
{
    if (m_task != 0) {
        auto task = m_task;
        // Cleared before the call, because cancelling may release the task's reference to this
        // alarm, and the destructor would cancel a nonzero task again.
        m_task = 0;
        MainLoop::instance().cancel(task);
    }
}

void Alarm::fire()
{
    m_task = 0;
    // The function may remove, dispose or restart this very alarm: take the record out before calling.
    if (auto record = std::move(m_record)) {
        MainLoop::contain("Uncaught error in an alarm", [&] { record->func.call(record->args); });
    }
    m_pending = false;
    // Stops a timer the function may have restarted with resume() or update(), so the alarm stays
    // one-shot. COMPLETE goes out even when the function disposed the alarm, and alarm() is
    // already empty for its listeners.
    disarm();
    dispatchEvent(platform::core::make<platform::events::Event>(platform::events::Event::COMPLETE));
    unlist(this);
    dispose();
    MainLoop::instance().requestRender();
}

namespace testing {

void resetAlarms()
{
    Alarm::removeAll();
}

}  // namespace testing

}  // namespace runtime::utils
