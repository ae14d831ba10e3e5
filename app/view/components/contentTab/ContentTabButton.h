#pragma once

#include "platform/display/Sprite.h"

#include <memory>
#include <string>

namespace platform::display {
class MovieClip;
}
namespace platform::events {
class MouseEvent;
}

namespace app::view::components::contentTab {

// One tab of the tab bar: its skin `MVTabButton` with the unselected look `btNormal` and the selected look
// `btSelected`, each holding one icon clip of the current content. Lives as long as its bar.
class ContentTabButton final : public platform::display::Sprite {
public:
    // `index` is the tab index 0-4; the button's tab number is index + 1.
    explicit ContentTabButton(unsigned index) : m_index(index + 1) {}
    void onMade() override;

    // The icon clip class (a linkage name) of the current content: replaces both icons, each showing the frame
    // of this tab's number.
    void iconSet(const std::string& value);
    // Shows the selected look (playing its animation from frame 2) or hides it.
    void selected(bool value);
    bool isSelected() const { return m_selected; }

    unsigned tabNumber() const { return m_index; }
    const std::shared_ptr<platform::display::MovieClip>& skin() const { return m_skin; }
    const std::shared_ptr<platform::display::MovieClip>& normalIcon() const { return m_normalIcon; }
    const std::shared_ptr<platform::display::MovieClip>& selectIcon() const { return m_selectIcon; }

private:
    void onClick(platform::events::MouseEvent& event);
    std::shared_ptr<platform::display::MovieClip> btNormal() const;
    std::shared_ptr<platform::display::MovieClip> btSelected() const;
    std::shared_ptr<platform::display::DisplayObjectContainer> normalHolder() const;
    std::shared_ptr<platform::display::DisplayObjectContainer> selectedHolder() const;

    std::shared_ptr<platform::display::MovieClip> m_skin;
    unsigned m_index = 1;  // `_index`: the tab number 1-5
    bool m_selected = false;
    std::shared_ptr<platform::display::MovieClip> m_normalIcon;
    std::shared_ptr<platform::display::MovieClip> m_selectIcon;
};

}  // namespace app::view::components::contentTab
