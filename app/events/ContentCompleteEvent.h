#pragma once

#include "platform/events/Event.h"

#include <memory>
#include <string>

namespace app::events {

// The mid-point of an ending clip, raised by the clip's frame script on the clip itself. A plain event: no data.
class ContentCompleteEvent final : public platform::events::Event {
public:
    static inline const std::string COMPLETE = "ContentCompleteEvent.COMPLETE";

    explicit ContentCompleteEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable)
    {
    }

    [[nodiscard]] std::shared_ptr<platform::events::Event> clone() const override;
    std::string toString() const override;
};

}  // namespace app::events
