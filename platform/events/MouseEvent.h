/*
 * Holds the data of one pointer event: positions, related object, modifier keys, button state and
 * delta, each with a getter and a setter of the same name. The constructor takes everything except
 * stageX and stageY, which have to be set afterwards. A position nobody has set is NaN, and
 * clone() keeps it that way.
 */
#pragma once

#include "platform/events/Event.h"

#include <limits>
#include <memory>
#include <string>

namespace platform::events {

// A pointer event of the mouse family. The stage derives these from the primary touch point. localX/localY
// are in the target's space, stageX/stageY in the stage's. The related object (the one the pointer came from
// or went to) is a display object, held weakly.
class MouseEvent : public Event {
public:
    static inline const std::string CLICK = "click";
    static inline const std::string DOUBLE_CLICK = "doubleClick";
    static inline const std::string MOUSE_DOWN = "mouseDown";
    static inline const std::string MOUSE_MOVE = "mouseMove";
    static inline const std::string MOUSE_OUT = "mouseOut";
    static inline const std::string MOUSE_OVER = "mouseOver";
    static inline const std::string MOUSE_UP = "mouseUp";
    static inline const std::string MOUSE_WHEEL = "mouseWheel";
    static inline const std::string RELEASE_OUTSIDE = "releaseOutside";
    static inline const std::string ROLL_OUT = "rollOut";
    static inline const std::string ROLL_OVER = "rollOver";

    // bubbles defaults to true here, unlike in the status, progress and timer events, so an event
    // that must not bubble needs an explicit false. For example, MouseEvent(MouseEvent::CLICK,
    // true, false, 3, 4) has the local position (3, 4) and a NaN stage position.
    explicit MouseEvent(std::string type, bool bubbles = true, bool cancelable = false,
                        double localX = std::numeric_limits<double>::quiet_NaN(),
                        double localY = std::numeric_limits<double>::quiet_NaN(),
                        const std::shared_ptr<EventDispatcher>& relatedObject = nullptr, bool ctrlKey = false,
                        bool altKey = false, bool shiftKey = false, bool buttonDown = false, int delta = 0);

    double localX() const { return m_localX; }
    void localX(double value) { m_localX = value; }
    double localY() const { return m_localY; }
    void localY(double value) { m_localY = value; }
    double stageX() const { return m_stageX; }
    void stageX(double value) { m_stageX = value; }
    double stageY() const { return m_stageY; }
    void stageY(double value) { m_stageY = value; }
    // Each call locks the weak link, so the result can be null even after a non-null object was
    // set; keep the returned pointer for as long as the object is used.
    std::shared_ptr<EventDispatcher> relatedObject() const { return m_relatedObject.lock(); }
    void relatedObject(const std::shared_ptr<EventDispatcher>& value) { m_relatedObject = value; }
    bool ctrlKey() const { return m_ctrlKey; }
    void ctrlKey(bool value) { m_ctrlKey = value; }
    bool altKey() const { return m_altKey; }
    void altKey(bool value) { m_altKey = value; }
    bool shiftKey() const { return m_shiftKey; }
    void shiftKey(bool value) { m_shiftKey = value; }
    bool buttonDown() const { return m_buttonDown; }
    void buttonDown(bool value) { m_buttonDown = value; }
    int delta() const { return m_delta; }
    void delta(int value) { m_delta = value; }
    // Kept for the runtime's API: the display is redrawn every tick anyway.
    void updateAfterEvent() {}

    [[nodiscard]] std::shared_ptr<Event> clone() const override;
    std::string toString() const override;

private:
    // NaN marks a coordinate nobody has set and keeps it apart from a real 0. NaN isn't equal to
    // itself, so test for it with std::isnan, not with ==.
    double m_localX = std::numeric_limits<double>::quiet_NaN();
    double m_localY = std::numeric_limits<double>::quiet_NaN();
    double m_stageX = std::numeric_limits<double>::quiet_NaN();
    double m_stageY = std::numeric_limits<double>::quiet_NaN();
    std::weak_ptr<EventDispatcher> m_relatedObject;
    bool m_ctrlKey = false;
    bool m_altKey = false;
    bool m_shiftKey = false;
    bool m_buttonDown = false;
    int m_delta = 0;
};

}  // namespace platform::events
