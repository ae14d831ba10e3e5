/*
 * Builds, copies and prints a timer event, which adds no data of its own.
 */
#include "platform/events/TimerEvent.h"

#include "platform/core/Value.h"

namespace platform::events {

TimerEvent::TimerEvent(std::string type, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable)
{
}

std::shared_ptr<Event> TimerEvent::clone() const
{
    // Overridden so that a copy is still a TimerEvent.
    return core::make<TimerEvent>(type(), bubbles(), cancelable());
}

std::string TimerEvent::toString() const
{
    return formatToString("TimerEvent", "");
}

}  // namespace platform::events
