/*
 * Carries word taps from the menu to the hub and brings the return home back to the menu. The
 * SHOW_CONTENTS event keeps its type and its word index on the way out, and GO_HOME comes in as a
 * call to start.
 */
#include "app/view/menu/MainMenuMediator.h"

#include "app/events/ContentContainerEvent.h"
#include "app/events/MainMenuEvent.h"
#include "app/view/menu/MainMenu.h"

namespace app::view::menu {

MainMenuMediator::MainMenuMediator(const std::shared_ptr<MainMenu>& menu) : Mediator(NAME, menu) {}

std::shared_ptr<MainMenu> MainMenuMediator::view() const
{
    return std::dynamic_pointer_cast<MainMenu>(getViewComponent());
}

void MainMenuMediator::onRegister()
{
    if (auto menu = view()) {
        menu->addEventListener(events::MainMenuEvent::SHOW_CONTENTS,
                               platform::core::Function::of(this, &MainMenuMediator::sendNotificationHandler));
    }
}

std::vector<std::string> MainMenuMediator::listNotificationInterests() const
{
    return {events::ContentContainerEvent::GO_HOME};
}

void MainMenuMediator::handleNotification(platform::mvc::INotification& notification)
{
    if (notification.getName() == events::ContentContainerEvent::GO_HOME) {
        if (auto menu = view()) {
            // Can arrive while the menu is already running or not yet set up: start then adds no
            // second listeners, or returns at once.
            menu->start();
        }
    }
}

void MainMenuMediator::sendNotificationHandler(const events::DataContainEvent& event)
{
    sendNotification(event.type(), event.data());
}

}  // namespace app::view::menu
