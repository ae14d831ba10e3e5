/*
 * Shows frame 2 of a registered clip when it is pressed and frame 1 on release. A touch-down
 * remembers the button and starts listening on the stage, so a release outside the button counts
 * too. The button and the stage are held weakly, so this shared manager keeps neither alive.
 */
#include "app/managers/ButtonStateManager.h"

#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/events/TouchEvent.h"
#include "runtime/managers/StageManager.h"

namespace app::managers {

using platform::core::Function;
using platform::display::MovieClip;
using platform::events::TouchEvent;

// The constructor is public so that make can reach it, but outside code cannot name this private
// tag.
struct ButtonStateManager::Enforcer {};

namespace {

std::shared_ptr<ButtonStateManager>& instanceSlot()
{
    static std::shared_ptr<ButtonStateManager> instance;
    return instance;
}

}  // namespace

ButtonStateManager::ButtonStateManager(Enforcer) {}

std::shared_ptr<ButtonStateManager> ButtonStateManager::it()
{
    auto& instance = instanceSlot();
    if (!instance) {
        instance = platform::core::make<ButtonStateManager>(Enforcer{});
    }
    return instance;
}

void ButtonStateManager::registStateEvent(const std::shared_ptr<MovieClip>& clip)
{
    clip->addEventListener(TouchEvent::TOUCH_BEGIN, Function::of(this, &ButtonStateManager::onTouchBegin));
}

void ButtonStateManager::onTouchBegin(TouchEvent& event)
{
    if (!event.isPrimaryTouchPoint()) {
        return;
    }
    // currentTarget is the clip that was registered, even when the touch lands on one of its
    // children.
    auto button = std::dynamic_pointer_cast<MovieClip>(event.currentTarget());
    if (!button) {
        return;
    }
    button->gotoAndStop(2);
    m_currentDownButton = button;
    auto stage = runtime::managers::StageManager::stage();
    if (!stage) {
        stage = button->stage();
    }
    if (stage) {
        // Remembered so that the release takes the listener off this same stage, even if the
        // button has left it.
        m_listenedStage = stage;
        stage->addEventListener(TouchEvent::TOUCH_END, Function::of(this, &ButtonStateManager::onStageTouchEnd));
    }
}

void ButtonStateManager::onStageTouchEnd(TouchEvent& /*event*/)
{
    if (auto button = m_currentDownButton.lock()) {
        button->gotoAndStop(1);
    }
    if (auto stage = m_listenedStage.lock()) {
        stage->removeEventListener(TouchEvent::TOUCH_END, Function::of(this, &ButtonStateManager::onStageTouchEnd));
    }
    m_listenedStage.reset();
}

namespace testing {

void resetButtonStateManager()
{
    instanceSlot().reset();
}

}  // namespace testing

}  // namespace app::managers
