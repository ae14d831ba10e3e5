#pragma once

#include "platform/mvc/Mediator.h"

#include <memory>

namespace app::events {
class DataContainEvent;
}

namespace app::view::contents {

class BottomMenu;

// The bottom bar's mediator: forwards the child's content changes and marks every content change on the bar.
class BottomMenuMediator final : public platform::mvc::Mediator {
public:
    static inline const std::string NAME = "BottomMenuMediator";

    explicit BottomMenuMediator(const std::shared_ptr<BottomMenu>& view);
    void onRegister() override;
    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(platform::mvc::INotification& notification) override;
    std::shared_ptr<BottomMenu> view() const;

private:
    void sendNotificationHandler(const events::DataContainEvent& event);
};

}  // namespace app::view::contents
