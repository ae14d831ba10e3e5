#pragma once

#include "components/containers/VBox.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::media {
class Sound;
}
namespace app::events {
class TabButtonEvent;
}

namespace app::view::components::contentTab {

class ContentTabButton;

// The column of five tabs at the right of the content screen, one per word scene of the current content: a
// vertical box (gap 6) of ContentTabButtons. Sends "TabButtonEvent.tab_selected" with the new tab index 0-4.
// Lives as long as the word player.
class ContentTabBar final : public ::components::containers::VBox {
public:
    ContentTabBar();

    // The content's icon clip class (a linkage name): deselects every tab, gives each the icons and selects tab 0.
    void iconSet(const std::string& value);
    int selectedIndex() const { return m_selectedIndex; }
    // The tab that was selected before the last selection by the child; -1 until the first.
    int beforeSelectedMvIndex() const { return m_beforeSelectedIndex; }

    const std::vector<std::shared_ptr<ContentTabButton>>& tabs() const { return m_list; }
    std::string className() const override { return "ContentTabBar"; }

protected:
    void createChildren() override;

private:
    void onTabSelected(events::TabButtonEvent& event);

    std::vector<std::shared_ptr<ContentTabButton>> m_list;  // `_list`, tab 0 first
    int m_selectedIndex = -1;
    int m_beforeSelectedIndex = -1;
    std::shared_ptr<platform::media::Sound> m_tabSound;  // `_tabSound`: fetched at every change of icons, never played
    int m_len = 5;  // `len`: the number of tabs
};

}  // namespace app::view::components::contentTab
