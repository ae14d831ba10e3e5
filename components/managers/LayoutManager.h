#pragma once

#include "components/managers/InvalidateQueue.h"
#include "platform/display/DisplayObject.h"

#include <memory>

namespace components {
class UIComponent;
}

namespace components::managers {

namespace testing {
// Drops the queues, the scheduled pass and the instance; the next use makes a new manager, which waits its
// first frame again.
void resetLayoutManager();
}  // namespace testing

// Validates invalidated components in deferred passes, one per frame tick: properties parents first, then
// sizes and display lists children first. When a cycle ends, new components become initialized (shown,
// "creationComplete") and every component that took part sends "updateComplete". The very first cycle waits one
// extra tick. An invisible display object that never joins the tree; it takes the frame tick only while a pass
// is scheduled. Queued components are kept alive until they are validated.
class LayoutManager final : public platform::display::DisplayObject {
    struct Enforcer;

public:
    explicit LayoutManager(Enforcer);

    static LayoutManager& it();

    void invalidateProperties(const std::shared_ptr<UIComponent>& component);
    void invalidateSize(const std::shared_ptr<UIComponent>& component);
    void invalidateDisplayList(const std::shared_ptr<UIComponent>& component);
    void attachListeners();
    // Runs passes at once while one is scheduled, at most 100; a tick scheduled before still comes.
    void validateNow();
    // Does nothing.
    void validateClient(const std::shared_ptr<UIComponent>& component);

    std::string toString() const override { return "[object LayoutManager]"; }

private:
    friend void testing::resetLayoutManager();

    void onEnterFrame();
    void doPhasedInstantiation();
    void addToUpdateComplete(const std::shared_ptr<UIComponent>& component);

    bool m_invalidatePropertiesFlag = false;
    bool m_invalidateSizeFlag = false;
    bool m_invalidateDisplayListFlag = false;
    bool m_listenersAttached = false;
    bool m_waitedAFrame = false;
    std::shared_ptr<InvalidateQueue> m_invalidateDisplayListQueue;
    std::shared_ptr<InvalidateQueue> m_invalidatePropertiesQueue;
    std::shared_ptr<InvalidateQueue> m_invalidateSizeQueue;
    std::shared_ptr<InvalidateQueue> m_updateCompleteQueue;
};

}  // namespace components::managers
