#pragma once

#include "platform/core/Value.h"
#include "platform/events/Event.h"

#include <memory>
#include <optional>
#include <string>

namespace native::facebook::data {
class FacebookUserData;
}

namespace native::facebook::events {

// A result ("result") or a failure ("fault") of the social-network wrapper.
class FacebookEvent final : public platform::events::Event {
public:
    static inline const std::string RESULT = "result";
    static inline const std::string FAULT = "fault";

    explicit FacebookEvent(std::string type, bool bubbles = false, bool cancelable = false);

    bool cancelled() const { return m_cancelled; }
    void cancelled(bool value) { m_cancelled = value; }

    const platform::core::Value& data() const { return m_data; }
    // A record whose member "error" is true sets errorMessage: to that member when it is text, else to none.
    void data(const platform::core::Value& value);

    // data when it is a profile, else none.
    std::shared_ptr<data::FacebookUserData> userData() const;
    // data when it is a list, else none.
    std::shared_ptr<platform::core::ValueList> friends() const;

    const std::optional<std::string>& errorMessage() const { return m_errorMessage; }
    void errorMessage(const std::optional<std::string>& value) { m_errorMessage = value; }

    [[nodiscard]] std::shared_ptr<platform::events::Event> clone() const override;
    std::string toString() const override;

private:
    bool m_cancelled = false;
    platform::core::Value m_data;
    std::optional<std::string> m_errorMessage;
};

}  // namespace native::facebook::events
