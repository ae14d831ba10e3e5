/*
 * Moves a notification's three parts into place and renders them as labelled text.
 */
#include "platform/mvc/Notification.h"

#include <utility>

namespace platform::mvc {

Notification::Notification(std::string name, core::Value body, std::string type)
    : m_name(std::move(name)), m_body(std::move(body)), m_type(std::move(type))
{
}

std::string Notification::toString() const
{
    // Only an empty type is replaced; the body's text comes from toText.
    return "Notification Name: " + m_name + "\nBody:" + m_body.toText() +
           "\nType:" + (m_type.empty() ? "null" : m_type);
}

}  // namespace platform::mvc
