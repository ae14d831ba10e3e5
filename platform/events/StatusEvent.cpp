/*
 * Builds, copies and prints an event with a code and a level, both strings.
 */
#include "platform/events/StatusEvent.h"

#include "platform/core/Value.h"

namespace platform::events {

// Taken by value and moved on, so a caller passing temporaries pays for no string copy.
StatusEvent::StatusEvent(std::string type, bool bubbles, bool cancelable, std::string code, std::string level)
    : Event(std::move(type), bubbles, cancelable), m_code(std::move(code)), m_level(std::move(level))
{
}

std::shared_ptr<Event> StatusEvent::clone() const
{
    return core::make<StatusEvent>(type(), bubbles(), cancelable(), m_code, m_level);
}

std::string StatusEvent::toString() const
{
    return formatToString("StatusEvent", "code=\"" + m_code + "\"" + " " + "level=\"" + m_level + "\"");
}

}  // namespace platform::events
