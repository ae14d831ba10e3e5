/*
 * Copies and prints the mid-point event; a copy keeps this class, unlike copies of
 * DataContainEvent's subclasses.
 */
#include "app/events/ContentCompleteEvent.h"

namespace app::events {

std::shared_ptr<platform::events::Event> ContentCompleteEvent::clone() const
{
    return platform::core::make<ContentCompleteEvent>(type(), bubbles(), cancelable());
}

std::string ContentCompleteEvent::toString() const
{
    return formatToString("ContentCompleteEvent");
}

}  // namespace app::events
