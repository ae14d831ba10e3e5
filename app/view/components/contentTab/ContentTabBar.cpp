/*
 * Builds a column of tab buttons and keeps the selection consistent across them. A button reports
 * a click with its tab number, counted from 1; the bar turns that into an index counted from 0,
 * switches the looks of the buttons and sends an event of the same type carrying the index.
 */
#include "app/view/components/contentTab/ContentTabBar.h"

#include "app/assets/Asset.h"
#include "app/events/TabButtonEvent.h"
#include "app/view/components/contentTab/ContentTabButton.h"
#include "platform/media/Sound.h"

namespace app::view::components::contentTab {

using platform::core::Function;

ContentTabBar::ContentTabBar()
{
    setStyle("verticalGap", 6);
}

void ContentTabBar::createChildren()
{
    VBox::createChildren();
    for (int i = 0; i < m_len; ++i) {
        auto tab = platform::core::make<ContentTabButton>(static_cast<unsigned>(i));
        tab->addEventListener(events::TabButtonEvent::TAB_SELECTED, Function::of(this, &ContentTabBar::onTabSelected));
        m_list.push_back(tab);
        addChild(tab);
    }
}

void ContentTabBar::iconSet(const std::string& value)
{
    for (const auto& tab : m_list) {
        tab->selected(false);
    }
    for (const auto& tab : m_list) {
        tab->iconSet(value);
    }
    // Tab 0 is selected directly, without an event, so listeners don't hear of this reset.
    m_selectedIndex = 0;
    if (!m_list.empty()) {
        m_list.front()->selected(true);
    }
    m_tabSound = assets::Asset::it().get("btTab");
}

void ContentTabBar::onTabSelected(events::TabButtonEvent& event)
{
    // Saved before the loop overwrites it. With index 0 on, a click carrying targetIndex 3 gives
    // target 2 and leaves 0 here.
    m_beforeSelectedIndex = m_selectedIndex;
    const int target = event.data().get("targetIndex").toInt() - 1;
    for (int i = 0; i < static_cast<int>(m_list.size()); ++i) {
        if (i == target) {
            m_selectedIndex = target;
            m_list[static_cast<std::size_t>(i)]->selected(true);
        } else {
            m_list[static_cast<std::size_t>(i)]->selected(false);
        }
    }
    dispatchEvent(platform::core::make<events::TabButtonEvent>(events::TabButtonEvent::TAB_SELECTED, target));
}

}  // namespace app::view::components::contentTab
