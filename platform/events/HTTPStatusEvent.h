/*
 * An event with one integer status on top of the base event, readable and writable after
 * construction.
 */
#pragma once

#include "platform/events/Event.h"

#include <string>

namespace platform::events {

class HTTPStatusEvent : public Event {
public:
    static inline const std::string HTTP_STATUS = "httpStatus";
    static inline const std::string HTTP_RESPONSE_STATUS = "httpResponseStatus";

    // The status isn't range-checked; an event built from its type alone has status 0.
    explicit HTTPStatusEvent(std::string type, bool bubbles = false, bool cancelable = false, int status = 0);

    int status() const { return m_status; }
    void status(int value) { m_status = value; }

    [[nodiscard]] std::shared_ptr<Event> clone() const override;
    std::string toString() const override;

private:
    int m_status = 0;
};

}  // namespace platform::events
