/*
 * Carries the pressed button's index with an alert event; clone() passes on the type, index and
 * both flags, so a copy tells listeners the same as the first event.
 */
#include "runtime/basic/events/NativeAlertEvent.h"

namespace runtime::basic::events {

NativeAlertEvent::NativeAlertEvent(std::string type, std::uint32_t buttonIndex, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable), m_buttonIndex(buttonIndex)
{
}

std::shared_ptr<platform::events::Event> NativeAlertEvent::clone() const
{
    return platform::core::make<NativeAlertEvent>(type(), m_buttonIndex, bubbles(), cancelable());
}

std::string NativeAlertEvent::toString() const
{
    return formatToString("NativeAlertEvent", "buttonIndex=" + std::to_string(m_buttonIndex));
}

}  // namespace runtime::basic::events
