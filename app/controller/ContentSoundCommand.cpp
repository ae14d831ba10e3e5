/*
 * Turns the music notifications into calls on the content music proxy, looked up by name for each
 * notification.
 */
#include "app/controller/ContentSoundCommand.h"

#include "app/events/ContentSoundEvent.h"
#include "app/model/ContentSoundProxy.h"
#include "platform/mvc/Facade.h"

namespace app::controller {

void ContentSoundCommand::execute(platform::mvc::INotification& notification)
{
    auto proxy = facade()->retrieveProxy<model::ContentSoundProxy>(model::ContentSoundProxy::NAME);
    if (!proxy) {
        return;
    }
    if (notification.getName() == events::ContentSoundEvent::BGM_PLAY) {
        proxy->play();
    } else if (notification.getName() == events::ContentSoundEvent::BGM_PAUSE) {
        // The track is ended, not held, so a later play starts a different one.
        proxy->pause();
    }
}

}  // namespace app::controller
