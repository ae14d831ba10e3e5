/*
 * An event with two strings, code and level, that can be replaced after construction.
 */
#pragma once

#include "platform/events/Event.h"

#include <string>

namespace platform::events {

class StatusEvent : public Event {
public:
    static inline const std::string STATUS = "status";

    explicit StatusEvent(std::string type, bool bubbles = false, bool cancelable = false, std::string code = {}, std::string level = {});

    // The reference points into the event: copy the string if it has to outlive the event or a
    // later code(value) call.
    const std::string& code() const { return m_code; }
    void code(std::string value) { m_code = std::move(value); }
    const std::string& level() const { return m_level; }
    void level(std::string value) { m_level = std::move(value); }

    [[nodiscard]] std::shared_ptr<Event> clone() const override;
    std::string toString() const override;

private:
    std::string m_code = {};
    std::string m_level = {};
};

}  // namespace platform::events
