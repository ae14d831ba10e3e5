/*
 * Builds, copies and prints pointer events. The stage position isn't a constructor argument, so it
 * begins as NaN and clone() carries it over in a second step, while the other values go through
 * the constructor.
 */
#include "platform/events/MouseEvent.h"

#include "platform/core/Value.h"

namespace platform::events {

namespace {

std::string flag(bool value)
{
    return value ? "true" : "false";
}

}  // namespace

MouseEvent::MouseEvent(std::string type, bool bubbles, bool cancelable, double localX, double localY,
                       const std::shared_ptr<EventDispatcher>& relatedObject, bool ctrlKey, bool altKey,
                       bool shiftKey, bool buttonDown, int delta)
    : Event(std::move(type), bubbles, cancelable), m_localX(localX), m_localY(localY),
      m_relatedObject(relatedObject), m_ctrlKey(ctrlKey), m_altKey(altKey), m_shiftKey(shiftKey),
      m_buttonDown(buttonDown), m_delta(delta)
{
}

std::shared_ptr<Event> MouseEvent::clone() const
{
    // lock() turns the weak link into a shared one for the call; if the related object is gone,
    // the copy gets null.
    auto copy = core::make<MouseEvent>(type(), bubbles(), cancelable(), m_localX, m_localY, m_relatedObject.lock(),
                                       m_ctrlKey, m_altKey, m_shiftKey, m_buttonDown, m_delta);
    // Without these two lines the copy's stage position would be NaN even when the source has one.
    copy->m_stageX = m_stageX;
    copy->m_stageY = m_stageY;
    return copy;
}

std::string MouseEvent::toString() const
{
    using core::numberToText;
    // The related object is shown only as present or gone, so printing never calls into it.
    return formatToString("MouseEvent", "localX=" + numberToText(m_localX) + " localY=" + numberToText(m_localY) +
                                            " stageX=" + numberToText(m_stageX) + " stageY=" + numberToText(m_stageY) +
                                            " relatedObject=" + (m_relatedObject.lock() ? "object" : "null") +
                                            " ctrlKey=" + flag(m_ctrlKey) + " altKey=" + flag(m_altKey) +
                                            " shiftKey=" + flag(m_shiftKey) + " buttonDown=" + flag(m_buttonDown) +
                                            " delta=" + std::to_string(m_delta));
}

}  // namespace platform::events
