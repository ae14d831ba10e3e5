#pragma once

#include "platform/display/Sprite.h"
#include "platform/media/SoundTransform.h"

#include <memory>
#include <vector>

namespace platform::display {
class DisplayObject;
class InteractiveObject;
class MovieClip;
}  // namespace platform::display
namespace platform::events {
class Event;
}
namespace platform::media {
class Sound;
}
namespace platform::tween {
class Tween;
class TweenGroup;
}  // namespace platform::tween
namespace runtime::media::sound {
class SoundLoader;
}

namespace app::view::menu {

// The first screen: 14 word buttons, drifting clouds, the speech bubble in the child's language, the dog and the
// pig, the info popup and the market button, with music while it is started. Built once by the root; its set-up
// completes ten frames after it is built.
class MainMenu final : public platform::display::Sprite {
public:
    MainMenu() = default;
    void onMade() override;

    // Music from its beginning with a fade-in, clouds on, animal sounds on.
    void start();
    // Music off with a fade-out, clouds held, animal sounds off.
    void stop();

    bool isSetUp() const { return m_setUp; }
    const std::shared_ptr<platform::display::MovieClip>& mainMV() const { return m_mainMV; }
    const std::shared_ptr<platform::display::MovieClip>& infoMV() const { return m_infoMV; }
    const std::shared_ptr<platform::display::Sprite>& coverInfo() const { return m_coverInfo; }
    const std::vector<std::shared_ptr<platform::display::DisplayObject>>& words() const { return m_words; }
    const std::shared_ptr<platform::tween::TweenGroup>& cloudTween() const { return m_cloudTween; }
    double infoStartY() const { return m_infoStartY; }

    // The maker's web page that the market button opens (a setting; only http and https are opened).
    static const std::string& marketURL();
    static void marketURL(const std::string& value);

private:
    void setUp();
    void startCloudDrift();
    void onWordClick(platform::events::Event& event);
    void onInfoClick(platform::events::Event& event);
    void onMarketClick(platform::events::Event& event);
    void onStageClick(platform::events::Event& event);
    void onShowEnd();
    void onHideEnd();
    void resetInfo();
    void stopInfoTween();
    void onDogComplete(platform::events::Event& event);
    void onPigComplete(platform::events::Event& event);

    std::shared_ptr<platform::display::MovieClip> m_mainMV;
    std::shared_ptr<platform::display::MovieClip> m_infoMV;
    std::shared_ptr<platform::display::Sprite> m_coverInfo;
    double m_infoStartY = 0;
    std::vector<std::shared_ptr<platform::display::DisplayObject>> m_words;
    std::vector<std::shared_ptr<platform::display::DisplayObject>> m_cloudLeft;
    std::vector<std::shared_ptr<platform::display::DisplayObject>> m_cloudRight;
    std::shared_ptr<platform::tween::TweenGroup> m_cloudTween;
    std::shared_ptr<platform::tween::TweenGroup> m_tweenGroup;
    std::shared_ptr<runtime::media::sound::SoundLoader> m_sound;
    std::shared_ptr<platform::media::Sound> m_infoShowSound;
    std::shared_ptr<platform::media::Sound> m_infoHideSound;
    platform::media::SoundTransform m_infoShowTransform;
    platform::media::SoundTransform m_infoHideTransform;
    std::shared_ptr<platform::media::Sound> m_pigSound;
    std::shared_ptr<platform::media::Sound> m_dogSound;
    std::shared_ptr<platform::media::Sound> m_btMainSound;
    bool m_setUp = false;
    bool m_started = false;
};

}  // namespace app::view::menu
