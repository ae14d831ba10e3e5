#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace app::controller {

// Runs on "ApplicationEvent.start_up": registers the root's mediator, then the content music proxy.
class StartupCommand final : public platform::mvc::SimpleCommand {
public:
    void execute(platform::mvc::INotification& notification) override;
};

}  // namespace app::controller
