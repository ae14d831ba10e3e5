/*
 * An event that carries an error's text and number, both open to change after construction.
 */
#pragma once

#include "platform/events/Event.h"

#include <string>

namespace platform::events {

class IOErrorEvent : public Event {
public:
    static inline const std::string IO_ERROR = "ioError";

    explicit IOErrorEvent(std::string type, bool bubbles = false, bool cancelable = false, std::string text = {}, int errorID = 0);

    // Returns a reference into the event: it lasts no longer than the event and shows any later
    // text(value) call.
    const std::string& text() const { return m_text; }
    void text(std::string value) { m_text = std::move(value); }
    int errorID() const { return m_errorID; }
    void errorID(int value) { m_errorID = value; }

    [[nodiscard]] std::shared_ptr<Event> clone() const override;
    std::string toString() const override;

private:
    std::string m_text = {};
    int m_errorID = 0;
};

}  // namespace platform::events
