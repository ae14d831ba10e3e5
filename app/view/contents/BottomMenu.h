#pragma once

#include "platform/display/Sprite.h"

#include <memory>
#include <vector>

namespace platform::display {
class InteractiveObject;
class MovieClip;
}  // namespace platform::display
namespace platform::events {
class MouseEvent;
}
namespace platform::media {
class Sound;
}

namespace app::view::contents {

// The bottom bar: which of the 14 contents is on (the frame of its skin's `background`) and the 14 content
// buttons and two wrapping arrows that switch among them. Every change the child makes starts another content
// track. Lives as long as the content screen.
class BottomMenu final : public platform::display::Sprite {
public:
    BottomMenu() = default;
    void onMade() override;

    // The bar marks content index (0-13): `background` shows frame index + 1 and stops.
    void setIndex(unsigned index);

    const std::shared_ptr<platform::display::MovieClip>& skin() const { return m_skin; }
    std::shared_ptr<platform::display::MovieClip> background() const;
    const std::vector<std::shared_ptr<platform::display::InteractiveObject>>& contentButtonList() const
    {
        return m_contentButtonList;
    }

private:
    void onContentButton(platform::events::MouseEvent& event);
    void onArrow(platform::events::MouseEvent& event);
    void changeTo(int frame);
    void playContentSound();
    std::shared_ptr<platform::display::MovieClip> skinClip(const std::string& name) const;

    std::shared_ptr<platform::display::MovieClip> m_skin;  // `_skin`
    std::vector<std::shared_ptr<platform::display::InteractiveObject>> m_contentButtonList;
    std::shared_ptr<platform::media::Sound> m_arrowSound;  // "arrow0": fetched once, never played
};

}  // namespace app::view::contents
