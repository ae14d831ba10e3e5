#pragma once

#include "platform/mvc/Facade.h"

#include <memory>

namespace app::events {
class DataContainEvent;
}

namespace app {

class ApplicationFacade;

namespace testing {
// Drops the facade with its mediators and proxies; the next getInstance() makes a new one.
void resetApplicationFacade();
}  // namespace testing

// The app's one notification hub. Its command table is registered once, when getInstance() first makes it;
// it holds every mediator and proxy until the app ends.
class ApplicationFacade final : public platform::mvc::Facade {
    struct Enforcer;

public:
    explicit ApplicationFacade(Enforcer);

    static std::shared_ptr<ApplicationFacade> getInstance();

    // Sends "ApplicationEvent.start_up" with the root as body.
    void startup(const std::shared_ptr<platform::core::Object>& root);

protected:
    void initializeController() override;
    // Sends a notification named by the event's type with its data as body.
    void sendNotificationHandler(const events::DataContainEvent& event);

private:
    friend void testing::resetApplicationFacade();
};

}  // namespace app
