#pragma once

#include "platform/display/Rectangle.h"
#include "platform/display/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::display {
class MovieClip;
}
namespace platform::events {
class Event;
}
namespace platform::media {
class Sound;
}
namespace platform::tween {
class Tween;
}
namespace runtime::media::sound {
class SoundLoader;
}
namespace runtime::utils {
class Alarm;
}
namespace app::events {
class TabButtonEvent;
}
namespace app::view::components {
class ImageContainer;
}
namespace app::view::components::contentTab {
class ContentTabBar;
}

namespace app::view::contents {

class GuideController;

// The word player: shows the content clip of one letter and runs one word scene at a time: the scene's strokes
// in turn through the tracing gesture, the completion with the word's fade-in, the three narrations, and the
// restart 5 s after the completion began. Slides vertically between scenes over a snapshot. The content screen
// owns the one player; the player owns the gesture, the tab bar, the content clip and one snapshot holder.
class WordContent final : public platform::display::Sprite {
public:
    static constexpr int ContentCount = 14;
    static constexpr double RefreshDelayMs = 5000;

    WordContent() = default;
    void onMade() override;

    // The content shown (0-13); -1 when none.
    int index() const { return m_index; }
    void index(int value) { m_index = value; }

    // Shows content k (0-13) and starts its scene 0. Throws ArgumentError for any other k, changing nothing.
    void loadContent(unsigned k);
    // Throws the ArgumentError of loadContent when k names no content.
    static void checkContentIndex(unsigned k);

    const std::shared_ptr<platform::display::MovieClip>& currentMv() const { return m_currentMv; }
    const std::shared_ptr<platform::display::MovieClip>& subContent() const { return m_subContent; }
    const std::shared_ptr<components::contentTab::ContentTabBar>& tabBar() const { return m_tabBar; }
    const std::shared_ptr<GuideController>& guideController() const { return m_guideController; }
    const std::shared_ptr<components::ImageContainer>& subImageContainer() const { return m_subImageContainer; }
    const std::vector<std::shared_ptr<platform::display::MovieClip>>& guideList() const { return m_guideList; }
    unsigned guideIndex() const { return m_guideIndex; }
    int subIndex() const { return m_subIndex; }
    const std::shared_ptr<runtime::utils::Alarm>& refreshAlarm() const { return m_refreshAlarm; }
    const std::shared_ptr<runtime::media::sound::SoundLoader>& fullSound() const { return m_fullSound; }
    int soundIndex() const { return m_soundIndex; }
    const platform::display::Rectangle& snapRect() const { return m_snapRect; }

private:
    struct ContentPair {
        std::string content;
        std::string iconSet;
    };

    void startScene(int tab, bool restart = false);
    void slideScenes(int tab);
    void onTabSlideEnd();
    void hideSceneChildren();
    void setGuideMv();
    void nextScene();
    void fadeInMarker(const std::shared_ptr<platform::display::MovieClip>& marker,
                      std::vector<std::shared_ptr<platform::tween::Tween>>& tweens);
    void contentComplete();
    void playFullSound();
    void playNarration();
    void releaseFullSound();
    void refreshHandler();

    void onUserSuccess(platform::events::Event& event);
    void onObjMoveComplete(platform::events::Event& event);
    void onMovieComplete(platform::events::Event& event);
    void onGoNextScene(platform::events::Event& event);
    void onTabSelected(events::TabButtonEvent& event);
    void onFullSoundComplete(platform::events::Event& event);

    std::shared_ptr<platform::display::MovieClip> subChild(const std::string& name) const;
    bool isLastGuide() const { return m_guideIndex + 1 == m_guideList.size(); }

    std::vector<ContentPair> m_contentsList;  // `_contentsList`, by content
    std::shared_ptr<platform::display::MovieClip> m_currentMv;
    std::shared_ptr<platform::display::MovieClip> m_subContent;
    std::shared_ptr<components::contentTab::ContentTabBar> m_tabBar;
    std::shared_ptr<GuideController> m_guideController;
    std::shared_ptr<components::ImageContainer> m_subImageContainer;
    platform::display::Rectangle m_snapRect{0, 0, 1024, 768};
    bool m_initialized = false;
    int m_index = -1;
    int m_subIndex = 0;
    std::vector<std::shared_ptr<platform::display::MovieClip>> m_guideList;
    unsigned m_guideIndex = 0;
    std::shared_ptr<runtime::utils::Alarm> m_refreshAlarm;
    std::shared_ptr<platform::tween::Tween> m_tweenSubContent;
    std::shared_ptr<platform::tween::Tween> m_nextSceneTween;
    std::shared_ptr<platform::display::MovieClip> m_startCachClip;  // `startCachClip`
    std::shared_ptr<platform::display::MovieClip> m_endCachClip;    // `endCachClip`
    std::shared_ptr<platform::tween::Tween> m_tween;  // the word's fade-in
    std::vector<std::shared_ptr<platform::media::Sound>> m_fullSounds;
    std::shared_ptr<runtime::media::sound::SoundLoader> m_fullSound;
    int m_soundIndex = 0;
};

}  // namespace app::view::contents
