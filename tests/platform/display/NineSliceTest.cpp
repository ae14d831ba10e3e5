#include "platform/display/NineSlice.h"

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "tests/support/display/StageFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace platform::display {
namespace {

using core::make;

TEST(NineSliceTest, EachAxisKeepsItsBordersAndGivesTheMiddleTheRest)
{
    // Content 0..40 on both axes; the x axis is the one under test, y keeps a plain grid of 10..30 at scale 1.
    struct Case {
        const char* what;
        double gridStart, gridEnd, scale;
        NineSlice::Edges shown;
    };
    const Case cases[] = {
        {"stretched", 10, 30, 2, {0, 5, 35, 40}},
        {"shrunk to the borders", 10, 30, 0.5, {0, 20, 20, 40}},
        {"shorter than the borders: they shrink in proportion", 10, 35, 0.25, {0, 40.0 * 10 / 15, 40.0 * 10 / 15, 40}},
        {"a flipped axis keeps its borders too", 10, 30, -2, {0, 5, 35, 40}},
        {"one border only", -10, 30, 2, {0, 0, 35, 40}},
        {"no border inside the content: plain", -10, 50, 2, {0, 0, 40, 40}},
        {"no middle inside the content: plain", 50, 60, 2, {0, 0, 40, 40}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto slice = NineSlice::of({0, 0, 40, 40}, {c.gridStart, 10, c.gridEnd - c.gridStart, 20}, c.scale, 1);
        ASSERT_TRUE(slice);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(slice->shownEdges(0)[i], c.shown[i], 1e-9) << i;
        }
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(NineSlice::of({0, 0, 40, 40}, {-10, -10, 60, 60}, 2, 2)) << "both axes plain";
    EXPECT_FALSE(NineSlice::of({0, 0, 40, 40}, {10, 10, 20, 20}, 0, 0)) << "scaled to nothing";
    EXPECT_FALSE(NineSlice::of({0, 0, 40, 40}, {nan, nan, 20, 20}, 2, 2));
    EXPECT_FALSE(NineSlice::of({}, {10, 10, 20, 20}, 2, 2)) << "no content";
}

// A 40 x 40 frame 10 wide around a hole, with the grid on the hole, at (20, 20) scaled 3 x 2: shown 120 x 80.
class SlicedSpriteTest : public support::StageTest {
protected:
    static void drawFrame(Graphics& graphics)
    {
        graphics.beginFill(0xFF0000);
        graphics.drawRect(0, 0, 40, 40);
        graphics.drawRect(10, 10, 20, 20);
        graphics.endFill();
    }
    // The frame drawn by the sprite itself, or by a shape inside it (as a movie symbol's clip holds its art).
    std::shared_ptr<Sprite> framedSprite(bool asChild)
    {
        auto sprite = make<Sprite>();
        if (asChild) {
            auto shape = make<Shape>();
            drawFrame(shape->graphics());
            sprite->addChild(shape);
        } else {
            drawFrame(sprite->graphics());
        }
        sprite->scale9Grid(Rectangle(10, 10, 20, 20));
        sprite->x(20);
        sprite->y(20);
        sprite->scaleX(3);
        sprite->scaleY(2);
        stage->addChild(sprite);
        return sprite;
    }
};

TEST_F(SlicedSpriteTest, BoundsAndShapeHitsFollowTheSlices)
{
    struct Probe {
        double x, y;
        bool hit;
    };
    // Plain scaling would make the borders 30 and 20 wide: the first two misses would hit.
    const Probe probes[] = {
        {25, 25, true},   {35, 45, false},  {25, 35, true},  {80, 25, true},  {80, 60, false},
        {135, 95, true},  {125, 95, true},  {135, 75, true}, {145, 60, false}, {80, 35, false},
    };
    for (bool asChild : {false, true}) {
        SCOPED_TRACE(asChild ? "drawn by a child" : "drawn by the sprite");
        auto sprite = framedSprite(asChild);
        EXPECT_EQ(sprite->getBounds(stage), Rectangle(20, 20, 120, 80));
        EXPECT_EQ(sprite->width(), 120);
        EXPECT_EQ(sprite->getBounds(sprite), Rectangle(0, 0, 40, 40)) << "its own space is not sliced";
        for (const auto& probe : probes) {
            SCOPED_TRACE(std::to_string(probe.x) + "," + std::to_string(probe.y));
            EXPECT_EQ(sprite->hitTestPoint(probe.x, probe.y, true), probe.hit);
        }
        EXPECT_TRUE(sprite->hitTestPoint(35, 45, false)) << "inside the bounds";

        sprite->width(200);
        EXPECT_DOUBLE_EQ(sprite->scaleX(), 5);
        EXPECT_TRUE(sprite->hitTestPoint(215, 60, true)) << "the right border keeps its 10 pixels";
        EXPECT_FALSE(sprite->hitTestPoint(205, 60, true));
        sprite->scale9Grid(std::nullopt);
        EXPECT_TRUE(sprite->hitTestPoint(205, 60, true)) << "without the grid the border is 50 wide";
        stage->removeChild(sprite);
    }
}

TEST_F(SlicedSpriteTest, ThePointerFindsChildrenWhereTheirSlicesShowThem)
{
    auto sprite = framedSprite(false);
    sprite->name("frame");
    auto knob = box(30, 30, 10, 10, 0x0000FF);  // the bottom-right corner
    knob->name("knob");
    sprite->addChild(knob);
    auto nameAt = [&](double x, double y) { return stage->targetAt(x, y)->name(); };
    EXPECT_EQ(nameAt(135, 95), "knob");    // shown at 130..140 x 90..100
    EXPECT_EQ(nameAt(125, 95), "frame");   // the bottom border left of the corner
    EXPECT_EQ(stage->targetAt(115, 85), stage) << "plain scaling would put the knob here: it is the hole now";
}

TEST_F(SlicedSpriteTest, AScrollRectangleLeavesTheContentUnsliced)
{
    auto sprite = framedSprite(false);
    sprite->scrollRect(Rectangle(0, 0, 40, 40));
    EXPECT_FALSE(sprite->nineSlice());
    EXPECT_TRUE(sprite->hitTestPoint(35, 45, true));
}

}  // namespace
}  // namespace platform::display
