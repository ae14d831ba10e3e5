/*
 * Holds the data of one touch-point event: the point's id and primary flag, its position, size and
 * pressure, the related object and the modifier keys. Each value has a getter and a setter of the
 * same name. The stage position is missing from the constructor and has to be set afterwards, and
 * measurements nobody supplies stay NaN.
 */
#pragma once

#include "platform/events/Event.h"

#include <limits>
#include <memory>
#include <string>

namespace platform::events {

// A touch-point event. The stage sends these for the primary touch point when touch-point mode is on, before
// the mouse event derived from the same input. Coordinates as in MouseEvent.
class TouchEvent : public Event {
public:
    static inline const std::string TOUCH_BEGIN = "touchBegin";
    static inline const std::string TOUCH_END = "touchEnd";
    static inline const std::string TOUCH_MOVE = "touchMove";
    static inline const std::string TOUCH_OUT = "touchOut";
    static inline const std::string TOUCH_OVER = "touchOver";
    static inline const std::string TOUCH_ROLL_OUT = "touchRollOut";
    static inline const std::string TOUCH_ROLL_OVER = "touchRollOver";
    static inline const std::string TOUCH_TAP = "touchTap";

    // The id and the primary flag come before the coordinates, unlike in MouseEvent. Numbers
    // convert to bool without an error, so TouchEvent(type, true, false, 3, 4) compiles but means
    // id 3, primary true and a NaN local position, not the point (3, 4).
    explicit TouchEvent(std::string type, bool bubbles = true, bool cancelable = false, int touchPointID = 0,
                        bool isPrimaryTouchPoint = false, double localX = std::numeric_limits<double>::quiet_NaN(),
                        double localY = std::numeric_limits<double>::quiet_NaN(),
                        double sizeX = std::numeric_limits<double>::quiet_NaN(),
                        double sizeY = std::numeric_limits<double>::quiet_NaN(),
                        double pressure = std::numeric_limits<double>::quiet_NaN(),
                        const std::shared_ptr<EventDispatcher>& relatedObject = nullptr, bool ctrlKey = false,
                        bool altKey = false, bool shiftKey = false);

    int touchPointID() const { return m_touchPointID; }
    void touchPointID(int value) { m_touchPointID = value; }
    // Nothing derives this flag from touchPointID: an event with the default id 0 is still not
    // primary until the flag is set.
    bool isPrimaryTouchPoint() const { return m_isPrimaryTouchPoint; }
    void isPrimaryTouchPoint(bool value) { m_isPrimaryTouchPoint = value; }
    double localX() const { return m_localX; }
    void localX(double value) { m_localX = value; }
    double localY() const { return m_localY; }
    void localY(double value) { m_localY = value; }
    double stageX() const { return m_stageX; }
    void stageX(double value) { m_stageX = value; }
    double stageY() const { return m_stageY; }
    void stageY(double value) { m_stageY = value; }
    double sizeX() const { return m_sizeX; }
    void sizeX(double value) { m_sizeX = value; }
    double sizeY() const { return m_sizeY; }
    void sizeY(double value) { m_sizeY = value; }
    // Not clamped to a range, and NaN when no pressure was given, so comparisons such as
    // pressure() > 0 are then false.
    double pressure() const { return m_pressure; }
    void pressure(double value) { m_pressure = value; }
    // Null when no object was set or when it has since been destroyed; the caller can't tell the
    // two apart.
    std::shared_ptr<EventDispatcher> relatedObject() const { return m_relatedObject.lock(); }
    void relatedObject(const std::shared_ptr<EventDispatcher>& value) { m_relatedObject = value; }
    bool ctrlKey() const { return m_ctrlKey; }
    void ctrlKey(bool value) { m_ctrlKey = value; }
    bool altKey() const { return m_altKey; }
    void altKey(bool value) { m_altKey = value; }
    bool shiftKey() const { return m_shiftKey; }
    void shiftKey(bool value) { m_shiftKey = value; }
    // Does nothing, as in MouseEvent.
    void updateAfterEvent() {}

    [[nodiscard]] std::shared_ptr<Event> clone() const override;
    std::string toString() const override;

private:
    int m_touchPointID = 0;
    bool m_isPrimaryTouchPoint = false;
    double m_localX = std::numeric_limits<double>::quiet_NaN();
    double m_localY = std::numeric_limits<double>::quiet_NaN();
    // Set only through the setters or by clone(), since no constructor argument reaches them.
    double m_stageX = std::numeric_limits<double>::quiet_NaN();
    double m_stageY = std::numeric_limits<double>::quiet_NaN();
    double m_sizeX = std::numeric_limits<double>::quiet_NaN();
    double m_sizeY = std::numeric_limits<double>::quiet_NaN();
    double m_pressure = std::numeric_limits<double>::quiet_NaN();
    std::weak_ptr<EventDispatcher> m_relatedObject;
    bool m_ctrlKey = false;
    bool m_altKey = false;
    bool m_shiftKey = false;
};

}  // namespace platform::events
