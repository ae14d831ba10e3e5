#pragma once

#include "platform/display/Sprite.h"

#include <memory>

namespace platform::events {
class Event;
}

namespace app {

class VerbalooApp;

// The host application object: a black background and the placed `container` that receives the app root,
// which it makes when it is added to the stage.
class Quillvane final : public platform::display::Sprite {
public:
    Quillvane() = default;
    void onMade() override;

    const std::shared_ptr<platform::display::Sprite>& container() const { return m_container; }
    const std::shared_ptr<VerbalooApp>& game() const { return m_game; }

private:
    void onAddedToStage(platform::events::Event& event);
    void drawBackground();
    void onResize(platform::events::Event& event);

    std::shared_ptr<platform::display::Sprite> m_container;
    std::shared_ptr<VerbalooApp> m_game;
};

}  // namespace app
