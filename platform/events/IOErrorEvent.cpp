/*
 * Builds, copies and prints an event carrying an error text and number.
 */
#include "platform/events/IOErrorEvent.h"

#include "platform/core/Value.h"

namespace platform::events {

IOErrorEvent::IOErrorEvent(std::string type, bool bubbles, bool cancelable, std::string text, int errorID)
    : Event(std::move(type), bubbles, cancelable), m_text(std::move(text)), m_errorID(errorID)
{
}

std::shared_ptr<Event> IOErrorEvent::clone() const
{
    return core::make<IOErrorEvent>(type(), bubbles(), cancelable(), m_text, m_errorID);
}

std::string IOErrorEvent::toString() const
{
    // The text stands between quotes, so an empty one still shows, as text="", before the errorID.
    return formatToString("IOErrorEvent", "text=\"" + m_text + "\"" + " " + "errorID=" + core::Value(m_errorID).toText());
}

}  // namespace platform::events
