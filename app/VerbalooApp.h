#pragma once

#include "platform/display/Rectangle.h"
#include "platform/display/Sprite.h"
#include "platform/media/SoundTransform.h"

#include <memory>
#include <string>

namespace platform::display {
class MovieClip;
}
namespace platform::events {
class Event;
}

namespace app::view::menu {
class MainMenu;
}
namespace app::view::contents {
class ContentsContainer;
}

namespace app {

// The app root: starts the runtime services, fits the design to the screen (again whenever the stage changes
// size), plays the intro, then builds the main menu and the content screen once and slides between them. Lives as
// long as the app; the host makes one.
class VerbalooApp final : public platform::display::Sprite {
public:
    static inline std::string WHO_DEVICE;  // "iphone" or "ipad", set once at start-up
    static inline std::string LANGUAGE;    // the system's two-letter language code, set once at start-up
    static constexpr double BGM_VOLUME = 0.4;
    static constexpr double EFFECT_VOLUME = 0.4;
    static constexpr double PAGE_EFFECT_VOLUME = 0.4;
    static constexpr double INFOSHOW_VOLUME = 0.4;
    static constexpr double FORMAT_WIDTH = 1024;
    static constexpr double FORMAT_HEIGHT = 768;

    VerbalooApp() = default;
    void onMade() override;

    // The page slide from the main menu to content `index` (0-13), then the content's announcement.
    void goContent(unsigned index);
    // The main menu back beneath the content screen, then the page slide back to it.
    void goHomeHandler();
    // While the last value given is true, every child of the root ignores touches.
    void setCover(bool value);

    const std::shared_ptr<view::menu::MainMenu>& mainMenu() const { return m_mainMenu; }
    const std::shared_ptr<view::contents::ContentsContainer>& contentContainer() const { return m_contentContainer; }
    const std::shared_ptr<platform::display::MovieClip>& intro() const { return m_intro; }
    const platform::display::Rectangle& snapRect() const { return m_snapRect; }

private:
    void onAddedToStage(platform::events::Event& event);
    void startUp();
    void onStageResize(platform::events::Event& event);
    void onActivate(platform::events::Event& event);
    void onDeactivate(platform::events::Event& event);
    void onIntroComplete(platform::events::Event& event);
    void buildScreens();
    void startPageSlide(double fromX, double toX);
    void onPageSlideEnd();

    std::shared_ptr<view::menu::MainMenu> m_mainMenu;
    std::shared_ptr<view::contents::ContentsContainer> m_contentContainer;
    platform::display::Rectangle m_snapRect{0, 0, 1024, 768};
    platform::media::SoundTransform m_mainSoundTrans;
    std::shared_ptr<platform::display::MovieClip> m_intro;
};

// Joins its arguments' text forms with single blanks and writes the line to the debug output (and to the stage's
// log panel while that is on).
void log(const std::vector<platform::core::Value>& args);
template <class... Parts>
void log(const Parts&... parts)
{
    log(std::vector<platform::core::Value>{platform::core::Value(parts)...});
}

}  // namespace app
