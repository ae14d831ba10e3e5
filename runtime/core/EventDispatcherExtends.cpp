#include "runtime/core/EventDispatcherExtends.h"

namespace runtime::core {

EventDispatcherExtends::EventDispatcherExtends(const std::shared_ptr<platform::events::EventDispatcher>& target)
    : EventDispatcher(target)
{
}

bool EventDispatcherExtends::dispatchEvent(const std::shared_ptr<platform::events::Event>& event)
{
    // A null event goes on to the base, which rejects it.
    if (!event || hasEventListener(event->type()) || event->bubbles()) {
        return EventDispatcher::dispatchEvent(event);
    }
    return false;
}

}  // namespace runtime::core
