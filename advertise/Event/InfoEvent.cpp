/*
 * Carries the parsed advert list from DataLoader to Banner through a shared pointer.
 */
#include "advertise/Event/InfoEvent.h"

#include "runtime/net/XmlDocument.h"

namespace advertise::event {

InfoEvent::InfoEvent(std::string type, std::shared_ptr<runtime::net::XmlDocument> xml, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable), m_xml(std::move(xml))
{
}

std::shared_ptr<platform::events::Event> InfoEvent::clone() const
{
    // The clone points to the same document, so both events keep it alive and neither holds a
    // copy.
    return platform::core::make<InfoEvent>(type(), m_xml, bubbles(), cancelable());
}

std::string InfoEvent::toString() const
{
    return formatToString("InfoEvent", std::string("xml=") + (m_xml ? "[object XmlDocument]" : "null"));
}

}  // namespace advertise::event
