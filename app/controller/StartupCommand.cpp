/*
 * Sets up the hub for the root carried in the notification's body, and ignores notifications of
 * another name.
 */
#include "app/controller/StartupCommand.h"

#include "app/VerbalooApp.h"
#include "app/events/ApplicationEvent.h"
#include "app/model/ContentSoundProxy.h"
#include "platform/mvc/Facade.h"
#include "app/view/main/VerbalooAppMediator.h"

namespace app::controller {

void StartupCommand::execute(platform::mvc::INotification& notification)
{
    if (notification.getName() != events::ApplicationEvent::START_UP) {
        return;
    }
    auto hub = facade();
    auto root = notification.getBody().as<VerbalooApp>();
    hub->registerMediator(platform::core::make<view::main::VerbalooAppMediator>(root));
    // The proxy's constructor fetches its three tracks from Asset, so the art must be ready by
    // now.
    hub->registerProxy(platform::core::make<model::ContentSoundProxy>());
}

}  // namespace app::controller
