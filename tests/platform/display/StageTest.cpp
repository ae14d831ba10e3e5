/*
 * Drives a stage through resizes, device turns, activation and frame steps, then compares its
 * sizes, matrices and logs of heard events with the expected ones. The stage and the calls that
 * advance frames come from the shared display fixture. Listeners append to local lists, so order
 * and repeats are checked along with the fact that an event came. The timeline test uses a small
 * sprite subclass that logs its own stepping.
 */
#include "platform/display/Stage.h"

#include "platform/display/Sprite.h"
#include "platform/events/StageOrientationEvent.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/display/StageFixture.h"

#include <gtest/gtest.h>

namespace platform::display {
namespace {

using core::make;
using events::Event;
using events::StageOrientationEvent;

class StageTest : public support::StageTest {};

TEST_F(StageTest, SizesFollowTheScaleMode)
{
    auto recorder = make<support::EventRecorder>();
    recorder->listen(stage, Event::RESIZE, "stage");
    stage->resizeTo(400, 150);
    // Repeating the same size must be silent: two calls leave a single "resize" in the recorder.
    stage->resizeTo(400, 150);
    EXPECT_EQ(recorder->types(), std::vector<std::string>{"resize"});
    EXPECT_EQ(stage->stageWidth(), 200);  // showAll keeps the design size
    stage->scaleMode(StageScaleMode::NO_SCALE);
    // Without scaling, the reported width is the window's own 400 and no longer the design's 200.
    EXPECT_EQ(stage->stageWidth(), 400);
    stage->fullScreenSize(2048, 1536);
    EXPECT_EQ(stage->fullScreenWidth(), 2048);
}

TEST_F(StageTest, StageToWindowLetterboxesByAlignment)
{
    stage->resizeTo(400, 150);  // twice as wide as needed at scale 1
    // The 200 wide design at scale 1 leaves 400 - 200 = 200 spare, and centring puts half of it,
    // 100, on the left.
    EXPECT_EQ(stage->stageToWindow(), Matrix(1, 0, 0, 1, 100, 0));
    stage->align(StageAlign::TOP_LEFT);
    EXPECT_EQ(stage->stageToWindow(), Matrix(1, 0, 0, 1, 0, 0));
    stage->scaleMode(StageScaleMode::EXACT_FIT);
    // Exact fit scales each axis on its own: 400 / 200 = 2 across, while the height already fits
    // at 1.
    EXPECT_EQ(stage->stageToWindow(), Matrix(2, 0, 0, 1, 0, 0));
}

TEST_F(StageTest, OrientationChangeCanBePrevented)
{
    std::vector<std::string> seen;
    bool refuse = true;
    stage->addEventListener(StageOrientationEvent::ORIENTATION_CHANGING,
                            core::Function::of("changing", [&](StageOrientationEvent& e) {
                                seen.push_back("changing " + e.beforeOrientation() + ">" + e.afterOrientation());
                                if (refuse) {
                                    e.preventDefault();
                                }
                            }));
    stage->addEventListener(StageOrientationEvent::ORIENTATION_CHANGE,
                            core::Function::of("change", [&](StageOrientationEvent& e) {
                                seen.push_back("change " + e.afterOrientation());
                            }));
    // The listener refuses this turn, so the stage keeps its orientation while the device's own is
    // still recorded.
    stage->deviceOrientationTo(StageOrientation::ROTATED_LEFT);
    EXPECT_EQ(stage->orientation(), StageOrientation::DEFAULT);
    EXPECT_EQ(stage->deviceOrientation(), StageOrientation::ROTATED_LEFT);
    refuse = false;
    stage->setOrientation(StageOrientation::UPSIDE_DOWN);
    EXPECT_EQ(stage->orientation(), StageOrientation::UPSIDE_DOWN);
    stage->autoOrients(false);
    // With auto-orienting off, a device turn moves nothing and sends nothing, so the log gains no
    // entry here.
    stage->deviceOrientationTo(StageOrientation::DEFAULT);
    EXPECT_EQ(stage->orientation(), StageOrientation::UPSIDE_DOWN);
    // The refused turn leaves a "changing" with no "change" after it. The second entry still
    // starts from "default", because the stage never took up rotatedLeft.
    std::vector<std::string> expected = {"changing default>rotatedLeft", "changing default>upsideDown",
                                         "change upsideDown"};
    EXPECT_EQ(seen, expected);
}

TEST_F(StageTest, ActivationAndRenderNoticesReachListenersOnTheTree)
{
    auto child = make<Sprite>();
    stage->addChild(child);
    auto recorder = make<support::EventRecorder>();
    for (const auto& type : {Event::ACTIVATE, Event::DEACTIVATE, Event::RENDER}) {
        recorder->listen(child, type, "child");
        recorder->listen(stage, type, "stage");
    }
    stage->deactivate();
    // Deactivating twice in a row must notify once.
    stage->deactivate();
    stage->activate();
    stage->dispatchRenderIfInvalidated();  // nothing asked for it
    stage->invalidate();
    renderFrame();
    // The first frame uses up the invalidate() request, so this one sends no further render.
    renderFrame();
    // Each type appears twice because child and stage both hear it. The repeated calls add
    // nothing.
    std::vector<std::string> expected = {"deactivate", "deactivate", "activate", "activate", "render", "render"};
    EXPECT_EQ(recorder->types(), expected);
}

TEST_F(StageTest, TheFrameTickReachesObjectsOffTheTree)
{
    auto loose = make<Sprite>();
    int ticks = 0;
    loose->addEventListener(Event::ENTER_FRAME, core::Function::of("tick", [&](Event&) { ++ticks; }));
    // The sprite was never added to a parent, yet it must count both frames.
    stepFrames(2);
    EXPECT_EQ(ticks, 2);
}

// Logs its name each time the timeline steps it.
class Stepper : public Sprite {
public:
    explicit Stepper(std::vector<std::string>& log) : m_log(log) {}

protected:
    void advanceTimeline() override { m_log.push_back(name()); }

private:
    // Owned by the test, so it has to exist for as long as frames are stepped.
    std::vector<std::string>& m_log;
};

TEST_F(StageTest, EveryTickStepsTimelinesDepthFirstOnTheStageOnly)
{
    std::vector<std::string> log;
    auto a = make<Stepper>(log);
    a->name("a");
    auto a1 = make<Stepper>(log);
    a1->name("a1");
    auto b = make<Stepper>(log);
    b->name("b");
    auto off = make<Stepper>(log);
    off->name("off");
    a->addChild(a1);
    stage->addChild(a);
    stage->addChild(b);
    stepFrames(1);
    // A parent comes before its child and a whole branch before the next sibling. "off" was never
    // added to the stage, so it is missing.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a1", "b"}));
}

}  // namespace
}  // namespace platform::display
