/*
 * Passes the word view's SET_COVER events on as notifications with the same type and data, so
 * receivers need no link to the view itself.
 */
#include "app/view/contents/WordContentMediator.h"

#include "app/events/ApplicationEvent.h"
#include "app/view/contents/WordContent.h"

namespace app::view::contents {

WordContentMediator::WordContentMediator(const std::shared_ptr<WordContent>& view) : Mediator(NAME, view) {}

std::shared_ptr<WordContent> WordContentMediator::view() const
{
    return std::dynamic_pointer_cast<WordContent>(getViewComponent());
}

void WordContentMediator::onRegister()
{
    // With a view component of another type, view() returns null and nothing is attached.
    if (auto player = view()) {
        player->addEventListener(events::ApplicationEvent::SET_COVER,
                                 platform::core::Function::of(this, &WordContentMediator::sendNotificationHandler));
    }
}

void WordContentMediator::sendNotificationHandler(const events::DataContainEvent& event)
{
    sendNotification(event.type(), event.data());
}

}  // namespace app::view::contents
