#pragma once

#include "platform/display/DisplayObject.h"

namespace platform::display {

// A display object that can be the target of pointer events.
class InteractiveObject : public DisplayObject {
public:
    InteractiveObject();

    // Off: the pointer passes this object's own drawing by (its children may still be hit).
    bool mouseEnabled() const { return m_mouseEnabled; }
    void mouseEnabled(bool value) { m_mouseEnabled = value; }
    bool doubleClickEnabled() const { return m_doubleClickEnabled; }
    void doubleClickEnabled(bool value) { m_doubleClickEnabled = value; }
    bool tabEnabled() const { return m_tabEnabled; }
    void tabEnabled(bool value) { m_tabEnabled = value; }

protected:
    explicit InteractiveObject(DisplayKind kind);

private:
    bool m_mouseEnabled = true;
    bool m_doubleClickEnabled = false;
    bool m_tabEnabled = false;
};

}  // namespace platform::display
