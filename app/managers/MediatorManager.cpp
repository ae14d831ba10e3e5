/*
 * Passes mediators on to the app's facade through one shared instance, made on the first it() call
 * and kept until the program ends.
 */
#include "app/managers/MediatorManager.h"

#include "app/ApplicationFacade.h"

namespace app::managers {

struct MediatorManager::Enforcer {};

MediatorManager::MediatorManager(Enforcer) {}

std::shared_ptr<MediatorManager> MediatorManager::it()
{
    static auto manager = platform::core::make<MediatorManager>(Enforcer{});
    return manager;
}

void MediatorManager::regist(const std::shared_ptr<platform::mvc::Mediator>& mediator)
{
    ApplicationFacade::getInstance()->registerMediator(mediator);
}

}  // namespace app::managers
