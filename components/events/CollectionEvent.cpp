/*
 * Adds the kind and index to the event's text, such as kind="add" index=4.
 */
#include "components/events/CollectionEvent.h"

namespace components::events {

std::string CollectionEvent::toString() const
{
    return formatToString("CollectionEvent", "kind=\"" + m_kind + "\" index=" + std::to_string(index));
}

}  // namespace components::events
