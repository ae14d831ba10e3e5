#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace app::controller {

// Connects the two music notifications to the content music: "bgm_play" plays another track, "bgm_pause" ends it.
class ContentSoundCommand final : public platform::mvc::SimpleCommand {
public:
    void execute(platform::mvc::INotification& notification) override;
};

}  // namespace app::controller
