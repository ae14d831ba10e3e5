/*
 * Runs the whole app up to its menu and checks that menu from outside: what it shows for a
 * language and a window size, how the popup and the market button answer taps, and how clouds and
 * music follow start() and stop(). The tests take their menu from readyMenu(), except the content
 * music test, which works on the proxy alone. Children are found by name through part(), so the
 * tests depend on the names in the artwork. Waits are counted in frames, and a second app in one
 * test needs restart() first.
 */
#include "app/view/menu/MainMenu.h"

#include "app/model/ContentSoundProxy.h"
#include "app/view/contents/ContentsContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/tween/TweenGroup.h"
#include "tests/app/AppFixture.h"

using app::view::menu::MainMenu;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;

namespace {

class MainMenuTest : public app::testing::AppTest {
protected:
    MainMenuTest() : AppTest(Setup::WholeApp) {}

    // The menu is set up only after the intro and some frames more, hence the ten steps. The check
    // is an EXPECT, so a menu that is not ready is reported here while the test goes on.
    std::shared_ptr<MainMenu> readyMenu(int width = 1024, int height = 768, const std::string& language = "ko")
    {
        startApp(width, height, language);
        runIntro();
        stepFrames(10);
        auto menu = root().mainMenu();
        EXPECT_TRUE(menu->isSetUp());
        return menu;
    }

    // The parent must be a container, since the result of the cast is used directly. Nested calls
    // walk down the display tree one name at a time.
    std::shared_ptr<DisplayObject> part(const std::shared_ptr<DisplayObject>& parent, const std::string& name)
    {
        return std::dynamic_pointer_cast<DisplayObjectContainer>(parent)->getChildByName(name);
    }
};

}  // namespace

TEST_F(MainMenuTest, LanguageChoosesTheBubbleAndTheInfoText)
{
    struct Case {
        const char* language;
        bool korean;
    };
    // The language is given at the start of the app, so each case needs a fresh one. Japanese
    // takes the same side as English: the English bubble and frame 2 of the text.
    for (const Case& c : {Case{"ko", true}, Case{"en", false}, Case{"ja", false}}) {
        SCOPED_TRACE(c.language);
        restart();
        auto menu = readyMenu(1024, 768, c.language);
        EXPECT_EQ(part(menu->mainMV(), "koBubble")->visible(), c.korean);
        EXPECT_EQ(part(menu->mainMV(), "enBubble")->visible(), !c.korean);
        auto text = std::dynamic_pointer_cast<platform::display::MovieClip>(
            part(part(part(part(menu->infoMV(), "info"), "infoPop"), "pop"), "mc"));
        EXPECT_EQ(text->currentFrame(), c.korean ? 1 : 2);
    }
}

TEST_F(MainMenuTest, ButtonsArePlacedByLayout)
{
    auto menu = readyMenu(1920, 1080);
    // The wide window moves both buttons 50 outwards: btInfo from 6 to -44, btMarket from 935 to
    // 985.
    EXPECT_EQ(part(menu->mainMV(), "btInfo")->x(), -44);
    EXPECT_EQ(part(menu->mainMV(), "btMarket")->x(), 985);
    restart();
    menu = readyMenu(1024, 768);
    EXPECT_EQ(part(menu->mainMV(), "btInfo")->x(), 6);
    EXPECT_EQ(part(menu->mainMV(), "btMarket")->x(), 935);
}

TEST_F(MainMenuTest, InfoPopupArrivesCentredSwallowsTapsAndClosesOnTheNextTap)
{
    auto menu = readyMenu();
    auto popup = menu->infoMV();
    EXPECT_NEAR(popup->y(), menu->infoStartY(), 1e-9);
    // At rest the popup is hidden above the window: its own height and 50 more over the top edge.
    EXPECT_NEAR(menu->infoStartY(), -popup->height() - 50, 1e-9);
    tapOn(part(menu->mainMV(), "btInfo"));
    EXPECT_TRUE(menu->coverInfo()->visible());
    // The tap centres the popup sideways at once; only y travels, which is why y is checked after
    // the waits.
    EXPECT_NEAR(popup->x(), (1024 - popup->width()) / 2, 1e-9);
    // A tap during the arrival neither closes it nor reaches the words beneath the cover.
    stepFrames(5);
    tap(512, 700);
    stepFrames(30);
    EXPECT_NEAR(popup->y(), (768 - popup->height()) / 2, 1e-6);
    EXPECT_TRUE(menu->coverInfo()->visible());
    EXPECT_NEAR(menu->coverInfo()->alpha(), 1, 1e-9);
    EXPECT_FALSE(root().contentContainer()->visible());
    tap(20, 20);
    stepFrames(20);
    EXPECT_NEAR(popup->y(), menu->infoStartY(), 1e-6);
    EXPECT_FALSE(menu->coverInfo()->visible());
    EXPECT_EQ(trace.errorCount(), 0);
}

TEST_F(MainMenuTest, MarketOpensOnlyWebAddresses)
{
    auto menu = readyMenu();
    struct Case {
        const char* url;
        bool opened;
    };
    const Case cases[] = {{"https://quillvane.kr/apps", true}, {"http://quillvane.kr/", true},
                          {"file:///etc/passwd", false}, {"javascript:alert(1)", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // Emptied for each case, so that the size afterwards is the number of addresses this one
        // tap opened.
        openedUrls.clear();
        MainMenu::marketURL(c.url);
        tapOn(part(menu->mainMV(), "btMarket"));
        EXPECT_EQ(openedUrls.size(), c.opened ? 1u : 0u);
    }
    // The address is static and outlives this menu, so a web address is left in it and not the
    // last refused one.
    MainMenu::marketURL("https://quillvane.kr/");
    trace.clear();
}

TEST_F(MainMenuTest, CloudsSwingEndlesslyAndHoldWhileStopped)
{
    auto menu = readyMenu();
    auto cloud = part(part(menu->mainMV(), "background"), "cloudLeft0");
    double start = cloud->x();
    EXPECT_TRUE(cloud->cacheAsBitmap());
    stepFrames(48);  // 2 s out
    EXPECT_NEAR(cloud->x(), start + 80, 1);
    menu->stop();
    double held = cloud->x();
    stepFrames(30);
    EXPECT_EQ(cloud->x(), held);
    // Starting again goes on from where the cloud was held: 48 frames out and 48 back add up to
    // the starting place, however long the stop lasted.
    menu->start();
    stepFrames(48);
    EXPECT_NEAR(cloud->x(), start, 5);
}

TEST_F(MainMenuTest, ContentMusicChangesTrackOnEveryPlay)
{
    startApp();
    auto proxy = app::ApplicationFacade::getInstance()->retrieveProxy<app::model::ContentSoundProxy>(
        app::model::ContentSoundProxy::NAME);
    ASSERT_TRUE(proxy);
    proxy->pause();  // nothing playing: nothing happens
    for (int i = 0; i < 20; ++i) {
        // Each play is compared only with the one just before it, so a track may come again later.
        int before = proxy->index();
        proxy->play();
        EXPECT_NE(proxy->index(), before);
    }
    proxy->pause();
    stepFrames(60);
    EXPECT_EQ(trace.errorCount(), 0);
}

TEST_F(MainMenuTest, MenuMusicPlaysWhileStartedAndFadesOutWhenStopped)
{
    auto menu = readyMenu();
    stepFrames(2);
    // The mixer counts the channels of the whole app, so the test compares with its own earlier
    // count and not with a fixed number.
    int playing = platform::media::SoundMixer::activeChannels();
    EXPECT_GE(playing, 1);
    menu->stop();
    stepFrames(48);  // the 1.5 s fade-out, then the channel stops
    EXPECT_LT(platform::media::SoundMixer::activeChannels(), playing);
    menu->start();
    stepFrames(2);
    EXPECT_EQ(platform::media::SoundMixer::activeChannels(), playing);
    EXPECT_EQ(trace.errorCount(), 0);
}
