#include "platform/display/NineSlice.h"

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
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
    // The frame drawn by the sprite itself, or by a shape inside it (as a movie symbol's clip holds its art),
    // placed at (x, y) scaled sx x sy.
    static std::shared_ptr<Sprite> slicedFrame(bool asChild, const char* name, double x, double y, double sx,
                                               double sy)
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
        sprite->name(name);
        sprite->x(x);
        sprite->y(y);
        sprite->scaleX(sx);
        sprite->scaleY(sy);
        return sprite;
    }
    std::shared_ptr<Sprite> framedSprite(bool asChild)
    {
        auto sprite = slicedFrame(asChild, "frame", 20, 20, 3, 2);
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
    auto knob = box(30, 30, 10, 10, 0x0000FF);  // the bottom-right corner
    knob->name("knob");
    sprite->addChild(knob);
    auto nameAt = [&](double x, double y) { return stage->targetAt(x, y)->name(); };
    EXPECT_EQ(nameAt(135, 95), "knob");    // shown at 130..140 x 90..100
    EXPECT_EQ(nameAt(125, 95), "frame");   // the bottom border left of the corner
    EXPECT_EQ(stage->targetAt(115, 85), stage) << "plain scaling would put the knob here: it is the hole now";
}

void expectPoint(const Point& got, double x, double y)
{
    EXPECT_NEAR(got.x, x, 1e-9);
    EXPECT_NEAR(got.y, y, 1e-9);
}

void expectRect(const Rectangle& got, const Rectangle& wanted)
{
    EXPECT_NEAR(got.x, wanted.x, 1e-9);
    EXPECT_NEAR(got.y, wanted.y, 1e-9);
    EXPECT_NEAR(got.width, wanted.width, 1e-9);
    EXPECT_NEAR(got.height, wanted.height, 1e-9);
}

// The shown frame's x axis: borders 10 / 3 wide in content units, the middle 20 shown over 33.3 (x 5 / 3); the y
// axis: borders 5, the middle x 1.5. A knob in the bottom-right corner shows 10 x 10 at 130 .. 140 x 90 .. 100,
// a box in the middle at (15, 15) shows 50 x 30 from (55, 45). Plain products would give the knob (110, 80, 30, 20).
TEST_F(SlicedSpriteTest, CoordinatesFollowTheSlicesAsDrawn)
{
    auto sliced = framedSprite(false);
    auto knob = box(30, 30, 10, 10, 0x0000FF);
    knob->name("knob");
    auto middle = box(15, 15, 10, 10, 0x00FF00);
    sliced->addChild(knob);
    sliced->addChild(middle);
    auto beside = box(100, 0, 10, 10);  // on the stage, outside the frame
    stage->addChild(beside);

    struct PointCase {
        const char* what;
        Point got;
        double x, y;
    };
    const PointCase points[] = {
        {"knob from global", knob->globalToLocal({135, 95}), 5, 5},
        {"knob to global", knob->localToGlobal({5, 5}), 135, 95},
        {"the frame's own space is its content", sliced->globalToLocal({135, 95}), 35, 35},
        {"frame to global", sliced->localToGlobal({35, 35}), 135, 95},
        {"middle box to global", middle->localToGlobal({0, 0}), 55, 45},
        {"middle box from global", middle->globalToLocal({105, 75}), 10, 10},
        {"past the content, the outer segment goes on", knob->globalToLocal({143, 102}), 13, 12},
    };
    for (const auto& c : points) {
        SCOPED_TRACE(c.what);
        expectPoint(c.got, c.x, c.y);
    }

    struct BoundsCase {
        const char* what;
        Rectangle got, wanted;
    };
    const BoundsCase bounds[] = {
        {"knob on the stage", knob->getBounds(stage), {130, 90, 10, 10}},
        {"middle box on the stage", middle->getRect(stage), {55, 45, 50, 30}},
        {"frame on the stage", sliced->getBounds(stage), {20, 20, 120, 80}},
        {"knob in the frame: no slicing between them", knob->getBounds(sliced), {30, 30, 10, 10}},
        {"knob in its sibling's space", knob->getBounds(middle), {15, 15, 10, 10}},
        {"frame in the knob's space", sliced->getBounds(knob), {-30, -30, 40, 40}},
        {"knob in a stage sibling's space", knob->getBounds(beside), {30, 90, 10, 10}},
    };
    for (const auto& c : bounds) {
        SCOPED_TRACE(c.what);
        expectRect(c.got, c.wanted);
    }
    EXPECT_TRUE(knob->hitTestPoint(135, 95));
    EXPECT_FALSE(knob->hitTestPoint(115, 85)) << "where plain products would put the knob";

    stage->touchMove(135, 95);
    expectPoint({knob->mouseX(), knob->mouseY()}, 5, 5);
    Point pressedAt;
    knob->addEventListener(events::MouseEvent::MOUSE_DOWN,
                           core::Function::of("local", [&](events::MouseEvent& e) {
                               pressedAt = {e.localX(), e.localY()};
                           }));
    stage->touchDown(135, 95);
    expectPoint(pressedAt, 5, 5);

    // Dragged within the corner, the point taken stays under the pointer.
    knob->startDrag();
    stage->touchMove(132, 93);
    expectPoint({knob->x(), knob->y()}, 27, 28);
    expectPoint(knob->localToGlobal({5, 5}), 132, 93);
    EXPECT_EQ(stage->targetAt(132, 93), knob);
    knob->stopDrag();
    stage->touchUp(132, 93);
}

// A second frame fills the first one's middle (at (10, 10), half size: its own middle vanishes, its corners meet);
// its corner shows through the first one's middle, stretched x 5 and x 3: a knob there shows 50 x 30 from (80, 60).
TEST_F(SlicedSpriteTest, NestedGridsConvertAsTheyAreDrawnAndHit)
{
    auto outer = framedSprite(false);
    auto inner = slicedFrame(false, "inner", 10, 10, 0.5, 0.5);
    outer->addChild(inner);
    auto knob = box(30, 30, 10, 10, 0x0000FF);
    knob->name("knob");
    inner->addChild(knob);

    expectRect(knob->getBounds(stage), {80, 60, 50, 30});
    expectRect(inner->getBounds(stage), {30, 30, 100, 60});
    expectRect(knob->getBounds(outer), {20, 20, 10, 10});
    expectPoint(knob->globalToLocal({105, 75}), 5, 5);
    expectPoint(knob->localToGlobal({5, 5}), 105, 75);
    expectPoint(inner->globalToLocal({105, 75}), 35, 35);
    auto nameAt = [&](double x, double y) { return stage->targetAt(x, y)->name(); };
    EXPECT_EQ(nameAt(81, 61), "knob");
    EXPECT_EQ(nameAt(129, 89), "knob");
    EXPECT_EQ(nameAt(78, 75), "inner") << "the inner frame's border left of its corner";
    EXPECT_EQ(nameAt(132, 75), "frame") << "the outer frame's right border";

    stage->touchDown(105, 75);
    knob->startDrag();
    stage->touchMove(100, 70);
    expectPoint(knob->localToGlobal({5, 5}), 100, 70);
    expectPoint({knob->x(), knob->y()}, 29, 30 - 5.0 / 3);
    knob->stopDrag();
    stage->touchUp(100, 70);
}

// Turned frames, one inside the other: a box's bounds on the stage are those of its image (traced along its sides
// point by point), not the bounding boxes of each level taken again at the next.
TEST_F(SlicedSpriteTest, BoundsThroughTurnedGridsAreTheImagesOwn)
{
    struct Case {
        const char* what;
        double x, y;
    };
    const Case cases[] = {{"in the inner frame's corner", 30, 30}, {"in its middle, across the outer grid", 15, 15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto outer = slicedFrame(false, "frame", 150, 30, 3, 2.5);
        outer->rotation(25);
        stage->addChild(outer);
        auto inner = slicedFrame(false, "inner", 12, 12, 1.5, 2);
        inner->rotation(-35);
        outer->addChild(inner);
        auto knob = box(c.x, c.y, 10, 10, 0x0000FF);
        inner->addChild(knob);

        Rectangle traced(knob->localToGlobal({0, 0}).x, knob->localToGlobal({0, 0}).y, 0, 0);
        const Point corners[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
        for (int side = 0; side < 4; ++side) {
            for (int i = 0; i <= 1000; ++i) {
                double t = i / 1000.0;
                const Point& a = corners[side];
                const Point& b = corners[(side + 1) % 4];
                Point p = knob->localToGlobal({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
                traced = traced.unionWith({p.x, p.y, 1e-9, 1e-9});
            }
        }
        Rectangle bounds = knob->getBounds(stage);
        EXPECT_NEAR(bounds.x, traced.x, 0.01);
        EXPECT_NEAR(bounds.y, traced.y, 0.01);
        EXPECT_NEAR(bounds.right(), traced.right(), 0.01);
        EXPECT_NEAR(bounds.bottom(), traced.bottom(), 0.01);
        stage->removeChild(outer);
    }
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
