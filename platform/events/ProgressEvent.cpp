/*
 * Builds, copies and prints an event with two byte counts.
 */
#include "platform/events/ProgressEvent.h"

#include "platform/core/Value.h"

namespace platform::events {

ProgressEvent::ProgressEvent(std::string type, bool bubbles, bool cancelable, double bytesLoaded, double bytesTotal)
    : Event(std::move(type), bubbles, cancelable), m_bytesLoaded(bytesLoaded), m_bytesTotal(bytesTotal)
{
}

std::shared_ptr<Event> ProgressEvent::clone() const
{
    // Both counts go by position and share one type, so swapping them would compile and silently
    // exchange loaded and total.
    return core::make<ProgressEvent>(type(), bubbles(), cancelable(), m_bytesLoaded, m_bytesTotal);
}

std::string ProgressEvent::toString() const
{
    return formatToString("ProgressEvent", "bytesLoaded=" + core::Value(m_bytesLoaded).toText() + " " + "bytesTotal=" + core::Value(m_bytesTotal).toText());
}

}  // namespace platform::events
