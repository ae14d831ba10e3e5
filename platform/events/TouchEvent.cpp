/*
 * Builds, copies and prints touch-point events. The constructor takes everything but the stage
 * position, which begins as NaN, so clone() works in two steps: first the constructor, then the
 * stage position.
 */
#include "platform/events/TouchEvent.h"

#include "platform/core/Value.h"

namespace platform::events {

namespace {

std::string flag(bool value)
{
    // Spelled out because std::to_string would turn a bool into 1 or 0.
    return value ? "true" : "false";
}

}  // namespace

TouchEvent::TouchEvent(std::string type, bool bubbles, bool cancelable, int touchPointID, bool isPrimaryTouchPoint,
                       double localX, double localY, double sizeX, double sizeY, double pressure,
                       const std::shared_ptr<EventDispatcher>& relatedObject, bool ctrlKey, bool altKey,
                       bool shiftKey)
    : Event(std::move(type), bubbles, cancelable), m_touchPointID(touchPointID),
      m_isPrimaryTouchPoint(isPrimaryTouchPoint), m_localX(localX), m_localY(localY), m_sizeX(sizeX),
      m_sizeY(sizeY), m_pressure(pressure), m_relatedObject(relatedObject), m_ctrlKey(ctrlKey), m_altKey(altKey),
      m_shiftKey(shiftKey)
{
}

std::shared_ptr<Event> TouchEvent::clone() const
{
    // The five doubles from m_localX to m_pressure go by position, so a swapped pair would compile
    // unnoticed. An expired related object arrives as null.
    auto copy = core::make<TouchEvent>(type(), bubbles(), cancelable(), m_touchPointID, m_isPrimaryTouchPoint,
                                       m_localX, m_localY, m_sizeX, m_sizeY, m_pressure, m_relatedObject.lock(),
                                       m_ctrlKey, m_altKey, m_shiftKey);
    // Left out, a touch at stage position (10, 20) would be copied with NaN for both.
    copy->m_stageX = m_stageX;
    copy->m_stageY = m_stageY;
    return copy;
}

std::string TouchEvent::toString() const
{
    using core::numberToText;
    // lock() serves only to learn whether the related object still exists; an expired link prints
    // as null, the same as one never set.
    return formatToString("TouchEvent",
                          "touchPointID=" + std::to_string(m_touchPointID) +
                              " isPrimaryTouchPoint=" + flag(m_isPrimaryTouchPoint) + " localX=" +
                              numberToText(m_localX) + " localY=" + numberToText(m_localY) + " stageX=" +
                              numberToText(m_stageX) + " stageY=" + numberToText(m_stageY) + " sizeX=" +
                              numberToText(m_sizeX) + " sizeY=" + numberToText(m_sizeY) + " pressure=" +
                              numberToText(m_pressure) + " relatedObject=" +
                              (m_relatedObject.lock() ? "object" : "null") + " ctrlKey=" + flag(m_ctrlKey) +
                              " altKey=" + flag(m_altKey) + " shiftKey=" + flag(m_shiftKey));
}

}  // namespace platform::events
