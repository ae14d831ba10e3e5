/*
 * Shows one tab in two looks, each with its own copy of the content's icon, and reports clicks. A
 * click doesn't change the button's look: it sends the tab number, and the button waits for its
 * owner to call selected(). The holders for the icons are looked up by name in the skin on each
 * use, so onMade() has to create the skin before the other methods run.
 */
#include "app/view/components/contentTab/ContentTabButton.h"

#include "app/events/TabButtonEvent.h"
#include "app/managers/ButtonStateManager.h"
#include "platform/display/MovieClip.h"
#include "platform/events/MouseEvent.h"
#include "platform/movie/ApplicationDomain.h"

namespace app::view::components::contentTab {

using platform::core::Function;
using platform::display::DisplayObjectContainer;
using platform::display::MovieClip;
using platform::events::MouseEvent;

void ContentTabButton::onMade()
{
    Sprite::onMade();
    m_skin = platform::movie::ApplicationDomain::currentDomain()->createClip("MVTabButton");
    addChild(m_skin);
    btSelected()->visible(false);
    managers::ButtonStateManager::it()->registStateEvent(btNormal());
    addEventListener(MouseEvent::CLICK, Function::of(this, &ContentTabButton::onClick));
}

void ContentTabButton::iconSet(const std::string& value)
{
    // Both icons are made together, so the first one's presence tells whether there is an old pair
    // to remove. Without this step the new icons would pile up on the old ones.
    if (m_normalIcon) {
        if (auto holder = normalHolder(); holder && m_normalIcon->parent() == holder) {
            holder->removeChild(m_normalIcon);
        }
        if (auto holder = selectedHolder(); holder && m_selectIcon && m_selectIcon->parent() == holder) {
            holder->removeChild(m_selectIcon);
        }
    }
    auto domain = platform::movie::ApplicationDomain::currentDomain();
    m_normalIcon = domain->createClip(value);
    m_selectIcon = domain->createClip(value);
    normalHolder()->addChild(m_normalIcon);
    selectedHolder()->addChild(m_selectIcon);
    // Frames count from 1 and so does m_index, so the number serves as the frame unchanged: tab
    // index 0 shows frame 1.
    m_normalIcon->gotoAndStop(static_cast<int>(m_index));
    m_selectIcon->gotoAndStop(static_cast<int>(m_index));
}

void ContentTabButton::selected(bool value)
{
    m_selected = value;
    auto look = btSelected();
    look->visible(value);
    if (value) {
        look->gotoAndPlay(2);
    } else {
        look->gotoAndStop(1);
    }
}

void ContentTabButton::onClick(MouseEvent& /*event*/)
{
    // m_selected follows the last selected() call, so a click on the tab already on sends nothing.
    if (m_selected) {
        return;
    }
    auto data = platform::core::Value::record({{"targetIndex", m_index}});
    dispatchEvent(platform::core::make<events::TabButtonEvent>(events::TabButtonEvent::TAB_SELECTED, data));
}

std::shared_ptr<MovieClip> ContentTabButton::btNormal() const
{
    return std::dynamic_pointer_cast<MovieClip>(m_skin->getChildByName("btNormal"));
}

std::shared_ptr<MovieClip> ContentTabButton::btSelected() const
{
    return std::dynamic_pointer_cast<MovieClip>(m_skin->getChildByName("btSelected"));
}

std::shared_ptr<DisplayObjectContainer> ContentTabButton::normalHolder() const
{
    return std::dynamic_pointer_cast<DisplayObjectContainer>(btNormal()->getChildByName("mvIconContainer"));
}

std::shared_ptr<DisplayObjectContainer> ContentTabButton::selectedHolder() const
{
    // This look nests the icon holder one level deeper, inside "container", than the normal look
    // does.
    auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(btSelected()->getChildByName("container"));
    return std::dynamic_pointer_cast<DisplayObjectContainer>(container->getChildByName("mvIconContainer"));
}

}  // namespace app::view::components::contentTab
