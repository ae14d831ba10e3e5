/*
 * An event type without fields of its own; its class and its two type names are what tell it from
 * a plain Event.
 */
#pragma once

#include "platform/events/Event.h"

#include <string>

namespace platform::events {

class TimerEvent : public Event {
public:
    static inline const std::string TIMER = "timer";
    static inline const std::string TIMER_COMPLETE = "timerComplete";

    explicit TimerEvent(std::string type, bool bubbles = false, bool cancelable = false);


    [[nodiscard]] std::shared_ptr<Event> clone() const override;
    std::string toString() const override;

};

}  // namespace platform::events
