#pragma once

#include "platform/mvc/Mediator.h"

#include <memory>

namespace app::events {
class DataContainEvent;
}

namespace app::view::contents {

class ContentsContainer;

// The content screen's mediator: forwards the home button and the cover requests, and loads the content of every
// "BottomMenuEvent.content_change".
class ContentsContainerMediator final : public platform::mvc::Mediator {
public:
    static inline const std::string NAME = "ContentsContainerMediator";

    explicit ContentsContainerMediator(const std::shared_ptr<ContentsContainer>& view);
    void onRegister() override;
    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(platform::mvc::INotification& notification) override;
    std::shared_ptr<ContentsContainer> view() const;

private:
    void sendNotificationHandler(const events::DataContainEvent& event);
};

}  // namespace app::view::contents
