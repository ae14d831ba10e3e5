/*
 * Passes the type, payload and both flags through construction and clone alike; a field added to
 * this class must also be handed on in clone or copies lose it.
 */
#include "runtime/events/DataBaseEvent.h"

namespace runtime::events {

DataBaseEvent::DataBaseEvent(std::string type, platform::core::Value data, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable), m_data(std::move(data))
{
}

std::shared_ptr<platform::events::Event> DataBaseEvent::clone() const
{
    return platform::core::make<DataBaseEvent>(type(), m_data, bubbles(), cancelable());
}

std::string DataBaseEvent::toString() const
{
    return formatToString("DataBaseEvent", "data=" + m_data.toText());
}

}  // namespace runtime::events
