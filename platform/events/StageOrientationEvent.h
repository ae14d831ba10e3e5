/*
 * An event with two orientation strings fixed at construction; there are no setters, so listeners
 * can read them but not replace them.
 */
#pragma once

#include "platform/events/Event.h"

#include <string>

namespace platform::events {

// The stage turns: "orientationChanging" (cancelable, before) and "orientationChange" (after).
class StageOrientationEvent : public Event {
public:
    static inline const std::string ORIENTATION_CHANGE = "orientationChange";
    static inline const std::string ORIENTATION_CHANGING = "orientationChanging";

    // cancelable defaults to false, so whoever sends orientationChanging has to pass true to make
    // it cancelable; omitted orientations are empty strings.
    explicit StageOrientationEvent(std::string type, bool bubbles = false, bool cancelable = false,
                                   std::string beforeOrientation = {}, std::string afterOrientation = {});

    const std::string& beforeOrientation() const { return m_beforeOrientation; }
    const std::string& afterOrientation() const { return m_afterOrientation; }

    [[nodiscard]] std::shared_ptr<Event> clone() const override;
    std::string toString() const override;

private:
    std::string m_beforeOrientation;
    std::string m_afterOrientation;
};

}  // namespace platform::events
