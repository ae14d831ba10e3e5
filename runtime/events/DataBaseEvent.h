#pragma once

#include "platform/core/Value.h"
#include "platform/events/Event.h"

#include <memory>
#include <string>

namespace runtime::events {

// The base event of the runtime services and of the toolkit, the asset pipeline and the advert services: a type,
// the two flags and an untyped payload, all fixed by the constructor. Its copy is a plain DataBaseEvent with
// the same fields; subclasses that only add type constants keep that copy.
class DataBaseEvent : public platform::events::Event {
public:
    static inline const std::string CHANGE = "DataBaseEvent/change";
    static inline const std::string COMPLETE = "DataBaseEvent/complete";
    static inline const std::string SELECT = "DataBaseEvent/select";

    explicit DataBaseEvent(std::string type, platform::core::Value data = nullptr, bool bubbles = false,
                           bool cancelable = false);

    const platform::core::Value& data() const { return m_data; }

    [[nodiscard]] std::shared_ptr<platform::events::Event> clone() const override;
    std::string toString() const override;

private:
    platform::core::Value m_data;
};

}  // namespace runtime::events
