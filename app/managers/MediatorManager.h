#pragma once

#include "platform/events/EventDispatcher.h"

#include <memory>

namespace platform::mvc {
class Mediator;
}

namespace app::managers {

// Where every screen registers its mediator: each view calls regist from its own constructor.
class MediatorManager final : public platform::events::EventDispatcher {
    struct Enforcer;

public:
    explicit MediatorManager(Enforcer);

    static std::shared_ptr<MediatorManager> it();

    // Registers the mediator with the app's facade.
    void regist(const std::shared_ptr<platform::mvc::Mediator>& mediator);
};

}  // namespace app::managers
