#pragma once

#include "platform/mvc/Mediator.h"

#include <memory>

namespace app {
class VerbalooApp;
}
namespace app::events {
class DataContainEvent;
}

namespace app::view::main {

// The root's mediator: forwards the root's events as notifications and turns the cover, the word tap and the
// home button into calls on the root.
class VerbalooAppMediator final : public platform::mvc::Mediator {
public:
    static inline const std::string NAME = "ApplicationMediator";

    explicit VerbalooAppMediator(const std::shared_ptr<VerbalooApp>& root);

    void onRegister() override;
    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(platform::mvc::INotification& notification) override;

    std::shared_ptr<VerbalooApp> view() const;

private:
    void sendNotificationHandler(const events::DataContainEvent& event);
};

}  // namespace app::view::main
