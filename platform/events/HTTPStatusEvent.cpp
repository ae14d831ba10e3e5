/*
 * Builds, copies and prints an event that carries one integer status.
 */
#include "platform/events/HTTPStatusEvent.h"

#include "platform/core/Value.h"

namespace platform::events {

HTTPStatusEvent::HTTPStatusEvent(std::string type, bool bubbles, bool cancelable, int status)
    : Event(std::move(type), bubbles, cancelable), m_status(status)
{
}

std::shared_ptr<Event> HTTPStatusEvent::clone() const
{
    // The status has to be passed on here, or the copy would fall back to the default 0.
    return core::make<HTTPStatusEvent>(type(), bubbles(), cancelable(), m_status);
}

std::string HTTPStatusEvent::toString() const
{
    return formatToString("HTTPStatusEvent", "status=" + core::Value(m_status).toText());
}

}  // namespace platform::events
