#pragma once

#include "app/events/DataContainEvent.h"

namespace app::events {

// The root's and the hub's own notifications: start-up, touch cover, screens built.
class ApplicationEvent final : public DataContainEvent {
public:
    static inline const std::string START_UP = "ApplicationEvent.start_up";
    static inline const std::string SET_COVER = "ApplicationEvent.set_cover";
    static inline const std::string CHILD_CREATED = "ApplicationEvent.child_created";

    explicit ApplicationEvent(std::string type, platform::core::Value data = platform::core::Value::null(),
        bool bubbles = false, bool cancelable = false)
        : DataContainEvent(std::move(type), std::move(data), bubbles, cancelable)
    {
    }
};

}  // namespace app::events
