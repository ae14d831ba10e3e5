#pragma once

#include "app/events/DataContainEvent.h"

namespace app::events {

// The six steps of one stroke's trace, raised by the tracing gesture on itself for the word player.
class GuideControllerEvent final : public DataContainEvent {
public:
    static inline const std::string USER_START = "GuideControllerEvent.user_start";
    static inline const std::string USER_FAIL = "GuideControllerEvent.user_fail";
    static inline const std::string USER_SUCCESS = "GuideControllerEvent.user_success";
    static inline const std::string OBJ_MOVE_COMPLETE = "GuideControllerEvent.obj_move_complete";
    static inline const std::string MOVIE_COMPLETE = "GuideControllerEvent.movie_complete";
    static inline const std::string GO_NEXT_SCENE = "GuideControllerEvent.go_next_scene";

    explicit GuideControllerEvent(std::string type, platform::core::Value data = platform::core::Value::null(),
        bool bubbles = false, bool cancelable = false)
        : DataContainEvent(std::move(type), std::move(data), bubbles, cancelable)
    {
    }
};

}  // namespace app::events
