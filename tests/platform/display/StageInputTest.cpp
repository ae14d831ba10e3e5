/*
 * Checks how the stage turns touch calls at a point into pointer events, and where those events
 * go. A fixture builds a small tree, a button inside a panel beside a separate sprite, and the
 * tests press, move, release or cancel at stage points chosen by the sprites' rectangles. A
 * recorder hears the chosen event types under a label for each object. Most tests then compare the
 * whole recorded list, so a missing, extra or reordered event fails them. The last two read event
 * coordinates and the button's position under a drag directly.
 */
#include "platform/display/Stage.h"

#include "platform/display/Sprite.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/TouchEvent.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/display/StageFixture.h"

#include <gtest/gtest.h>

namespace platform::display {
namespace {

using core::make;
using events::EventPhase;
using events::MouseEvent;
using events::TouchEvent;
using Entry = support::EventRecorder::Entry;

// GoogleTest builds a new fixture for each test, so the tree, listeners and recorded entries never
// carry over from one test to the next.
class StageInputTest : public support::StageTest {
protected:
    void SetUp() override
    {
        panel->name("panel");
        button->name("button");
        other->name("other");
        panel->addChild(button);
        stage->addChild(panel);
        stage->addChild(other);
    }
    // Adds listeners without the capture argument on all four objects, so a bubbling event leaves
    // one entry for each object on its way up, and one that does not bubble leaves a single entry.
    void listenAll(const std::vector<std::string>& types)
    {
        for (const auto& type : types) {
            recorder->listen(button, type, "button");
            recorder->listen(other, type, "other");
            recorder->listen(panel, type, "panel");
            recorder->listen(stage, type, "stage");
        }
    }

    std::shared_ptr<Sprite> panel = box(0, 0, 100, 100, 0xCCCCCC);
    // Placed in the panel's space. The panel starts at 0, 0, so the button covers 10..40 on the
    // stage too, until a test moves the panel.
    std::shared_ptr<Sprite> button = box(10, 10, 30, 30, 0xFF0000);
    // The gap from 100 to 150 on the x axis keeps this sprite clear of the panel, so no point hits
    // both.
    std::shared_ptr<Sprite> other = box(150, 0, 40, 40, 0x0000FF);
    std::shared_ptr<support::EventRecorder> recorder = make<support::EventRecorder>();
};

TEST_F(StageInputTest, PointerEventsTravelCaptureTargetAndBubble)
{
    // Capture listeners come on top of the plain ones from listenAll, which is why the stage and
    // the panel each appear twice below, once on the way down and once on the way up.
    recorder->listen(stage, MouseEvent::MOUSE_DOWN, "stage", true);
    recorder->listen(panel, MouseEvent::MOUSE_DOWN, "panel", true);
    listenAll({MouseEvent::MOUSE_DOWN});
    stage->touchDown(20, 20);
    std::vector<Entry> expected = {
        {"mouseDown", EventPhase::Capturing, "stage"}, {"mouseDown", EventPhase::Capturing, "panel"},
        {"mouseDown", EventPhase::AtTarget, "button"}, {"mouseDown", EventPhase::Bubbling, "panel"},
        {"mouseDown", EventPhase::Bubbling, "stage"},
    };
    EXPECT_EQ(recorder->entries(), expected);
}

TEST_F(StageInputTest, ATouchGivesTouchAndMouseEventsAndAClick)
{
    stage->touchPointMode(true);
    std::vector<std::string> types;
    for (const auto& t : {TouchEvent::TOUCH_BEGIN, TouchEvent::TOUCH_MOVE, TouchEvent::TOUCH_END, TouchEvent::TOUCH_TAP,
                          MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_MOVE, MouseEvent::MOUSE_UP, MouseEvent::CLICK}) {
        // Only the button listens, so each event is recorded once although it may bubble.
        recorder->listen(button, t, "button");
    }
    // Both ends lie on the button, so the release counts as a click; the single step gives one
    // move.
    drag(20, 20, 25, 25, 1);
    std::vector<std::string> expected = {"touchBegin", "mouseDown", "touchMove", "mouseMove",
                                         "touchEnd",   "mouseUp",   "touchTap",  "click"};
    EXPECT_EQ(recorder->types(), expected);
}

TEST_F(StageInputTest, NoClickWhenReleasedOnAnotherObject)
{
    // CLICK is listened for so that its absence from the list proves something.
    listenAll({MouseEvent::MOUSE_UP, MouseEvent::CLICK, MouseEvent::RELEASE_OUTSIDE});
    // Pressed on the button, released at x 160, inside the other sprite's 150..190. The button
    // learns of it through releaseOutside, which does not reach the panel or the stage.
    drag(20, 20, 160, 20);
    std::vector<Entry> expected = {
        {"mouseUp", EventPhase::AtTarget, "other"},
        {"mouseUp", EventPhase::Bubbling, "stage"},
        {"releaseOutside", EventPhase::AtTarget, "button"},
    };
    EXPECT_EQ(recorder->entries(), expected);
}

TEST_F(StageInputTest, ALostTouchEndsAsAReleaseWithoutAClick)
{
    stage->touchPointMode(true);
    // Click and tap are included to show that a cancelled touch gives neither, even though it ends
    // on the object it began on.
    listenAll({TouchEvent::TOUCH_END, MouseEvent::MOUSE_UP, MouseEvent::CLICK, TouchEvent::TOUCH_TAP});
    stage->touchDown(20, 20);
    stage->touchMove(22, 22);
    stage->touchCancel();
    stage->touchCancel();  // a second loss has nothing to end
    std::vector<Entry> expected = {
        {"touchEnd", EventPhase::AtTarget, "button"}, {"touchEnd", EventPhase::Bubbling, "panel"},
        {"touchEnd", EventPhase::Bubbling, "stage"},  {"mouseUp", EventPhase::AtTarget, "button"},
        {"mouseUp", EventPhase::Bubbling, "panel"},   {"mouseUp", EventPhase::Bubbling, "stage"},
    };
    EXPECT_EQ(recorder->entries(), expected);
    EXPECT_FALSE(stage->isTouching());
}

TEST_F(StageInputTest, TheStageHearsEveryMoveAndRelease)
{
    recorder->listen(stage, MouseEvent::MOUSE_MOVE, "stage");
    recorder->listen(stage, MouseEvent::MOUSE_UP, "stage");
    drag(20, 20, 199, 149, 3);  // over the button, the panel, empty stage
    std::vector<std::string> expected = {"mouseMove", "mouseMove", "mouseMove", "mouseUp"};
    EXPECT_EQ(recorder->types(), expected);
}

TEST_F(StageInputTest, OverOutAndRollEventsWhenThePointerMoves)
{
    listenAll({MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT, MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT});
    stage->touchMove(20, 20);  // onto the button, inside the panel
    // Drops the events of entering the button; only the two moves that follow are compared.
    recorder->clear();
    stage->touchMove(60, 60);  // onto the panel only
    stage->touchMove(160, 10);  // onto the other sprite
    // Leaving the button for the panel gives the panel no rollOver, as the pointer was already
    // within it through its child. Roll events do not bubble, and rollOut follows mouseOut while
    // rollOver precedes mouseOver.
    std::vector<Entry> expected = {
        {"mouseOut", EventPhase::AtTarget, "button"}, {"mouseOut", EventPhase::Bubbling, "panel"},
        {"mouseOut", EventPhase::Bubbling, "stage"},  {"rollOut", EventPhase::AtTarget, "button"},
        {"mouseOver", EventPhase::AtTarget, "panel"}, {"mouseOver", EventPhase::Bubbling, "stage"},
        {"mouseOut", EventPhase::AtTarget, "panel"},  {"mouseOut", EventPhase::Bubbling, "stage"},
        {"rollOut", EventPhase::AtTarget, "panel"},   {"rollOver", EventPhase::AtTarget, "other"},
        {"mouseOver", EventPhase::AtTarget, "other"}, {"mouseOver", EventPhase::Bubbling, "stage"},
    };
    EXPECT_EQ(recorder->entries(), expected);
}

TEST_F(StageInputTest, EventCoordinatesAreLocalAndStage)
{
    double localX = 0;
    double stageX = 0;
    std::shared_ptr<events::EventDispatcher> related;
    button->addEventListener(MouseEvent::MOUSE_DOWN, core::Function::of("coords", [&](MouseEvent& e) {
                                 localX = e.localX();
                                 stageX = e.stageX();
                             }));
    other->addEventListener(MouseEvent::MOUSE_OVER,
                            core::Function::of("related", [&](MouseEvent& e) { related = e.relatedObject(); }));
    // The button's left edge is now at 5 + 10 = 15 on the stage, so a press at 20 is 5 in its own
    // space while stageX stays 20.
    panel->x(5);
    stage->touchDown(20, 20);
    stage->touchMove(160, 10);
    EXPECT_EQ(localX, 5);
    EXPECT_EQ(stageX, 20);
    EXPECT_EQ(related, button);
}

TEST_F(StageInputTest, DragFollowsThePointerInsideBounds)
{
    // The press fixes the grip 10 units inside the button's corner, and the drag keeps it: moving
    // the pointer by (10, 5) takes the button from (10, 10) to (20, 15).
    stage->touchDown(20, 20);
    button->startDrag(false, Rectangle{0, 0, 50, 50});
    stage->touchMove(30, 25);
    EXPECT_EQ(button->x(), 20);
    EXPECT_EQ(button->y(), 15);
    // Unbounded, x would be 290. The rectangle limits the button's position, not its far edge, so
    // x stops at 50 while the button reaches to 80.
    stage->touchMove(300, 300);
    EXPECT_EQ(button->x(), 50);
    button->stopDrag();
    stage->touchMove(20, 20);
    EXPECT_EQ(button->x(), 50);
}

}  // namespace
}  // namespace platform::display
