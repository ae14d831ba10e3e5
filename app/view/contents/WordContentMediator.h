#pragma once

#include "platform/mvc/Mediator.h"

#include <memory>

namespace app::events {
class DataContainEvent;
}

namespace app::view::contents {

class WordContent;

// The word player's mediator: sends its cover requests around the tab slides on to the hub. Lists no
// notifications.
class WordContentMediator final : public platform::mvc::Mediator {
public:
    static inline const std::string NAME = "WordContentMediator";

    explicit WordContentMediator(const std::shared_ptr<WordContent>& view);
    void onRegister() override;
    std::shared_ptr<WordContent> view() const;

private:
    void sendNotificationHandler(const events::DataContainEvent& event);
};

}  // namespace app::view::contents
