#pragma once

#include "app/events/DataContainEvent.h"

namespace app::events {

// Raised by the content screen: the home button, and the first content shown.
class ContentContainerEvent final : public DataContainEvent {
public:
    static inline const std::string GO_HOME = "ContentContainerEvent.go_home";
    static inline const std::string CONTENT_START = "ContentContainerEvent.content_start";

    explicit ContentContainerEvent(std::string type, platform::core::Value data = platform::core::Value::null(),
        bool bubbles = false, bool cancelable = false)
        : DataContainEvent(std::move(type), std::move(data), bubbles, cancelable)
    {
    }
};

}  // namespace app::events
