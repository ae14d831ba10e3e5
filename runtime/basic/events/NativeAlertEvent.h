#pragma once

#include "platform/events/Event.h"

#include <cstdint>
#include <memory>
#include <string>

namespace runtime::basic::events {

// A native alert was closed; buttonIndex is the pressed button (0 = the first).
class NativeAlertEvent : public platform::events::Event {
public:
    static inline const std::string CLOSED = "closed";

    NativeAlertEvent(std::string type, std::uint32_t buttonIndex, bool bubbles = false, bool cancelable = false);

    std::uint32_t buttonIndex() const { return m_buttonIndex; }

    [[nodiscard]] std::shared_ptr<platform::events::Event> clone() const override;
    std::string toString() const override;

private:
    std::uint32_t m_buttonIndex = 0;
};

}  // namespace runtime::basic::events
