// The app's end-to-end road, in process: the real host object and root on the headless host with the generated
// art, driven by touches on the objects the child would touch, with the app's state checked at every step.
#include "tests/app/AppFixture.h"

#include "app/AppStart.h"
#include "app/Quillvane.h"
#include "app/events/GuideControllerEvent.h"
#include "app/view/components/ImageContainer.h"
#include "app/view/components/contentTab/ContentTabBar.h"
#include "app/view/components/contentTab/ContentTabButton.h"
#include "app/view/contents/BottomMenu.h"
#include "app/view/contents/ContentsContainer.h"
#include "app/view/contents/GuideController.h"
#include "app/view/contents/WordContent.h"
#include "app/view/menu/MainMenu.h"
#include "platform/host/HeadlessHost.h"

#include <gtest/gtest.h>

namespace {

using app::VerbalooApp;
using app::view::contents::WordContent;
using platform::display::DisplayObject;
using platform::display::MovieClip;

class RoadTest : public runtime::testing::RuntimeTest, public ::testing::WithParamInterface<int> {
protected:
    RoadTest()
    {
        app::testing::AppTest::resetApp();
        platform::movie::testing::resetApplicationDomains();
        const char* binary = std::getenv("QV_BINARY_DIR");
        const std::string art = binary ? std::string(binary) + "/art" : std::string("art");
        const char* argv[] = {"quillvane", "--headless", "--art", art.c_str()};
        auto line = platform::host::CommandLine::parse(4, argv);
        host = std::make_unique<platform::host::HeadlessHost>(line, app::hostOptions(4, argv));
        host->start();
    }
    ~RoadTest() override
    {
        host.reset();
        app::testing::AppTest::resetApp();
        platform::movie::testing::resetApplicationDomains();
    }

    platform::display::Stage& stage() { return *host->stage(); }
    std::string state() { return app::describeState(stage()); }
    std::shared_ptr<VerbalooApp> root()
    {
        auto quillvane = std::dynamic_pointer_cast<app::Quillvane>(stage().getChildAt(0));
        return quillvane ? quillvane->game() : nullptr;
    }
    std::shared_ptr<app::view::contents::ContentsContainer> screen() { return root()->contentContainer(); }
    std::shared_ptr<WordContent> player() { return screen()->wordContent(); }
    bool covered() { return !root()->mouseChildren(); }

    void run(int frames) { host->run(frames); }
    // Runs until the condition holds, at most `frames` frames; false if it never did.
    template <class F>
    bool runUntil(F condition, int frames = 600)
    {
        for (int i = 0; i < frames && !condition(); ++i) {
            run(1);
        }
        return condition();
    }
    void tapOn(const std::shared_ptr<DisplayObject>& object)
    {
        auto bounds = object->getBounds(host->stage());
        const double x = bounds.x + bounds.width / 2;
        const double y = bounds.y + bounds.height / 2;
        stage().touchDown(x, y);
        run(1);
        stage().touchUp(x, y);
        run(1);
    }
    void traceActiveGuide()
    {
        auto gesture = player()->guideController();
        auto guide = gesture->guide();
        auto at = [&](std::size_t i) { return guide->localToGlobal(gesture->points()[i]); };
        stage().touchDown(at(0).x, at(0).y);
        ASSERT_TRUE(gesture->isTracing());
        for (std::size_t i = 1; i < 100; i += 2) {
            stage().touchMove(at(i).x, at(i).y);
            run(1);
        }
        stage().touchMove(at(99).x, at(99).y);
        EXPECT_EQ(guide->currentFrame(), 100);
        stage().touchUp(at(99).x, at(99).y);
        EXPECT_GT(guide->currentFrame(), 100);  // the success animation runs
    }
    std::shared_ptr<DisplayObject> sceneChild(const std::string& name)
    {
        return player()->subContent()->getChildByName(name);
    }

    std::unique_ptr<platform::host::HeadlessHost> host;
};

TEST_P(RoadTest, IntroWordTraceCompletionRestartTabArrowBarAndHome)
{
    const int k = GetParam();
    EXPECT_EQ(state(), "intro");
    ASSERT_TRUE(runUntil([&] { return root() && root()->mainMenu() != nullptr; }, 200));
    run(15);  // the menu's set-up
    EXPECT_EQ(state(), "menu");

    // A word of the menu slides its content in.
    auto menu = root()->mainMenu();
    auto word = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(menu->getChildAt(0))
                    ->getChildByName("word" + std::to_string(k));
    tapOn(word);
    const std::string scene0 = "content " + std::to_string(k) + " scene 0 stroke 0";
    EXPECT_EQ(state(), scene0 + " covered");
    EXPECT_TRUE(screen()->visible());
    EXPECT_TRUE(covered());
    EXPECT_EQ(player()->index(), k);
    EXPECT_EQ(screen()->bottomMenu()->background()->currentFrame(), k + 1);
    ASSERT_TRUE(runUntil([&] { return !covered(); }, 40));
    EXPECT_EQ(menu->parent(), nullptr);
    EXPECT_DOUBLE_EQ(screen()->x(), 0);
    EXPECT_EQ(state(), scene0);

    // Every stroke of scene 0, closed ones included.
    const auto strokes = player()->guideList().size();
    for (std::size_t s = 0; s < strokes; ++s) {
        SCOPED_TRACE("stroke " + std::to_string(s));
        ASSERT_TRUE(runUntil([&] {
            auto guide = player()->guideController()->guide();
            return player()->guideIndex() == s && guide && guide->visible() && guide->currentFrame() == 1 &&
                   player()->currentMv()->mouseChildren();
        }));
        traceActiveGuide();
        EXPECT_FALSE(player()->currentMv()->mouseChildren());
        if (s + 1 < strokes) {
            ASSERT_TRUE(runUntil([&] { return player()->guideIndex() == s + 1; }));
            EXPECT_TRUE(sceneChild("mvStart" + std::to_string(s + 1))->visible());
        }
    }

    // The completion: picture, the word's fade-in, the narrations, then the restart 5 s after it began.
    ASSERT_TRUE(runUntil([&] { return sceneChild("mvComplete")->visible(); }));
    ASSERT_NE(player()->refreshAlarm(), nullptr);
    EXPECT_EQ(state(),
              "content " + std::to_string(k) + " scene 0 stroke " + std::to_string(strokes - 1) + " completed");
    EXPECT_TRUE(sceneChild("word")->visible());
    ASSERT_TRUE(runUntil([&] { return player()->fullSound() != nullptr; }, 20));
    ASSERT_TRUE(runUntil([&] { return player()->refreshAlarm() == nullptr; }, 130));
    EXPECT_FALSE(sceneChild("word")->visible());
    EXPECT_EQ(player()->guideIndex(), 0u);
    EXPECT_EQ(state(), scene0);
    run(2);

    // A tab change slides to scene 1.
    tapOn(player()->tabBar()->tabs()[1]);
    EXPECT_TRUE(covered());
    EXPECT_EQ(player()->subIndex(), 1);
    ASSERT_TRUE(runUntil([&] { return !covered(); }, 40));

    // The next content by the arrow, another by the bar.
    tapOn(screen()->bottomMenu()->skin()->getChildByName("btRight"));
    EXPECT_EQ(player()->index(), (k + 1) % 14);
    EXPECT_TRUE(covered());
    ASSERT_TRUE(runUntil([&] { return !covered(); }, 40));
    const int other = (k + 5) % 14;
    tapOn(screen()->bottomMenu()->skin()->getChildByName("btContent" + std::to_string(other + 1)));
    EXPECT_EQ(player()->index(), other);
    EXPECT_EQ(player()->subIndex(), 0);
    ASSERT_TRUE(runUntil([&] { return !covered(); }, 40));
    EXPECT_EQ(screen()->imageContainer()->parent(), nullptr);

    // Home: the menu slides back.
    tapOn(screen()->btHome());
    EXPECT_EQ(player()->index(), -1);
    EXPECT_EQ(menu->parent(), root());
    ASSERT_TRUE(runUntil([&] { return !covered(); }, 40));
    EXPECT_FALSE(screen()->visible());
    EXPECT_EQ(state(), "menu");
    run(10);
    EXPECT_EQ(trace.errorCount(), 0);
    EXPECT_EQ(platform::core::traceErrorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryContent, RoadTest, ::testing::Range(0, 14));

}  // namespace
