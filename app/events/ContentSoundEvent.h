#pragma once

#include "app/events/DataContainEvent.h"

namespace app::events {

// Raised by the root at the end of a page slide: the content music plays or pauses.
class ContentSoundEvent final : public DataContainEvent {
public:
    static inline const std::string BGM_PLAY = "ContentSoundEvent.bgm_play";
    static inline const std::string BGM_PAUSE = "ContentSoundEvent.bgm_pause";

    explicit ContentSoundEvent(std::string type, platform::core::Value data = platform::core::Value::null(),
        bool bubbles = false, bool cancelable = false)
        : DataContainEvent(std::move(type), std::move(data), bubbles, cancelable)
    {
    }
};

}  // namespace app::events
