/*
 * Puts the content screen on the stage and checks how it changes from one content to another. A
 * change comes in through the hub, by announce(), or from a tap on the bottom bar; the screen then
 * loads the content, switches the music track and slides the new picture in beside a snapshot of
 * the old one. While it slides, a cover is asked for through SET_COVER, which the fixture gathers
 * in `covers`. The first content, and the first after going home, comes without slide or cover.
 */
#include "app/view/contents/ContentsContainer.h"

#include "tests/app/AppFixture.h"
#include "tests/support/EventRecorder.h"

#include "app/events/ApplicationEvent.h"
#include "app/events/BottomMenuEvent.h"
#include "app/events/ContentContainerEvent.h"
#include "app/model/ContentSoundProxy.h"
#include "app/view/components/ImageContainer.h"
#include "app/view/contents/BottomMenu.h"
#include "app/view/contents/WordContent.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"

#include <gtest/gtest.h>

using app::events::ApplicationEvent;
using app::events::BottomMenuEvent;
using app::events::ContentContainerEvent;
using app::view::contents::ContentsContainer;
using platform::core::make;

namespace {

class ContentsContainerTest : public app::testing::AppTest {
protected:
    // Called by each test and not from SetUp(), because the phone test has to set the window and
    // the device before the screen is made. The screen starts hidden, so that a test can see the
    // first content show it.
    void build()
    {
        proxy = make<app::model::ContentSoundProxy>();
        app::ApplicationFacade::getInstance()->registerProxy(proxy);
        screen = make<ContentsContainer>();
        screen->visible(false);
        stage->addChild(screen);
        screen->addEventListener(ApplicationEvent::SET_COVER,
                                 platform::core::Function::of("cover", [this](app::events::DataContainEvent& event) {
                                     covers.push_back(event.data().toBool());
                                 }));
        recorder->listen(screen, ContentContainerEvent::GO_HOME, "screen");
        recorder->listen(screen->bottomMenu(), BottomMenuEvent::CONTENT_CHANGE, "bar");
        stepFrames(2);
    }
    // As the root does on its way from the menu: through the hub, so that the bar marks the content too.
    void announce(unsigned index)
    {
        app::ApplicationFacade::getInstance()->sendNotification(BottomMenuEvent::CONTENT_CHANGE, index);
    }
    void tapBar(const std::string& name) { tapOn(screen->bottomMenu()->skin()->getChildByName(name)); }
    // Frames count from 1, so content 3 is marked by frame 4.
    int barFrame() { return screen->bottomMenu()->background()->currentFrame(); }

    std::shared_ptr<ContentsContainer> screen;
    std::shared_ptr<app::model::ContentSoundProxy> proxy;
    std::shared_ptr<support::EventRecorder> recorder = make<support::EventRecorder>();
    std::vector<bool> covers;
};

TEST_F(ContentsContainerTest, TheFirstContentComesWithoutASlideAndShowsTheScreen)
{
    build();
    EXPECT_DOUBLE_EQ(screen->bottomMenu()->y(), 768 - screen->bottomMenu()->height());
    EXPECT_EQ(screen->btHome()->parent(), screen->wordContent());
    EXPECT_DOUBLE_EQ(screen->btHome()->x(), 13.15);
    announce(3);
    EXPECT_TRUE(screen->visible());
    EXPECT_EQ(screen->wordContent()->index(), 3);
    EXPECT_EQ(barFrame(), 4);
    EXPECT_TRUE(covers.empty());
    // Without a slide there is no snapshot, so its holder is not on the display list.
    EXPECT_EQ(screen->imageContainer()->parent(), nullptr);
    EXPECT_DOUBLE_EQ(screen->contents()->x(), 0);
}

TEST_F(ContentsContainerTest, AChangeSlidesTheNewContentInFromTheSideOfItsIndex)
{
    struct Case {
        unsigned from;
        const char* tap;
        unsigned to;
        double contentsStart;
    };
    const Case cases[] = {
        {3, "btContent8", 7, 1024},   // a higher index comes in from the right
        {7, "btContent4", 3, -1024},  // a lower one from the left
        {13, "btRight", 0, -1024},    // the right arrow wraps to content 0, which is lower
        {0, "btLeft", 13, 1024},      // the left arrow wraps to 13
    };
    build();
    // The first content comes without a slide; with it out of the way, each tap below is a real
    // change.
    announce(cases[0].from);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tap);
        announce(c.from);
        // Only the third case has to change content here, from 3 to 13; in the others the content
        // is already on. The wait lets that slide end, and the lists are emptied after it so that
        // they hold only what the tap causes.
        stepSeconds(0.9);
        covers.clear();
        recorder->clear();
        const int track = proxy->index();
        tapBar(c.tap);
        EXPECT_EQ(screen->wordContent()->index(), static_cast<int>(c.to));
        EXPECT_EQ(barFrame(), static_cast<int>(c.to) + 1);
        EXPECT_EQ(recorder->types(), std::vector<std::string>{BottomMenuEvent::CONTENT_CHANGE});
        EXPECT_NE(proxy->index(), track);  // another content track
        EXPECT_DOUBLE_EQ(screen->contents()->x(), c.contentsStart);
        auto holder = screen->imageContainer();
        EXPECT_EQ(holder->parent(), screen->contents());
        // The holder lies inside the moving contents, so the two positions cancel out: with the
        // contents at 1024 the holder is at -1024.
        EXPECT_DOUBLE_EQ(holder->x() + screen->contents()->x(), 0);  // the snapshot starts over the old picture
        EXPECT_EQ(covers, std::vector<bool>{true});
        // The bar stays in place while the contents move.
        EXPECT_DOUBLE_EQ(screen->bottomMenu()->x(), 0);
        stepSeconds(0.8);
        EXPECT_DOUBLE_EQ(screen->contents()->x(), 0);
        // The cover is asked for once at the start of the slide and taken away once at its end.
        EXPECT_EQ(covers, (std::vector<bool>{true, false}));
        EXPECT_EQ(holder->parent(), nullptr);
        EXPECT_EQ(holder->shownImage(), nullptr);
    }
}

TEST_F(ContentsContainerTest, TheButtonOfTheContentThatIsOnChangesNothing)
{
    build();
    announce(5);
    const int track = proxy->index();
    // The buttons' names count from 1, so btContent6 belongs to content 5.
    tapBar("btContent6");
    EXPECT_TRUE(recorder->types().empty());
    EXPECT_TRUE(covers.empty());
    EXPECT_EQ(proxy->index(), track);
    EXPECT_EQ(screen->wordContent()->index(), 5);
}

TEST_F(ContentsContainerTest, HomeForgetsTheContentSoTheNextOneComesWithoutASlide)
{
    build();
    announce(2);
    tapOn(screen->btHome());
    // An index of -1 means that no content is on, which makes the next one a first content.
    EXPECT_EQ(screen->wordContent()->index(), -1);
    EXPECT_EQ(recorder->types(), std::vector<std::string>{ContentContainerEvent::GO_HOME});
    // Hidden by hand, so that the next announcement is seen to show the screen again.
    screen->visible(false);
    announce(9);
    EXPECT_TRUE(screen->visible());
    EXPECT_TRUE(covers.empty());
    EXPECT_EQ(screen->wordContent()->index(), 9);
}

TEST_F(ContentsContainerTest, AnIndexOutsideTheContentsChangesNothing)
{
    build();
    announce(4);
    // The contents run from 0 to 13, so 14 is the first index outside. The call throws before a
    // cover, a snapshot or the index has changed.
    EXPECT_THROW(screen->loadContent(14), platform::core::ArgumentError);
    EXPECT_TRUE(covers.empty());
    EXPECT_EQ(screen->imageContainer()->parent(), nullptr);
    EXPECT_EQ(screen->wordContent()->index(), 4);
}

TEST_F(ContentsContainerTest, ThePhoneLayoutSlidesOverTheWholeWindow)
{
    stage->scaleMode("noScale");
    stage->resizeTo(1200, 768);
    stage->fullScreenSize(1200, 768);
    app::VerbalooApp::WHO_DEVICE = "iphone";
    build();
    // The window shows 64 more than the 1024 wide scene on either side: from -64, 1024 + 2 * 64 =
    // 1152 wide.
    EXPECT_EQ(screen->snapRect(), (platform::display::Rectangle{-64, 0, 1152, 768}));
    EXPECT_DOUBLE_EQ(screen->btHome()->x(), -37);
    EXPECT_EQ(screen->bottomMenu()->skin()->timeline()->symbolName, "MVBottomMenu_phone");
    announce(1);
    stepSeconds(0.9);
    tapBar("btRight");
    EXPECT_DOUBLE_EQ(screen->contents()->x(), 1152);
    // The contents start at 1152, so the holder lies at -64 on the stage, the left edge of the
    // snapped area.
    EXPECT_DOUBLE_EQ(screen->imageContainer()->x(), -64 - 1152);
    EXPECT_EQ(screen->imageContainer()->shownImage()->bitmapData()->width(), 1152);
}

}  // namespace
