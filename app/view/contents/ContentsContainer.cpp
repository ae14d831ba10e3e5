/*
 * Changes the shown content and animates the change. loadContent() checks the index, takes a
 * snapshot of the old content if there is one, shifts the layer aside, lets a tween bring it back
 * to x 0 and then loads the new content into the word player. The end of the slide takes the
 * snapshot off and frees it. SET_COVER goes out with true when a slide starts and false when it
 * ends.
 */
#include "app/view/contents/ContentsContainer.h"

#include "app/VerbalooApp.h"
#include "app/events/ApplicationEvent.h"
#include "app/events/ContentContainerEvent.h"
#include "app/managers/ButtonStateManager.h"
#include "app/managers/MediatorManager.h"
#include "app/view/components/ImageContainer.h"
#include "app/view/contents/BottomMenu.h"
#include "app/view/contents/ContentsContainerMediator.h"
#include "app/view/contents/SlideRect.h"
#include "app/view/contents/WordContent.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/events/MouseEvent.h"
#include "platform/movie/ApplicationDomain.h"
#include "platform/tween/Tween.h"
#include "runtime/display/DisplayObjectConverter.h"

namespace app::view::contents {

using platform::core::Function;
using platform::core::make;
using platform::display::DisplayObject;
using platform::events::Event;

namespace {

constexpr double DesignHeight = 768;

}  // namespace

void ContentsContainer::onMade()
{
    Sprite::onMade();
    managers::MediatorManager::it()->regist(make<ContentsContainerMediator>(self<ContentsContainer>()));

    m_contents = make<platform::display::Sprite>();
    addChild(m_contents);

    m_wordContent = make<WordContent>();
    m_wordContent->addEventListener(events::ContentContainerEvent::CONTENT_START,
                                    Function::of(this, &ContentsContainer::onContentStart));
    m_contents->addChild(m_wordContent);

    m_btHome = platform::movie::ApplicationDomain::currentDomain()->createClip("MVBtHome");
    const bool phone = VerbalooApp::WHO_DEVICE == "iphone";
    m_btHome->x(phone ? -37 : 13.15);
    m_btHome->y(13.7);
    managers::ButtonStateManager::it()->registStateEvent(m_btHome);
    m_btHome->addEventListener(platform::events::MouseEvent::CLICK, Function::of(this, &ContentsContainer::onHome));
    // As a child of the word player, the home button moves along with the sliding layer.
    m_wordContent->addChild(m_btHome);

    m_bottomMenu = make<BottomMenu>();
    // Sets the bar's lower edge at 768: a bar 100 high would get y 668.
    m_bottomMenu->y(DesignHeight - m_bottomMenu->height());
    addChild(m_bottomMenu);

    m_snapRect = slideRect();
    m_imageContainer = make<components::ImageContainer>();
}

void ContentsContainer::loadContent(unsigned index)
{
    // Runs before anything else, so a bad index throws before a snapshot is taken or a cover
    // requested.
    WordContent::checkContentIndex(index);
    const int oldIndex = m_wordContent->index();
    // A negative index, as onHome() sets it, means there is no old content to slide away.
    if (oldIndex >= 0) {
        slideFrom(oldIndex, index);
    }
    // Has to follow slideFrom(), whose snapshot must still show the old content.
    m_wordContent->loadContent(index);
}

void ContentsContainer::slideFrom(int oldIndex, unsigned index)
{
    m_imageContainer->image(runtime::display::DisplayObjectConverter::createBitmapByBounds(self<ContentsContainer>(),
                                                                                            m_snapRect));
    m_contents->addChild(m_imageContainer);
    // With a rectangle at x 0 and 1024 wide, a higher index puts the snapshot at -1024 inside a
    // layer at 1024. The old picture thus starts at 0 on the screen while the new content waits at
    // 1024 and comes in from the right. A lower index mirrors this.
    if (oldIndex < static_cast<int>(index)) {
        m_imageContainer->x(m_snapRect.x - m_snapRect.width);
        m_contents->x(m_snapRect.width);
    } else {
        m_imageContainer->x(m_snapRect.x + m_snapRect.width);
        m_contents->x(-m_snapRect.width);
    }
    dispatchEvent(make<events::ApplicationEvent>(events::ApplicationEvent::SET_COVER, true));
    // The tween's callback holds the screen weakly, so a running slide doesn't keep it alive.
    std::weak_ptr<ContentsContainer> weak = self<ContentsContainer>();
    m_slide = platform::tween::Tween::to(m_contents, {platform::tween::prop(&DisplayObject::x, &DisplayObject::x, 0)},
                                         {.duration = SlideSeconds, .ease = platform::tween::Ease::CircOut,
                                          .onComplete = [weak] {
                                              if (auto screen = weak.lock()) {
                                                  screen->onSlideEnd();
                                              }
                                          }});
}

void ContentsContainer::onSlideEnd()
{
    // Cleared before the event, so listeners to SET_COVER already find isSliding() false.
    m_slide.reset();
    dispatchEvent(make<events::ApplicationEvent>(events::ApplicationEvent::SET_COVER, false));
    if (m_imageContainer->parent() == m_contents) {
        m_contents->removeChild(m_imageContainer);
    }
    m_imageContainer->dispose();
}

void ContentsContainer::onContentStart(Event& /*event*/)
{
    visible(true);
}

void ContentsContainer::onHome(platform::events::MouseEvent& /*event*/)
{
    m_wordContent->index(-1);
    dispatchEvent(make<events::ContentContainerEvent>(events::ContentContainerEvent::GO_HOME));
}

}  // namespace app::view::contents
