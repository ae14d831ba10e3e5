#pragma once

#include "platform/core/Object.h"

#include <memory>
#include <string>

namespace platform::events {

class EventDispatcher;

enum class EventPhase { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

// A plain event: type text, flags, and where it stands in its dispatch. Subclasses add fields and override
// clone() and toString(). An event that has been dispatched is cloned before it is sent again.
class Event : public core::Object {
public:
    static inline const std::string ACTIVATE = "activate";
    static inline const std::string ADDED = "added";
    static inline const std::string ADDED_TO_STAGE = "addedToStage";
    static inline const std::string CANCEL = "cancel";
    static inline const std::string CHANGE = "change";
    static inline const std::string CLOSE = "close";
    static inline const std::string COMPLETE = "complete";
    static inline const std::string DEACTIVATE = "deactivate";
    static inline const std::string ENTER_FRAME = "enterFrame";
    static inline const std::string INIT = "init";
    static inline const std::string OPEN = "open";
    static inline const std::string REMOVED = "removed";
    static inline const std::string REMOVED_FROM_STAGE = "removedFromStage";
    static inline const std::string RENDER = "render";
    static inline const std::string RESIZE = "resize";
    static inline const std::string SOUND_COMPLETE = "soundComplete";
    static inline const std::string UNLOAD = "unload";

    explicit Event(std::string type, bool bubbles = false, bool cancelable = false);

    const std::string& type() const { return m_type; }
    bool bubbles() const { return m_bubbles; }
    bool cancelable() const { return m_cancelable; }
    std::shared_ptr<EventDispatcher> target() const { return m_target.lock(); }
    std::shared_ptr<EventDispatcher> currentTarget() const { return m_currentTarget.lock(); }
    EventPhase eventPhase() const { return m_phase; }

    void stopPropagation() { m_stopped = true; }
    void stopImmediatePropagation()
    {
        m_stopped = true;
        m_stoppedImmediately = true;
    }
    // Only a cancelable event can be prevented.
    void preventDefault()
    {
        if (m_cancelable) {
            m_defaultPrevented = true;
        }
    }
    bool isDefaultPrevented() const { return m_defaultPrevented; }

    // A fresh event of the same class with the same fields, not yet dispatched.
    [[nodiscard]] virtual std::shared_ptr<Event> clone() const;
    std::string toString() const override;

protected:
    // "[ClassName type="..." bubbles=... cancelable=... eventPhase=...]" plus the given fields.
    std::string formatToString(const std::string& className, const std::string& extraFields = {}) const;

private:
    friend class EventDispatcher;

    std::string m_type;
    bool m_bubbles = false;
    bool m_cancelable = false;
    std::weak_ptr<EventDispatcher> m_target;
    std::weak_ptr<EventDispatcher> m_currentTarget;
    EventPhase m_phase = EventPhase::None;
    bool m_dispatched = false;
    bool m_stopped = false;
    bool m_stoppedImmediately = false;
    bool m_defaultPrevented = false;
};

}  // namespace platform::events
