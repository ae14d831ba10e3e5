#pragma once

#include "app/events/DataContainEvent.h"

namespace app::events {

// Content changes on the bottom bar; the data (the content index) has no default.
class BottomMenuEvent final : public DataContainEvent {
public:
    static inline const std::string CONTENT_CHANGE = "BottomMenuEvent.content_change";

    BottomMenuEvent(std::string type, platform::core::Value data, bool bubbles = false, bool cancelable = false)
        : DataContainEvent(std::move(type), std::move(data), bubbles, cancelable)
    {
    }
};

}  // namespace app::events
