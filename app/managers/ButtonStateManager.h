#pragma once

#include "platform/core/Object.h"

#include <memory>

namespace platform::display {
class MovieClip;
class Stage;
}  // namespace platform::display
namespace platform::events {
class TouchEvent;
}

namespace app::managers {

namespace testing {
// Drops the manager; the next it() makes a new one.
void resetButtonStateManager();
}  // namespace testing

// The pressed look of button clips: frame 2 from a touch-down on the clip (or anything in it) until the next
// release anywhere on the stage, then frame 1. Whether the button's own action runs is the button's matter.
class ButtonStateManager final : public platform::core::Object {
    struct Enforcer;

public:
    explicit ButtonStateManager(Enforcer);
    static std::shared_ptr<ButtonStateManager> it();

    // Frame 1 of the clip is its normal look, frame 2 its pressed look.
    void registStateEvent(const std::shared_ptr<platform::display::MovieClip>& clip);

    std::shared_ptr<platform::display::MovieClip> currentDownButton() const { return m_currentDownButton.lock(); }

private:
    friend void testing::resetButtonStateManager();

    void onTouchBegin(platform::events::TouchEvent& event);
    void onStageTouchEnd(platform::events::TouchEvent& event);

    std::weak_ptr<platform::display::MovieClip> m_currentDownButton;  // `_currentDownButton`
    std::weak_ptr<platform::display::Stage> m_listenedStage;
};

}  // namespace app::managers
