/*
 * Stores the payload beside the base event's type and flags, and carries it into copies and text.
 */
#include "app/events/DataContainEvent.h"

namespace app::events {

DataContainEvent::DataContainEvent(std::string type, platform::core::Value data, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable), m_data(std::move(data))
{
}

// Casting a copy to the sent subclass fails; listeners can rely on type() and data().
std::shared_ptr<platform::events::Event> DataContainEvent::clone() const
{
    return platform::core::make<DataContainEvent>(type(), m_data, bubbles(), cancelable());
}

std::string DataContainEvent::toString() const
{
    return formatToString("DataContainEvent", "data=" + m_data.toText());
}

}  // namespace app::events
