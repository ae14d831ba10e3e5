/*
 * Makes the single notification facade on first request and keeps it in a function-local static.
 * Three notification names lead to two commands, as playing and pausing the music share
 * ContentSoundCommand.
 */
#include "app/ApplicationFacade.h"

#include "app/controller/ContentSoundCommand.h"
#include "app/controller/StartupCommand.h"
#include "app/events/ApplicationEvent.h"
#include "app/events/ContentSoundEvent.h"

namespace app {

// Private and completed only here, so code elsewhere cannot build a second facade although the
// constructor is public for make().
struct ApplicationFacade::Enforcer {};

namespace {

std::shared_ptr<ApplicationFacade>& instance()
{
    static std::shared_ptr<ApplicationFacade> facade;
    return facade;
}

}  // namespace

ApplicationFacade::ApplicationFacade(Enforcer) {}

std::shared_ptr<ApplicationFacade> ApplicationFacade::getInstance()
{
    auto& facade = instance();
    if (!facade) {
        facade = platform::core::make<ApplicationFacade>(Enforcer{});
    }
    return facade;
}

void ApplicationFacade::startup(const std::shared_ptr<platform::core::Object>& root)
{
    sendNotification(events::ApplicationEvent::START_UP, root);
}

void ApplicationFacade::initializeController()
{
    Facade::initializeController();
    registerCommand<controller::StartupCommand>(events::ApplicationEvent::START_UP);
    registerCommand<controller::ContentSoundCommand>(events::ContentSoundEvent::BGM_PLAY);
    registerCommand<controller::ContentSoundCommand>(events::ContentSoundEvent::BGM_PAUSE);
}

void ApplicationFacade::sendNotificationHandler(const events::DataContainEvent& event)
{
    sendNotification(event.type(), event.data());
}

namespace testing {

void resetApplicationFacade()
{
    // Only this reference goes: a caller still holding the old pointer keeps the old facade alive
    // beside the new one.
    instance().reset();
}

}  // namespace testing

}  // namespace app
