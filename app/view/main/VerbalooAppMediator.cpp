/*
 * Links the root view with the notification hub in both directions. Four of the root's event types
 * go out as notifications under their own names, through one shared handler. In the other
 * direction, three notifications come in and each becomes one call on the root, with the body
 * converted to the type that call takes.
 */
#include "app/view/main/VerbalooAppMediator.h"

#include "app/VerbalooApp.h"
#include "app/events/ApplicationEvent.h"
#include "app/events/BottomMenuEvent.h"
#include "app/events/ContentContainerEvent.h"
#include "app/events/ContentSoundEvent.h"
#include "app/events/MainMenuEvent.h"

namespace app::view::main {

using platform::core::Function;

VerbalooAppMediator::VerbalooAppMediator(const std::shared_ptr<VerbalooApp>& root) : Mediator(NAME, root) {}

std::shared_ptr<VerbalooApp> VerbalooAppMediator::view() const
{
    return std::dynamic_pointer_cast<VerbalooApp>(getViewComponent());
}

void VerbalooAppMediator::onRegister()
{
    auto root = view();
    if (!root) {
        return;
    }
    auto forward = Function::of(this, &VerbalooAppMediator::sendNotificationHandler);
    for (const auto& type : {events::BottomMenuEvent::CONTENT_CHANGE, events::ContentSoundEvent::BGM_PLAY,
                             events::ContentSoundEvent::BGM_PAUSE, events::ApplicationEvent::CHILD_CREATED}) {
        root->addEventListener(type, forward);
    }
}

std::vector<std::string> VerbalooAppMediator::listNotificationInterests() const
{
    // Each name listed here has its own branch in handleNotification; a new one needs both.
    return {events::ApplicationEvent::SET_COVER, events::MainMenuEvent::SHOW_CONTENTS,
            events::ContentContainerEvent::GO_HOME};
}

void VerbalooAppMediator::handleNotification(platform::mvc::INotification& notification)
{
    auto root = view();
    if (!root) {
        return;
    }
    const auto& name = notification.getName();
    if (name == events::ApplicationEvent::SET_COVER) {
        root->setCover(notification.getBody().toBool());
    } else if (name == events::MainMenuEvent::SHOW_CONTENTS) {
        // The body is the index of the tapped word as MainMenu sends it, counted from 0: word3
        // leads to goContent(3).
        root->goContent(notification.getBody().toUint());
    } else if (name == events::ContentContainerEvent::GO_HOME) {
        root->goHomeHandler();
    }
}

void VerbalooAppMediator::sendNotificationHandler(const events::DataContainEvent& event)
{
    sendNotification(event.type(), event.data());
}

}  // namespace app::view::main
