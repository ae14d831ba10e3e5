#pragma once

#include "platform/events/EventDispatcher.h"

#include <memory>

namespace runtime::core {

// A dispatcher that sends an event only when someone listens for its type here or the event bubbles;
// otherwise nothing is delivered and dispatchEvent gives false. Base of the stage manager and the style managers.
class EventDispatcherExtends : public platform::events::EventDispatcher {
public:
    explicit EventDispatcherExtends(const std::shared_ptr<platform::events::EventDispatcher>& target = nullptr);

    bool dispatchEvent(const std::shared_ptr<platform::events::Event>& event) override;
};

}  // namespace runtime::core
