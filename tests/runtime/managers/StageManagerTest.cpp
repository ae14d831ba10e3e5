/*
 * Turns a simulated stage, device orientation and clock against the stage manager and checks which
 * way the stage ends up. Most tests hand over a stage, report a device orientation, advance the
 * clock and read the stage's orientation back. Two ways of following the device appear: a poll
 * that has acted by the time 1000 ms pass, and on the KFTT model a settle 500 ms after a turn.
 * Aspect ratio and device model are set before the stage is handed over. The remaining tests cover
 * the single stage slot, the URL lookup that needs it and the log text field.
 */
#include "runtime/managers/StageManager.h"

#include "runtime/core/ApplicationConfig.h"
#include "runtime/events/StageEvent.h"

#include "tests/runtime/ScreenFixture.h"
#include "tests/support/EventRecorder.h"

#include "platform/display/StageOrientation.h"
#include "platform/display/TextField.h"

#include <gtest/gtest.h>

namespace runtime::managers {
namespace {

using platform::core::make;
using platform::display::StageOrientation;
using types::StageOrientationType;

class StageManagerTest : public runtime::testing::ScreenTest {
protected:
    // A landscape app started as the app root starts it; the device turns only when told.
    std::shared_ptr<platform::display::Stage> startLandscape()
    {
        aspectRatio("landscape");
        auto stage = stageOf(1024, 768);
        // With auto orientation off the stage does not turn itself when the device reports, so a
        // later turn comes from the manager.
        stage->autoOrients(false);
        stage->deviceOrientationTo(StageOrientation::UNKNOWN);
        core::ApplicationConfig::setStage(stage);
        return stage;
    }
};

TEST_F(StageManagerTest, KeepsTheFirstStageAndAnnouncesIt)
{
    auto recorder = make<support::EventRecorder>();
    // The listener goes on before setStage, because the event is sent during that call.
    recorder->listen(StageManager::at(), events::StageEvent::SETTED, "manager");
    auto stage = stageOf(1024, 768);
    StageManager::setStage(stage);
    // The second stage is ignored: stage() still returns the first, and the recorder holds one
    // event rather than two.
    StageManager::setStage(stageOf(800, 600));
    EXPECT_EQ(StageManager::stage(), stage);
    EXPECT_EQ(recorder->types(), std::vector<std::string>{"StageEvent.setted"});
}

TEST_F(StageManagerTest, APollSwapsTheDevicesLandscapeTurnOntoTheStageAndTracksIt)
{
    auto stage = startLandscape();
    stage->deviceOrientationTo(StageOrientation::ROTATED_LEFT);
    // Cleared after the setup, so the render counted below belongs to the poll's own turn.
    renders = 0;
    advance(1000);
    EXPECT_EQ(stage->orientation(), StageOrientation::ROTATED_RIGHT);
    EXPECT_GE(renders, 1);
    stage->deviceOrientationTo(StageOrientation::ROTATED_RIGHT);
    advance(1000);
    EXPECT_EQ(stage->orientation(), StageOrientation::ROTATED_LEFT);
    // Held upright while tracking: nothing changes.
    stage->deviceOrientationTo(StageOrientation::DEFAULT);
    // Three times the wait that was enough for a turn, so an unchanged stage means the upright
    // report was passed over. The turn after it shows that the poll is still running.
    advance(3000);
    EXPECT_EQ(stage->orientation(), StageOrientation::ROTATED_LEFT);
    stage->deviceOrientationTo(StageOrientation::ROTATED_LEFT);
    advance(1000);
    EXPECT_EQ(stage->orientation(), StageOrientation::ROTATED_RIGHT);
}

TEST_F(StageManagerTest, ADeviceLyingFlatKeepsThePollWaiting)
{
    auto stage = startLandscape();
    // Neither 5000 ms of UNKNOWN nor 2000 ms of DEFAULT ends the wait; the first sideways report
    // afterwards is still swapped onto the stage.
    advance(5000);
    EXPECT_EQ(stage->orientation(), StageOrientation::DEFAULT);
    stage->deviceOrientationTo(StageOrientation::DEFAULT);
    advance(2000);
    EXPECT_EQ(stage->orientation(), StageOrientation::DEFAULT);
    stage->deviceOrientationTo(StageOrientation::ROTATED_RIGHT);
    advance(1000);
    EXPECT_EQ(stage->orientation(), StageOrientation::ROTATED_LEFT);
}

TEST_F(StageManagerTest, SetOrientationTypeStartsAPortraitPollOrRejectsOtherTexts)
{
    auto stage = startLandscape();
    StageManager::at()->setOrientationType(StageOrientationType::PORTRAIT);
    // Unlike the landscape turns, a portrait turn reaches the stage unswapped: upside down stays
    // upside down.
    stage->deviceOrientationTo(StageOrientation::UPSIDE_DOWN);
    advance(1000);
    EXPECT_EQ(stage->orientation(), StageOrientation::UPSIDE_DOWN);
    try {
        StageManager::at()->setOrientationType("landscape");
        FAIL() << "no error";
    } catch (const platform::core::TypeError& error) {
        EXPECT_EQ(error.message(),
                  "orient type은 StageOrientationType.LANDSCAPE, StageOrientationType.PORTRAIT 중 선택되어야 합니다");
    }
}

TEST_F(StageManagerTest, OnTheKfttModelEveryTurnSettlesTheStage500MsLater)
{
    deviceModel("KFTT");
    aspectRatio("landscape");
    auto stage = stageOf(1024, 768);
    core::ApplicationConfig::setStage(stage);
    // The setup here leaves auto orientation alone, and on this model it is still on after the
    // stage is handed over.
    EXPECT_TRUE(stage->autoOrients());
    // The app root asks for the landscape lock once more: with the settle path on it starts no poll.
    StageManager::at()->setOrientationType();
    stage->deviceOrientationTo(StageOrientation::UPSIDE_DOWN);  // the stage turns itself: two notices
    EXPECT_EQ(stage->orientation(), StageOrientation::UPSIDE_DOWN);
    // 499 ms plus 1 ms pins the delay at exactly 500 ms; only then does the stage leave
    // UPSIDE_DOWN for a landscape side.
    advance(499);
    EXPECT_EQ(stage->orientation(), StageOrientation::UPSIDE_DOWN);
    advance(1);
    EXPECT_EQ(stage->orientation(), StageOrientation::ROTATED_LEFT);
    stage->deviceOrientationTo(StageOrientation::ROTATED_LEFT);
    advance(3000);
    // A poll would have swapped this to rotated right; the settle keeps the device's own report.
    EXPECT_EQ(stage->orientation(), StageOrientation::ROTATED_LEFT);
    stage->deviceOrientationTo(StageOrientation::ROTATED_RIGHT);
    advance(600);
    EXPECT_EQ(stage->orientation(), StageOrientation::ROTATED_RIGHT);
}

TEST_F(StageManagerTest, AbsoluteURLNeedsAStage)
{
    try {
        StageManager::absoluteURL();
        FAIL() << "no error";
    } catch (const platform::core::Error& error) {
        EXPECT_EQ(error.message(), "Class Not Initalized");
    }
    StageManager::setStage(stageOf(1024, 768));
    auto url = StageManager::absoluteURL();
    // rfind with position 0 matches only at the start of the text, so this is a prefix check.
    EXPECT_EQ(url.rfind("file://", 0), 0u);
    EXPECT_EQ(url.back(), '/');
}

TEST_F(StageManagerTest, TheLogPanelAppendsEachValueOnTopOfTheStage)
{
    core::ApplicationConfig::setLog("middle");
    auto stage = stageOf(1024, 768);
    StageManager::setStage(stage);
    StageManager::at()->logText(42);
    // The sprite now covers the panel. The next logText has to raise the panel again, since it is
    // looked up below as the last child.
    stage->addChild(make<platform::display::Sprite>());
    StageManager::at()->logText("next");
    auto panel = std::dynamic_pointer_cast<platform::display::TextField>(stage->getChildAt(stage->numChildren() - 1));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->text(), " Start record Log.....!!!\n\n42\nnext\n");
    // For a 1024 by 768 stage, 256 is a third of the height and 1023 is one less than the width.
    EXPECT_EQ(panel->y(), 256);
    EXPECT_EQ(panel->width(), 1023);
    // Index 0 is the leading space, 1 to 24 are the heading's characters, and 25 and 26 are the
    // two line breaks. The larger size therefore covers the heading words alone.
    EXPECT_EQ(panel->getTextFormat(1, 25).size, 15.0);
    EXPECT_EQ(panel->getTextFormat(1, 25).color, 0xFF0000u);
    EXPECT_EQ(panel->getTextFormat(0, 1).size, 13.0);
    EXPECT_EQ(panel->getTextFormat(25, 27).size, 13.0);
}

}  // namespace
}  // namespace runtime::managers
