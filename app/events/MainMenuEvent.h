#pragma once

#include "app/events/DataContainEvent.h"

namespace app::events {

// Raised by the main menu when the child taps a word (data: the word index 0-13).
class MainMenuEvent final : public DataContainEvent {
public:
    static inline const std::string SHOW_CONTENTS = "MainMenuEvent.show_contents";

    explicit MainMenuEvent(std::string type, platform::core::Value data = platform::core::Value::null(),
        bool bubbles = false, bool cancelable = false)
        : DataContainEvent(std::move(type), std::move(data), bubbles, cancelable)
    {
    }
};

}  // namespace app::events
