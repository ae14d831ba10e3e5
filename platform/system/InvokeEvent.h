#pragma once

#include "platform/core/Value.h"
#include "platform/events/Event.h"

#include <string>

namespace platform::system {

// The application was started or opened again with arguments (an opening URL comes as the first argument).
class InvokeEvent : public events::Event {
public:
    static inline const std::string INVOKE = "invoke";

    explicit InvokeEvent(std::string type, bool bubbles = false, bool cancelable = false, std::string currentDirectory = {},
                         core::ValueList arguments = {}, std::string reason = "standard");

    const std::string& currentDirectory() const { return m_currentDirectory; }
    const core::ValueList& arguments() const { return m_arguments; }
    // "standard", or "openUrl" when the application was opened by a URL.
    const std::string& reason() const { return m_reason; }

    [[nodiscard]] std::shared_ptr<Event> clone() const override;
    std::string toString() const override;

private:
    std::string m_currentDirectory = {};
    core::ValueList m_arguments = {};
    std::string m_reason = "standard";
};

}  // namespace platform::system
