/*
 * Builds, copies and prints an event that holds the orientation before and after a turn as plain
 * strings.
 */
#include "platform/events/StageOrientationEvent.h"

namespace platform::events {

StageOrientationEvent::StageOrientationEvent(std::string type, bool bubbles, bool cancelable,
                                             std::string beforeOrientation, std::string afterOrientation)
    : Event(std::move(type), bubbles, cancelable), m_beforeOrientation(std::move(beforeOrientation)),
      m_afterOrientation(std::move(afterOrientation))
{
}

std::shared_ptr<Event> StageOrientationEvent::clone() const
{
    // Passes copies of both strings, so the source event stays intact; their order matters, since
    // both have the same type.
    return core::make<StageOrientationEvent>(type(), bubbles(), cancelable(), m_beforeOrientation,
                                             m_afterOrientation);
}

std::string StageOrientationEvent::toString() const
{
    // The quotes keep an empty orientation visible.
    return formatToString("StageOrientationEvent",
                          "beforeOrientation=\"" + m_beforeOrientation + "\" afterOrientation=\"" +
                              m_afterOrientation + "\"");
}

}  // namespace platform::events
