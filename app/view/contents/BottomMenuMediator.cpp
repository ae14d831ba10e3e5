/*
 * Links the bar's event to the notification of the same name, in both directions. A choice on the
 * bar goes out as a notification, and a notification of that name, whoever sent it, sets the bar's
 * mark.
 */
#include "app/view/contents/BottomMenuMediator.h"

#include "app/events/BottomMenuEvent.h"
#include "app/view/contents/BottomMenu.h"

namespace app::view::contents {

BottomMenuMediator::BottomMenuMediator(const std::shared_ptr<BottomMenu>& view) : Mediator(NAME, view) {}

std::shared_ptr<BottomMenu> BottomMenuMediator::view() const
{
    return std::dynamic_pointer_cast<BottomMenu>(getViewComponent());
}

void BottomMenuMediator::onRegister()
{
    if (auto bar = view()) {
        bar->addEventListener(events::BottomMenuEvent::CONTENT_CHANGE,
                              platform::core::Function::of(this, &BottomMenuMediator::sendNotificationHandler));
    }
}

std::vector<std::string> BottomMenuMediator::listNotificationInterests() const
{
    return {events::BottomMenuEvent::CONTENT_CHANGE};
}

// The bar's own change can come back here too; setIndex() then picks the frame already shown and
// sends nothing, so no loop arises.
void BottomMenuMediator::handleNotification(platform::mvc::INotification& notification)
{
    if (notification.getName() == events::BottomMenuEvent::CONTENT_CHANGE) {
        if (auto bar = view()) {
            bar->setIndex(notification.getBody().toUint());
        }
    }
}

void BottomMenuMediator::sendNotificationHandler(const events::DataContainEvent& event)
{
    sendNotification(event.type(), event.data());
}

}  // namespace app::view::contents
