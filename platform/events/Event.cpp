/*
 * Builds, copies and prints the basic event that subclasses extend.
 */
#include "platform/events/Event.h"

namespace platform::events {

Event::Event(std::string type, bool bubbles, bool cancelable)
    : m_type(std::move(type)), m_bubbles(bubbles), m_cancelable(cancelable)
{
}

std::shared_ptr<Event> Event::clone() const
{
    // Target, phase and the stop and prevented flags are left out. A subclass without its own
    // override would be resent as a plain Event, losing its fields.
    return core::make<Event>(m_type, m_bubbles, m_cancelable);
}

std::string Event::toString() const
{
    return formatToString("Event");
}

// The phase prints as its number, so AtTarget shows as 2.
std::string Event::formatToString(const std::string& className, const std::string& extraFields) const
{
    std::string text = "[" + className + " type=\"" + m_type + "\" bubbles=" + (m_bubbles ? "true" : "false") +
                       " cancelable=" + (m_cancelable ? "true" : "false") +
                       " eventPhase=" + std::to_string(static_cast<int>(m_phase));
    if (!extraFields.empty()) {
        text += " " + extraFields;
    }
    return text + "]";
}

}  // namespace platform::events
