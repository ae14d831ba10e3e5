#pragma once

#include "platform/mvc/Mediator.h"

#include <memory>

namespace app::events {
class DataContainEvent;
}

namespace app::view::menu {

class MainMenu;

// The main menu's mediator: forwards the word taps and restarts the menu when the child goes home.
class MainMenuMediator final : public platform::mvc::Mediator {
public:
    static inline const std::string NAME = "MainMenuMediator";

    explicit MainMenuMediator(const std::shared_ptr<MainMenu>& menu);

    void onRegister() override;
    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(platform::mvc::INotification& notification) override;

    std::shared_ptr<MainMenu> view() const;

private:
    void sendNotificationHandler(const events::DataContainEvent& event);
};

}  // namespace app::view::menu
