#pragma once

#include "platform/display/Rectangle.h"
#include "platform/display/Sprite.h"

#include <memory>

namespace platform::display {
class MovieClip;
}
namespace platform::events {
class Event;
class MouseEvent;
}  // namespace platform::events
namespace platform::tween {
class Tween;
}
namespace app::view::components {
class ImageContainer;
}

namespace app::view::contents {

class BottomMenu;
class WordContent;

// The content screen: the word player (with the home button inside it) in a sliding layer, and the bottom bar,
// which never moves. A change of content while one is shown slides the new one in sideways over a snapshot of
// the old. Built once, hidden, by the app root; it owns the word player, the bar and one snapshot holder.
class ContentsContainer final : public platform::display::Sprite {
public:
    static constexpr double SlideSeconds = 0.8;

    ContentsContainer() = default;
    void onMade() override;

    // Shows content index (0-13), with the slide between contents when one is shown already. Throws
    // ArgumentError for any other index, changing nothing.
    void loadContent(unsigned index);

    const std::shared_ptr<platform::display::Sprite>& contents() const { return m_contents; }
    const std::shared_ptr<WordContent>& wordContent() const { return m_wordContent; }
    const std::shared_ptr<BottomMenu>& bottomMenu() const { return m_bottomMenu; }
    const std::shared_ptr<platform::display::MovieClip>& btHome() const { return m_btHome; }
    const std::shared_ptr<components::ImageContainer>& imageContainer() const { return m_imageContainer; }
    const platform::display::Rectangle& snapRect() const { return m_snapRect; }
    bool isSliding() const { return m_slide != nullptr; }

private:
    void slideFrom(int oldIndex, unsigned index);
    void onSlideEnd();
    void onContentStart(platform::events::Event& event);
    void onHome(platform::events::MouseEvent& event);

    std::shared_ptr<platform::display::Sprite> m_contents;  // `_contents`: the layer that slides
    std::shared_ptr<WordContent> m_wordContent;
    std::shared_ptr<platform::display::MovieClip> m_btHome;
    std::shared_ptr<BottomMenu> m_bottomMenu;
    platform::display::Rectangle m_snapRect{0, 0, 1024, 768};
    std::shared_ptr<components::ImageContainer> m_imageContainer;
    std::shared_ptr<platform::tween::Tween> m_slide;  // the running slide between contents
};

}  // namespace app::view::contents
