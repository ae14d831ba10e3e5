#include "platform/events/FrameTick.h"

#include "platform/events/EventDispatcher.h"

#include "platform/core/Error.h"
#include "platform/core/Trace.h"

#include <algorithm>
#include <exception>

namespace platform::events {

namespace {

// One failing subscriber must not keep the others from their tick: its error is logged and the tick goes on.
template <class F>
void contained(F&& run)
{
    try {
        run();
    } catch (const core::Error& error) {
        core::traceError("Uncaught error in a frame tick listener: " + error.toString());
    } catch (const std::exception& error) {
        core::traceError(std::string("Uncaught error in a frame tick listener: ") + error.what());
    }
}

}  // namespace

FrameTick& FrameTick::instance()
{
    // Never destroyed, like the main loop: dispatchers that die at exit still unsubscribe.
    static auto* tick = new FrameTick();
    return *tick;
}

void FrameTick::subscribe(const std::shared_ptr<EventDispatcher>& dispatcher)
{
    for (const auto& s : m_subscribers) {
        if (s.address == dispatcher.get() && !s.dispatcher.expired()) {
            return;
        }
    }
    // Subscribing during tick N counts from tick N + 1 on.
    m_subscribers.push_back({dispatcher, dispatcher.get(), m_tick});
}

void FrameTick::unsubscribe(const EventDispatcher* dispatcher)
{
    std::erase_if(m_subscribers, [&](const Subscriber& s) { return s.address == dispatcher; });
}

int FrameTick::addHandler(std::function<void()> handler)
{
    int id = m_nextHandlerId++;
    m_handlers.push_back({id, std::move(handler), m_tick});
    return id;
}

void FrameTick::removeHandler(int id)
{
    std::erase_if(m_handlers, [&](const Handler& h) { return h.id == id; });
}

void FrameTick::beginTick()
{
    ++m_tick;
    m_inTick = true;
}

void FrameTick::deliver()
{
    // Handlers and listeners may subscribe or unsubscribe: walk copies, and check each entry is still listed.
    auto handlers = m_handlers;
    for (const auto& handler : handlers) {
        bool listed = std::any_of(m_handlers.begin(), m_handlers.end(), [&](const Handler& h) { return h.id == handler.id; });
        if (listed && handler.since < m_tick) {
            contained(handler.run);
        }
    }
    auto subscribers = m_subscribers;
    for (const auto& subscriber : subscribers) {
        if (subscriber.since >= m_tick) {
            continue;
        }
        auto dispatcher = subscriber.dispatcher.lock();
        if (!dispatcher) {
            continue;
        }
        bool listed = std::any_of(m_subscribers.begin(), m_subscribers.end(),
                                  [&](const Subscriber& s) { return s.address == subscriber.address; });
        if (listed) {
            contained([&] { dispatcher->dispatchToSelf(core::make<Event>(Event::ENTER_FRAME)); });
        }
    }
    std::erase_if(m_subscribers, [](const Subscriber& s) { return s.dispatcher.expired(); });
    m_inTick = false;
}

namespace testing {

void resetFrameTick()
{
    auto& tick = FrameTick::instance();
    tick.m_subscribers.clear();
    tick.m_handlers.clear();
    tick.m_tick = 0;
    tick.m_inTick = false;
}

}  // namespace testing

}  // namespace platform::events
