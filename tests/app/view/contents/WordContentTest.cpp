/*
 * Drives a word content on a test stage through loading, tab changes, stroke tracing, narration
 * and restart, and checks the display state at chosen moments. The fixture sends start and gesture
 * events into one recorder and keeps the payloads of the cover events in a separate list. A test
 * loads a content, follows the active stroke with traceActive, and lets stepUntil run frames until
 * the gesture reports progress. Timed steps then place it inside or past a fade, a slide, a sound
 * or the restart delay, so the order and length of those steps are part of what is tested.
 */
#include "app/view/contents/WordContent.h"

#include "tests/app/AppFixture.h"
#include "tests/support/EventRecorder.h"

#include "app/events/ApplicationEvent.h"
#include "app/events/ContentContainerEvent.h"
#include "app/events/GuideControllerEvent.h"
#include "app/view/components/ImageContainer.h"
#include "app/view/components/contentTab/ContentTabBar.h"
#include "app/view/components/contentTab/ContentTabButton.h"
#include "app/view/contents/GuideController.h"
#include "runtime/utils/Alarm.h"

#include <gtest/gtest.h>

#include <functional>

using app::events::ApplicationEvent;
using app::events::ContentContainerEvent;
using app::events::GuideControllerEvent;
using app::view::contents::WordContent;
using platform::core::make;
using platform::display::MovieClip;

namespace {

class WordContentTest : public app::testing::AppTest {
protected:
    void SetUp() override
    {
        player = make<WordContent>();
        stage->addChild(player);
        recorder->listen(player, ContentContainerEvent::CONTENT_START, "player");
        // The payload matters here, not just the event type: a slide pushes true when it starts
        // and false when it ends. One finished slide therefore leaves {true, false}, and an empty
        // list means that no slide began.
        player->addEventListener(ApplicationEvent::SET_COVER,
                                 platform::core::Function::of("cover", [this](app::events::DataContainEvent& event) {
                                     covers.push_back(event.data().toBool());
                                 }));
        // These listeners sit on the controller that exists now, so the tests rely on the player
        // keeping this one object through later loads and tab changes.
        for (const auto& type : {GuideControllerEvent::MOVIE_COMPLETE, GuideControllerEvent::GO_NEXT_SCENE}) {
            recorder->listen(player->guideController(), type, "gesture");
        }
        stepFrames(2);  // the tab bar's first validation
    }

    std::shared_ptr<MovieClip> scene(int tab) { return child(player->currentMv(), "content" + std::to_string(tab)); }
    // The lookup goes through the active scene, so after a tab change or a new load the same name
    // reaches the new scene's child.
    std::shared_ptr<platform::display::DisplayObject> sceneChild(const std::string& name)
    {
        return player->subContent()->getChildByName(name);
    }
    void traceActive()
    {
        // One frame passes before the guide and its points are read, so that a stroke which has
        // just started is on show when it is traced.
        stepFrames(1);
        traceGuide(*player->guideController()->guide(), player->guideController()->points());
    }
    // Steps until the gesture raised `type` (counted from the recorder's start), at most 600 frames.
    void stepUntil(const std::string& type, int count = 1)
    {
        // The log is checked before each step, so the caller sees the state of the frame that
        // raised the event. An event already in the log ends the wait at once; clear the recorder
        // or raise the count to wait for another.
        for (int i = 0; i < 600; ++i) {
            auto types = recorder->types();
            if (std::count(types.begin(), types.end(), type) >= count) {
                return;
            }
            stepFrames(1);
        }
        // A fatal failure leaves only this helper; the calling test goes on with its next
        // statement.
        FAIL() << "no " << type;
    }
    void tapTab(int tab) { tapOn(player->tabBar()->tabs()[static_cast<std::size_t>(tab)]); }

    std::shared_ptr<WordContent> player;
    std::shared_ptr<support::EventRecorder> recorder = make<support::EventRecorder>();
    std::vector<bool> covers;
};

TEST_F(WordContentTest, LoadingAContentStartsSceneZeroWithoutASlide)
{
    player->loadContent(3);
    EXPECT_EQ(player->getChildAt(0), player->currentMv());
    EXPECT_EQ(player->index(), 3);
    EXPECT_EQ(player->guideList().size(), 3u);
    EXPECT_EQ(player->tabBar()->selectedIndex(), 0);
    const auto& tabs = player->tabBar()->tabs();
    for (std::size_t t = 0; t < tabs.size(); ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(tabs[t]->isSelected(), t == 0);
        // Frames count from 1 and tabs from 0, so tab 0 shows frame 1 of its icons and tab 3 shows
        // frame 4.
        EXPECT_EQ(tabs[t]->normalIcon()->currentFrame(), static_cast<int>(t) + 1);
        EXPECT_EQ(tabs[t]->selectIcon()->currentFrame(), static_cast<int>(t) + 1);
        EXPECT_EQ(scene(static_cast<int>(t))->visible(), t == 0);
    }
    EXPECT_EQ(player->subContent(), scene(0));
    EXPECT_EQ(scene(0)->currentFrame(), 1);
    EXPECT_FALSE(scene(0)->isPlaying());
    EXPECT_TRUE(sceneChild("mvStart0")->visible());
    EXPECT_FALSE(sceneChild("mvStart1")->visible());
    EXPECT_FALSE(sceneChild("mvComplete")->visible());
    EXPECT_FALSE(sceneChild("word")->visible());
    EXPECT_EQ(player->guideController()->guide(), player->guideList()[0]);
    // The active guide has to be the topmost child, otherwise the scene's other children would be
    // drawn over it.
    EXPECT_EQ(player->currentMv()->getChildAt(player->currentMv()->numChildren() - 1), player->guideList()[0]);
    EXPECT_TRUE(covers.empty());
    EXPECT_EQ(recorder->types(), std::vector<std::string>{ContentContainerEvent::CONTENT_START});
    stepFrames(1);
    EXPECT_TRUE(player->guideList()[0]->visible());
    EXPECT_FALSE(player->guideList()[1]->visible());

    player->loadContent(4);
    EXPECT_EQ(player->index(), 4);
    EXPECT_EQ(recorder->types().size(), 1u);  // content_start only while no content was shown
    EXPECT_TRUE(covers.empty());
}

TEST_F(WordContentTest, AContentOutsideTheFourteenIsAnArgumentErrorThatChangesNothing)
{
    // A valid content is shown first so that the checks after the error can tell an untouched
    // player from one that was partly switched.
    player->loadContent(5);
    auto shown = player->currentMv();
    try {
        player->loadContent(14);
        FAIL() << "no error";
    } catch (const platform::core::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "loadContent: content 14 does not exist; the contents are 0 to 13.");
    }
    EXPECT_EQ(player->currentMv(), shown);
    EXPECT_EQ(player->index(), 5);
}

TEST_F(WordContentTest, ATabChangeSlidesTheScenesOverASnapshotUpForAHigherTabDownForALowerOne)
{
    player->loadContent(2);
    // The guide gets a frame to appear, which gives meaning to the later check that the slide
    // hides it.
    stepFrames(1);
    tapTab(3);
    // The holder leaves the display list when the slide ends; keeping a pointer to it allows its
    // final position to be read afterwards.
    auto holder = player->subImageContainer();
    EXPECT_EQ(player->getChildAt(1), holder);
    EXPECT_EQ(covers, std::vector<bool>{true});
    // From tab 0 to tab 3 the new scene starts one stage height below, at 768, and rises to 0
    // while the snapshot goes from 0 to -768. From tab 3 to tab 1 the signs are reversed.
    EXPECT_DOUBLE_EQ(player->currentMv()->y(), 768);
    EXPECT_DOUBLE_EQ(holder->y(), 0);
    EXPECT_EQ(player->subContent(), scene(3));
    EXPECT_FALSE(player->guideList()[0]->visible());
    stepSeconds(0.8);
    EXPECT_DOUBLE_EQ(player->currentMv()->y(), 0);
    EXPECT_DOUBLE_EQ(holder->y(), -768);
    EXPECT_EQ(covers, (std::vector<bool>{true, false}));
    EXPECT_EQ(holder->parent(), nullptr);
    EXPECT_EQ(holder->shownImage(), nullptr);
    EXPECT_TRUE(player->guideList()[0]->visible());
    // This is the guide's own child, not the scene of the same name: the guide serves all tabs and
    // shows the part that belongs to the selected one.
    EXPECT_TRUE(player->guideList()[0]->getChildByName("content3")->visible());

    tapTab(1);
    EXPECT_DOUBLE_EQ(player->currentMv()->y(), -768);
    stepSeconds(0.8);
    EXPECT_DOUBLE_EQ(holder->y(), 768);
    // Tapping the selected tab does nothing.
    tapTab(1);
    // Two slides gave two entries each. A third would already have added its opening true, so no
    // waiting is needed here.
    EXPECT_EQ(covers.size(), 4u);
    EXPECT_EQ(player->subIndex(), 1);
}

TEST_F(WordContentTest, TheLastStrokeCompletesTheSceneNarratesAndRestartsAfterFiveSeconds)
{
    // Lengths are in milliseconds. The fade ends by 0.5 s, so the three sounds end near 1.5, 2.5
    // and 3.5 s; the checks at 1.6, 2.6 and 3.6 s fall just after each change.
    lengths = {{"full_0_0_0", 1000}, {"full_0_0_1", 1000}, {"full_0_0_2", 1000}};
    player->loadContent(0);
    traceActive();
    stepUntil(GuideControllerEvent::MOVIE_COMPLETE);
    EXPECT_TRUE(sceneChild("mvComplete")->visible());
    EXPECT_TRUE(player->subContent()->isPlaying());
    EXPECT_FALSE(player->guideList()[0]->visible());
    // The restart is pending before the first sound begins, so its delay runs from the completion
    // and not from the end of the narration.
    ASSERT_NE(player->refreshAlarm(), nullptr);
    EXPECT_DOUBLE_EQ(sceneChild("word")->alpha(), 0);
    stepSeconds(0.5);
    EXPECT_DOUBLE_EQ(sceneChild("word")->alpha(), 1);
    ASSERT_NE(player->fullSound(), nullptr);
    EXPECT_EQ(player->soundIndex(), 0);
    stepSeconds(1.1);
    EXPECT_EQ(player->soundIndex(), 1);
    stepSeconds(1.0);
    EXPECT_EQ(player->soundIndex(), 2);
    stepSeconds(1.0);
    EXPECT_EQ(player->fullSound(), nullptr);
    // 5 s after the completion began the scene starts over at its first stroke, without a slide.
    advance(1200);
    EXPECT_EQ(player->refreshAlarm(), nullptr);
    EXPECT_FALSE(sceneChild("word")->visible());
    EXPECT_FALSE(sceneChild("mvComplete")->visible());
    EXPECT_TRUE(sceneChild("mvStart0")->visible());
    EXPECT_EQ(player->guideController()->guide(), player->guideList()[0]);
    EXPECT_TRUE(covers.empty());
    // The restart reuses the guide that was hidden at completion, so its frame, alpha and
    // visibility must all be back at their starting values.
    stepFrames(1);
    EXPECT_EQ(player->guideList()[0]->currentFrame(), 1);
    EXPECT_DOUBLE_EQ(player->guideList()[0]->alpha(), 1);
    EXPECT_TRUE(player->guideList()[0]->visible());
    EXPECT_EQ(trace.errorCount(), 0);
}

TEST_F(WordContentTest, NarrationsLongerThanTheRestartDelayAreCutByTheRestart)
{
    lengths = {{"full_1_0_0", 4000}, {"full_1_0_1", 4000}};
    player->loadContent(1);
    traceActive();
    stepUntil(GuideControllerEvent::MOVIE_COMPLETE);
    // The fade and the first 4 s sound end near 4.5 s, so at 4.6 s the second is playing. It would
    // last until about 8.5 s, but the restart at 5 s stops it.
    stepSeconds(4.6);
    ASSERT_NE(player->fullSound(), nullptr);
    EXPECT_EQ(player->soundIndex(), 1);
    stepSeconds(0.6);
    EXPECT_EQ(player->fullSound(), nullptr);
    EXPECT_EQ(player->refreshAlarm(), nullptr);
}

TEST_F(WordContentTest, ATabChangeCancelsThePendingRestartForGoodAlsoThroughTheBackground)
{
    player->loadContent(0);
    traceActive();
    stepUntil(GuideControllerEvent::MOVIE_COMPLETE);
    // 0.6 s is past the fade, so the tab is tapped while a narration is playing and a restart is
    // pending.
    stepSeconds(0.6);
    ASSERT_NE(player->fullSound(), nullptr);
    tapTab(2);
    EXPECT_EQ(player->refreshAlarm(), nullptr);
    EXPECT_EQ(player->fullSound(), nullptr);
    stepSeconds(1);
    stage->deactivate();
    // Each wait is longer than the 5 s delay, so a restart that survived the tab change would have
    // time to come due, both while the stage is inactive and after it is active again.
    advance(6000);
    stage->activate();
    advance(6000);
    EXPECT_EQ(player->subIndex(), 2);
    EXPECT_EQ(covers, (std::vector<bool>{true, false}));
    EXPECT_EQ(trace.errorCount(), 0);
}

TEST_F(WordContentTest, ASceneStartedDuringTheWordsFadeNeverHearsTheOldWordsNarration)
{
    const std::vector<std::pair<std::string, std::function<void()>>> starts = {
        {"tab selection", [this] { tapTab(2); }},
        {"loadContent", [this] { player->loadContent(1); }},
    };
    lengths = {{"full_0_0_0", 2000}};
    for (const auto& [name, start] : starts) {
        SCOPED_TRACE(name);
        player->loadContent(0);
        traceActive();
        stepUntil(GuideControllerEvent::MOVIE_COMPLETE);
        // 0.2 s lies inside the fade of 0.5 s. The further second goes past its planned end, and a
        // 2 s narration started there would still be playing when it is checked.
        stepSeconds(0.2);
        start();
        stepSeconds(1);
        EXPECT_EQ(player->fullSound(), nullptr);
        EXPECT_FALSE(sceneChild("word")->visible());
        // Without this the second round would find the first round's completion in the log and
        // stop waiting before its own stroke was done.
        recorder->clear();
    }
    EXPECT_EQ(trace.errorCount(), 0);
}

TEST_F(WordContentTest, GoingHomeDuringTheWordsFadeSkipsTheNarration)
{
    player->loadContent(0);
    traceActive();
    stepUntil(GuideControllerEvent::MOVIE_COMPLETE);
    // The fade is still running when the index becomes -1; 0.6 s later it would have ended and
    // started the narration.
    player->index(-1);
    stepSeconds(0.6);
    EXPECT_EQ(player->fullSound(), nullptr);
    EXPECT_EQ(trace.errorCount(), 0);
    // The pending restart still comes, as it always did after going home.
    advance(5000);
    EXPECT_EQ(player->refreshAlarm(), nullptr);
    EXPECT_FALSE(sceneChild("word")->visible());
}

// Content 2 has a further stroke, so its first completion leads to the next guide instead of the
// ending that content 0 reaches after one trace.
TEST_F(WordContentTest, TheNextStrokeFadesInItsMarkersAndBecomesActive)
{
    player->loadContent(2);
    traceActive();
    stepUntil(GuideControllerEvent::MOVIE_COMPLETE);
    EXPECT_FALSE(sceneChild("mvStart0")->visible());
    stepUntil(GuideControllerEvent::GO_NEXT_SCENE);
    EXPECT_EQ(player->guideIndex(), 1u);
    EXPECT_EQ(player->guideController()->guide(), player->guideList()[1]);
    auto start = sceneChild("mvStart1");
    EXPECT_TRUE(start->visible());
    EXPECT_DOUBLE_EQ(start->alpha(), 0);
    // The marker is cached as a bitmap only while it fades; once opaque it must drop the cache and
    // play.
    EXPECT_TRUE(start->cacheAsBitmap());
    stepSeconds(0.6);
    EXPECT_DOUBLE_EQ(start->alpha(), 1);
    EXPECT_FALSE(start->cacheAsBitmap());
    EXPECT_TRUE(std::dynamic_pointer_cast<MovieClip>(start)->isPlaying());
    // The guide is a child of this clip, so the next stroke could not be touched if mouse input
    // stayed off after the fade.
    EXPECT_TRUE(player->currentMv()->mouseChildren());
}

}  // namespace
