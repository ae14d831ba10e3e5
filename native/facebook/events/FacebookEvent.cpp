/*
 * Carries the outcome of a wrapper operation as one loosely typed value, which the accessors read
 * as a profile or a list. Storing the value can also set the error text, so one assignment can
 * describe a failure.
 */
#include "native/facebook/events/FacebookEvent.h"

#include "native/facebook/data/FacebookUserData.h"

#include <utility>

namespace native::facebook::events {

FacebookEvent::FacebookEvent(std::string type, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable)
{
}

// A value without a true "error" leaves an earlier message in place. Since this setter may
// overwrite the message, a text set through errorMessage() must come after it to last.
void FacebookEvent::data(const platform::core::Value& value)
{
    m_data = value;
    auto error = value.get("error");
    if (value.isRecord() && error.toBool()) {
        m_errorMessage = error.isText() ? std::optional<std::string>(error.toText()) : std::nullopt;
    }
}

std::shared_ptr<data::FacebookUserData> FacebookEvent::userData() const
{
    return m_data.as<data::FacebookUserData>();
}

std::shared_ptr<platform::core::ValueList> FacebookEvent::friends() const
{
    return m_data.asList();
}

// The constructor takes only the type and flags, so each further field must be copied here; a new
// field left out would be lost in the copy.
std::shared_ptr<platform::events::Event> FacebookEvent::clone() const
{
    auto copy = platform::core::make<FacebookEvent>(type(), bubbles(), cancelable());
    copy->m_cancelled = m_cancelled;
    copy->m_data = m_data;
    copy->m_errorMessage = m_errorMessage;
    return copy;
}

std::string FacebookEvent::toString() const
{
    // The error text may be a native log line or a login error, which can carry tokens: only its size shows.
    return formatToString("FacebookEvent", std::string("cancelled=") + (m_cancelled ? "true" : "false") +
                                               " errorMessage=" +
                                               (m_errorMessage ? "[" + std::to_string(m_errorMessage->size()) + " bytes]"
                                                               : std::string("null")));
}

}  // namespace native::facebook::events
