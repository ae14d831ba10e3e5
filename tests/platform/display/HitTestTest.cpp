/*
 * Checks which points hit an object and which object the stage reports as the pointer's target.
 * hitTestPoint asks one object, by its bounds or, with the flag true, by its drawn shape; targetAt
 * searches the whole tree and falls back to the stage itself. The tests stack overlapping boxes
 * and switch visibility, masks, clipping and mouse flags to see where the hit goes next.
 */
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "tests/support/display/StageFixture.h"

#include <gtest/gtest.h>

namespace platform::display {
namespace {

using core::make;

class HitTest : public support::StageTest {};

// Draws around the sprite's own origin and then moves the sprite, so x and y are the centre. The
// caller adds it to the stage.
std::shared_ptr<Sprite> circle(double x, double y, double radius)
{
    auto sprite = make<Sprite>();
    sprite->graphics().beginFill(0x00FF00);
    sprite->graphics().drawCircle(0, 0, radius);
    sprite->x(x);
    sprite->y(y);
    return sprite;
}

TEST_F(HitTest, ShapeFlagFollowsTheDrawnShape)
{
    auto ball = circle(50, 50, 20);
    stage->addChild(ball);
    EXPECT_TRUE(ball->hitTestPoint(50, 50, true));
    // (66, 62) is 16 right and 12 down from the centre, a distance of exactly 20: a point on the
    // rim is within the bounds 30..70 but not within the shape.
    EXPECT_TRUE(ball->hitTestPoint(66, 62, false));  // in the bounds
    EXPECT_FALSE(ball->hitTestPoint(66, 62, true));  // outside the circle
    EXPECT_FALSE(ball->hitTestPoint(80, 50, false));
}

TEST_F(HitTest, FillsAreEvenOddAndStrokesCount)
{
    auto ring = make<Sprite>();
    ring->graphics().beginFill(0);
    ring->graphics().drawRect(0, 0, 100, 100);
    // Drawn in the same fill, the inner square is covered twice and becomes a hole.
    ring->graphics().drawRect(25, 25, 50, 50);
    ring->graphics().endFill();
    ring->graphics().lineStyle(10, 0);
    ring->graphics().moveTo(0, 150);
    ring->graphics().lineTo(100, 150);
    stage->addChild(ring);
    struct Case {
        double x, y;
        bool hit;
    };
    // The 10 thick line covers y 145..155, so 152 hits and 160 misses. x 104 lies past the line's
    // end at 100 and hits through the end cap.
    const Case cases[] = {{10, 10, true}, {50, 50, false}, {50, 152, true}, {50, 160, false}, {104, 150, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(ring->hitTestPoint(c.x, c.y, true), c.hit);
    }
}

TEST_F(HitTest, HiddenMaskedAndClippedPartsDoNotHit)
{
    auto parent = make<Sprite>();
    auto hidden = box(0, 0, 40, 40);
    hidden->visible(false);
    auto faint = box(50, 0, 40, 40);
    faint->alpha(0);
    auto masked = box(100, 0, 40, 40);
    // The mask is never added to the tree, yet it limits the hit to x 100..120.
    masked->mask(rectShape(100, 0, 20, 40));
    parent->addChild(hidden);
    parent->addChild(faint);
    parent->addChild(masked);
    stage->addChild(parent);

    EXPECT_FALSE(hidden->hitTestPoint(10, 10, true));
    // An alpha of 0 does not stop hits, unlike visible(false).
    EXPECT_TRUE(faint->hitTestPoint(60, 10, true));
    EXPECT_TRUE(masked->hitTestPoint(110, 10, true));
    EXPECT_FALSE(masked->hitTestPoint(130, 10, true));
    EXPECT_EQ(stage->targetAt(10, 10), stage);
    EXPECT_EQ(stage->targetAt(60, 10), faint);
    EXPECT_EQ(stage->targetAt(110, 10), masked);
    EXPECT_EQ(stage->targetAt(130, 10), stage);
}

TEST_F(HitTest, TargetIsTheTopmostObjectWhoseInputIsOn)
{
    auto below = box(0, 0, 100, 100);
    auto above = box(0, 0, 100, 100);
    auto shapeOwner = make<Sprite>();
    shapeOwner->addChild(rectShape(0, 0, 100, 100));
    auto label = make<TextField>();
    label->width(50);
    label->height(20);
    stage->addChild(below);
    stage->addChild(above);
    EXPECT_EQ(stage->targetAt(10, 10), above);

    above->mouseEnabled(false);
    EXPECT_EQ(stage->targetAt(10, 10), below);

    above->mouseEnabled(true);
    above->addChild(shapeOwner);
    // Added last, so the label lies on top of shapeOwner, but only over the 50 x 20 corner.
    above->addChild(label);
    EXPECT_EQ(stage->targetAt(10, 10), label);
    EXPECT_EQ(stage->targetAt(60, 60), shapeOwner);  // a shape's hit goes to its container

    // With its children's input off, above takes their hits as its own.
    above->mouseChildren(false);
    EXPECT_EQ(stage->targetAt(10, 10), above);

    above->mouseEnabled(false);  // both off: the pointer passes through the whole subtree
    EXPECT_EQ(stage->targetAt(10, 10), below);
}

TEST_F(HitTest, ScrollRectClipsTheTarget)
{
    auto view = box(10, 10, 200, 200);
    view->scrollRect(Rectangle{0, 0, 50, 50});
    stage->addChild(view);
    EXPECT_EQ(stage->targetAt(20, 20), view);
    // The point lies in the 200 x 200 box but past the 50 x 50 part that the scroll rectangle
    // leaves.
    EXPECT_EQ(stage->targetAt(100, 100), stage);
}

TEST_F(HitTest, HitAreaReplacesTheSpritesShape)
{
    auto button = box(0, 0, 20, 20);
    auto area = box(100, 100, 30, 30);
    // An invisible area still works as a hit area, and hits on it are reported for the button.
    area->visible(false);
    button->hitArea(area);
    stage->addChild(button);
    stage->addChild(area);
    EXPECT_EQ(stage->targetAt(110, 110), button);
    EXPECT_EQ(stage->targetAt(5, 5), stage);
}

}  // namespace
}  // namespace platform::display
