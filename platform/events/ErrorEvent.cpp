/*
 * An event that carries an error's text and number and keeps both when cloned or printed.
 */
#include "platform/events/ErrorEvent.h"

#include "platform/core/Value.h"

namespace platform::events {

ErrorEvent::ErrorEvent(std::string type, bool bubbles, bool cancelable, std::string text, int errorID)
    : Event(std::move(type), bubbles, cancelable), m_text(std::move(text)), m_errorID(errorID)
{
}

std::shared_ptr<Event> ErrorEvent::clone() const
{
    // Building from constructor arguments leaves target, phase and stop flags at their defaults,
    // ready for another dispatch.
    return core::make<ErrorEvent>(type(), bubbles(), cancelable(), m_text, m_errorID);
}

std::string ErrorEvent::toString() const
{
    return formatToString("ErrorEvent", "text=\"" + m_text + "\"" + " " + "errorID=" + core::Value(m_errorID).toText());
}

}  // namespace platform::events
