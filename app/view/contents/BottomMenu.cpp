/*
 * Lets the child choose a content by its button or by stepping with arrows, and uses the
 * background clip's current frame as the record of which one is on. A user's choice moves that
 * frame, sends CONTENT_CHANGE with the index counted from 0 and starts new music through the sound
 * proxy. A change from outside comes in through setIndex(), which moves the frame and does nothing
 * else.
 */
#include "app/view/contents/BottomMenu.h"

#include "app/ApplicationFacade.h"
#include "app/VerbalooApp.h"
#include "app/assets/Asset.h"
#include "app/events/BottomMenuEvent.h"
#include "app/managers/ButtonStateManager.h"
#include "app/managers/MediatorManager.h"
#include "app/model/ContentSoundProxy.h"
#include "app/view/contents/BottomMenuMediator.h"
#include "platform/display/MovieClip.h"
#include "platform/events/MouseEvent.h"
#include "platform/media/Sound.h"
#include "platform/movie/ApplicationDomain.h"

#include <algorithm>

namespace app::view::contents {

using platform::core::Function;
using platform::core::make;
using platform::display::InteractiveObject;
using platform::display::MovieClip;
using platform::events::MouseEvent;

namespace {

constexpr int ContentCount = 14;

}  // namespace

void BottomMenu::onMade()
{
    Sprite::onMade();
    const bool phone = VerbalooApp::WHO_DEVICE == "iphone";
    m_skin = platform::movie::ApplicationDomain::currentDomain()->createClip(phone ? "MVBottomMenu_phone"
                                                                                   : "MVBottomMenu");
    managers::MediatorManager::it()->regist(make<BottomMenuMediator>(self<BottomMenu>()));
    addChild(m_skin);
    m_arrowSound = assets::Asset::it().get("arrow0");
    for (const char* name : {"btLeft", "btRight"}) {
        auto arrow = skinClip(name);
        managers::ButtonStateManager::it()->registStateEvent(arrow);
        arrow->addEventListener(MouseEvent::CLICK, Function::of(this, &BottomMenu::onArrow));
    }
    for (int n = 1; n <= ContentCount; ++n) {
        // The skin has to hold btContent1 to btContent14 as interactive objects. They are stored
        // in that order because onContentButton() derives the frame from the position in the list.
        auto button = std::dynamic_pointer_cast<InteractiveObject>(m_skin->getChildByName("btContent" + std::to_string(n)));
        button->addEventListener(MouseEvent::CLICK, Function::of(this, &BottomMenu::onContentButton));
        m_contentButtonList.push_back(button);
    }
}

void BottomMenu::setIndex(unsigned index)
{
    // No event is sent from here, so a CONTENT_CHANGE notification that ends in this call doesn't
    // set off another one.
    background()->gotoAndStop(static_cast<int>(index) + 1);
}

std::shared_ptr<MovieClip> BottomMenu::background() const
{
    return skinClip("background");
}

void BottomMenu::onContentButton(MouseEvent& event)
{
    auto target = event.currentTarget();
    auto found = std::find_if(m_contentButtonList.begin(), m_contentButtonList.end(),
                              [&](const auto& button) { return button.get() == target.get(); });
    if (found == m_contentButtonList.end()) {
        return;
    }
    // The list position counts from 0 and frames from 1: btContent5 sits at position 4, gives
    // frame 5 and is sent as content index 4.
    const int frame = static_cast<int>(found - m_contentButtonList.begin()) + 1;
    // A press on the content already shown changes neither the content nor the music.
    if (frame == background()->currentFrame()) {
        return;
    }
    changeTo(frame);
    playContentSound();
}

void BottomMenu::onArrow(MouseEvent& event)
{
    playContentSound();
    const int shown = background()->currentFrame();
    const bool left = event.currentTarget().get() == skinClip("btLeft").get();
    int frame = 0;
    if (left) {
        // Wraps at both ends: left from frame 1 goes to 14, right from frame 14 goes to 1.
        frame = shown == 1 ? ContentCount : shown - 1;
    } else {
        frame = shown == ContentCount ? 1 : shown + 1;
    }
    changeTo(frame);
}

void BottomMenu::changeTo(int frame)
{
    // The frame moves before the event goes out, so a listener that reads the background already
    // sees the new content.
    background()->gotoAndStop(frame);
    dispatchEvent(make<events::BottomMenuEvent>(events::BottomMenuEvent::CONTENT_CHANGE, frame - 1));
}

void BottomMenu::playContentSound()
{
    // Without a registered proxy the content still changes, just with no new music.
    if (auto proxy = ApplicationFacade::getInstance()->retrieveProxy<model::ContentSoundProxy>(
            model::ContentSoundProxy::NAME)) {
        proxy->play();
    }
}

std::shared_ptr<MovieClip> BottomMenu::skinClip(const std::string& name) const
{
    return std::dynamic_pointer_cast<MovieClip>(m_skin->getChildByName(name));
}

}  // namespace app::view::contents
