/*
 * Connects the content screen to the notification system. The screen's events go out as
 * notifications under their own names, while a content change, such as one chosen on the bottom
 * bar, comes in and ends in loadContent().
 */
#include "app/view/contents/ContentsContainerMediator.h"

#include "app/events/ApplicationEvent.h"
#include "app/events/BottomMenuEvent.h"
#include "app/events/ContentContainerEvent.h"
#include "app/view/contents/ContentsContainer.h"

namespace app::view::contents {

using platform::core::Function;

ContentsContainerMediator::ContentsContainerMediator(const std::shared_ptr<ContentsContainer>& view)
    : Mediator(NAME, view)
{
}

std::shared_ptr<ContentsContainer> ContentsContainerMediator::view() const
{
    return std::dynamic_pointer_cast<ContentsContainer>(getViewComponent());
}

void ContentsContainerMediator::onRegister()
{
    if (auto screen = view()) {
        // One handler serves both events because it passes on the type and data as they are;
        // GO_HOME and SET_COVER stay distinct by name.
        const auto forward = Function::of(this, &ContentsContainerMediator::sendNotificationHandler);
        screen->addEventListener(events::ContentContainerEvent::GO_HOME, forward);
        screen->addEventListener(events::ApplicationEvent::SET_COVER, forward);
    }
}

std::vector<std::string> ContentsContainerMediator::listNotificationInterests() const
{
    return {events::BottomMenuEvent::CONTENT_CHANGE};
}

void ContentsContainerMediator::handleNotification(platform::mvc::INotification& notification)
{
    if (notification.getName() == events::BottomMenuEvent::CONTENT_CHANGE) {
        if (auto screen = view()) {
            // loadContent() throws for an index outside 0-13, and the error passes through here to
            // the sender of the notification.
            screen->loadContent(notification.getBody().toUint());
        }
    }
}

void ContentsContainerMediator::sendNotificationHandler(const events::DataContainEvent& event)
{
    sendNotification(event.type(), event.data());
}

}  // namespace app::view::contents
