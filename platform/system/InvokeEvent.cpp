/*
 * Builds the event that carries the arguments, working directory and reason of an invocation,
 * copies it and renders it as text.
 */
#include "platform/system/InvokeEvent.h"

namespace platform::system {

InvokeEvent::InvokeEvent(std::string type, bool bubbles, bool cancelable, std::string currentDirectory,
                         core::ValueList arguments, std::string reason)
    : Event(std::move(type), bubbles, cancelable), m_currentDirectory(std::move(currentDirectory)),
      m_arguments(std::move(arguments)), m_reason(std::move(reason))
{
}

std::shared_ptr<events::Event> InvokeEvent::clone() const
{
    return core::make<InvokeEvent>(type(), bubbles(), cancelable(), m_currentDirectory, m_arguments, m_reason);
}

std::string InvokeEvent::toString() const
{
    // The arguments are joined by commas before formatting: "a" and "b" give arguments="a,b", and
    // an empty list gives arguments="".
    std::string arguments;
    for (const auto& argument : m_arguments) {
        arguments += (arguments.empty() ? "" : ",") + argument.toText();
    }
    return formatToString("InvokeEvent", "currentDirectory=\"" + m_currentDirectory + "\" arguments=\"" + arguments +
                                             "\" reason=\"" + m_reason + "\"");
}

}  // namespace platform::system
