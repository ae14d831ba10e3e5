/*
 * Copies the event as a ViewEvent and adds its data to the text form.
 */
#include "components/events/ViewEvent.h"

namespace components::events {

std::shared_ptr<platform::events::Event> ViewEvent::clone() const
{
    // A field added to the class must be carried over here too.
    return platform::core::make<ViewEvent>(type(), data(), bubbles(), cancelable());
}

std::string ViewEvent::toString() const
{
    return formatToString("ViewEvent", "data=" + data().toText());
}

}  // namespace components::events
