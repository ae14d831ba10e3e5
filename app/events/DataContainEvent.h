#pragma once

#include "platform/core/Value.h"
#include "platform/events/Event.h"

#include <memory>
#include <string>

namespace app::events {

// Base of the app's events: a type, an untyped payload and the two flags. Its copy is always a plain
// DataContainEvent with the same type, data and flags, whatever subclass was sent.
class DataContainEvent : public platform::events::Event {
public:
    explicit DataContainEvent(std::string type, platform::core::Value data = platform::core::Value::null(),
                              bool bubbles = false, bool cancelable = false);

    const platform::core::Value& data() const { return m_data; }

    [[nodiscard]] std::shared_ptr<platform::events::Event> clone() const final;
    std::string toString() const override;

private:
    platform::core::Value m_data;
};

}  // namespace app::events
