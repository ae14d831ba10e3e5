/*
 * Checks how a display object's properties, its matrix and its place in the tree act together. The
 * tests build small trees of sprites and shapes, put them on the fixture's stage where a result
 * depends on it, and compare with positions worked out by hand. Computed geometry goes through
 * expectNear because rotation leaves rounding errors, while exact comparison is kept for values
 * that must come back unchanged. Later tests cover the links between objects, such as masks and
 * parents, and which writer wins when code and the timeline set the same property.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "tests/support/display/StageFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>

namespace platform::display {
namespace {

using core::make;

// Identity matters here: masks, parents and roots are compared by pointer, so a copy would count
// as another object.
static_assert(!std::is_copy_constructible_v<DisplayObject> && !std::is_move_constructible_v<DisplayObject>);

void expectNear(const Point& actual, const Point& expected, double tolerance = 1e-9)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

void expectNear(const Rectangle& actual, const Rectangle& expected, double tolerance = 1e-9)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual.toString();
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual.toString();
    EXPECT_NEAR(actual.width, expected.width, tolerance) << actual.toString();
    EXPECT_NEAR(actual.height, expected.height, tolerance) << actual.toString();
}

class DisplayObjectTest : public support::StageTest {};

TEST_F(DisplayObjectTest, PropertiesAndMatrixRoundTrip)
{
    struct Case {
        double x, y, scaleX, scaleY, rotation;
    };
    const Case cases[] = {
        {0, 0, 1, 1, 0}, {10, -5, 2, 0.5, 30}, {3, 4, -1, 1, 0}, {0, 0, 1, -2, -90}, {1, 1, 0.25, 3, 179},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rotation);
        auto shape = make<Shape>();
        shape->x(c.x);
        shape->y(c.y);
        shape->scaleX(c.scaleX);
        shape->scaleY(c.scaleY);
        shape->rotation(c.rotation);
        auto copy = make<Shape>();
        copy->matrix(shape->matrix());
        EXPECT_NEAR(copy->x(), c.x, 1e-9);
        EXPECT_NEAR(copy->y(), c.y, 1e-9);
        // Rotation is read from the matrix's x axis. For scaleX -1 that axis is (-1, 0), which
        // reads as 180 degrees, and the mirroring can then move to the y axis; hence only the
        // sizes of the scales are compared below.
        EXPECT_NEAR(copy->rotation(), c.scaleX < 0 ? 180 : c.rotation, 1e-9);
        EXPECT_NEAR(std::abs(copy->scaleX()), std::abs(c.scaleX), 1e-9);
        EXPECT_NEAR(std::abs(copy->scaleY()), std::abs(c.scaleY), 1e-9);
        // Exact on purpose: an assigned matrix must not be rebuilt from the rounded properties.
        EXPECT_EQ(copy->matrix(), shape->matrix());
        Point p{7, -3};
        expectNear(copy->matrix().transformPoint(p), shape->matrix().transformPoint(p));
    }
}

TEST_F(DisplayObjectTest, RotationWrapsAndNaNWritesAreIgnored)
{
    auto shape = make<Shape>();
    shape->rotation(270);
    // 270 - 360 = -90: angles past 180 read back as their negative equivalent.
    EXPECT_DOUBLE_EQ(shape->rotation(), -90);
    shape->x(5);
    shape->x(std::nan(""));
    shape->alpha(std::nan(""));
    shape->alpha(3);
    EXPECT_EQ(shape->x(), 5);
    EXPECT_EQ(shape->alpha(), 1);
}

TEST_F(DisplayObjectTest, BoundsInAnySpaceAndCoordinateRoundTrips)
{
    auto outer = make<Sprite>();
    outer->x(100);
    outer->y(50);
    outer->scaleX(2);
    auto inner = make<Sprite>();
    inner->rotation(90);
    inner->x(10);
    auto shape = rectShape(0, 0, 20, 10);
    inner->addChild(shape);
    outer->addChild(inner);
    stage->addChild(outer);

    // Inner space: 20 x 10 at the origin; rotated 90 degrees it covers x -10..0, y 0..20 in outer's space.
    expectNear(shape->getBounds(shape), {0, 0, 20, 10});
    // The x of 10 on inner shifts the rotated span from -10..0 to 0..10.
    expectNear(shape->getBounds(outer), {0, 0, 10, 20});
    // Outer doubles x and adds (100, 50), so x 0..10 becomes 100..120 and y 0..20 becomes 50..70.
    expectNear(shape->getBounds(stage), {100, 50, 20, 20});
    expectNear(outer->getBounds(stage), {100, 50, 20, 20});
    expectNear(stage->getBounds(shape), shape->getBounds(shape));
    // Width and height are measured in the parent's space, so an object's own scale and rotation
    // count: 10 * 2 = 20 for outer, and the turned 20 x 10 shape is 20 high for inner.
    EXPECT_NEAR(outer->width(), 20, 1e-9);
    EXPECT_NEAR(inner->height(), 20, 1e-9);

    Point local{3, 4};
    Point global = shape->localToGlobal(local);
    // The quarter turn takes (3, 4) to (10 - 4, 3) = (6, 3) in outer, which lands at (112, 53) on
    // the stage.
    expectNear(global, {100 + 2 * (10 - 4), 50 + 3});
    expectNear(shape->globalToLocal(global), local);
}

TEST_F(DisplayObjectTest, StrokesWidenBoundsButNotRect)
{
    auto shape = make<Shape>();
    shape->graphics().lineStyle(4, 0);
    shape->graphics().drawRect(0, 0, 10, 10);
    expectNear(shape->getBounds(shape), {-2, -2, 14, 14});
    expectNear(shape->getRect(shape), {0, 0, 10, 10});
}

TEST_F(DisplayObjectTest, ScrollRectOriginShowsAtThePosition)
{
    auto view = make<Sprite>();
    view->x(20);
    view->y(30);
    view->addChild(rectShape(0, 0, 500, 500));
    view->scrollRect(Rectangle{100, 200, 50, 40});
    stage->addChild(view);

    // The scroll rectangle's corner, not the local origin, sits at the view's position: global =
    // local - (100, 200) + (20, 30).
    expectNear(view->localToGlobal({100, 200}), {20, 30});
    expectNear(view->globalToLocal({25, 35}), {105, 205});
    expectNear(view->getBounds(stage), {20, 30, 50, 40});
    EXPECT_NEAR(view->width(), 50, 1e-9);
    // (60, 60) is local (140, 230), within 100..150 and 200..240; x 80 is local 160, past the
    // right edge.
    EXPECT_TRUE(view->hitTestPoint(60, 60, true));
    EXPECT_FALSE(view->hitTestPoint(80, 60, true));  // content is there, but outside the scroll rectangle
}

TEST_F(DisplayObjectTest, SettingWidthScales)
{
    auto shape = rectShape(0, 0, 40, 10);
    shape->width(100);
    // 100 / 40 = 2.5, while an empty shape has no width to divide by and keeps its scale of 1.
    EXPECT_DOUBLE_EQ(shape->scaleX(), 2.5);
    EXPECT_DOUBLE_EQ(shape->width(), 100);
    auto empty = make<Shape>();
    empty->width(50);
    EXPECT_EQ(empty->scaleX(), 1);
}

TEST_F(DisplayObjectTest, AMaskMasksOneObject)
{
    auto a = make<Sprite>();
    auto b = make<Sprite>();
    auto mask = rectShape(0, 0, 10, 10);
    a->mask(mask);
    EXPECT_EQ(mask->maskedObject(), a);
    // Giving the mask to b must also clear it from a, or two objects would claim a mask that
    // points back to just one.
    b->mask(mask);
    EXPECT_EQ(a->mask(), nullptr);
    EXPECT_EQ(b->mask(), mask);
    EXPECT_EQ(mask->maskedObject(), b);
    b->mask(nullptr);
    EXPECT_EQ(mask->maskedObject(), nullptr);
}

TEST_F(DisplayObjectTest, TimelineGivesWayToCodeProperty)
{
    auto clip = make<Sprite>();
    clip->timelineTransform(Matrix(2, 0, 0, 2, 10, 20));
    clip->timelineAlpha(0.5);
    EXPECT_EQ(clip->x(), 10);
    EXPECT_EQ(clip->scaleX(), 2);
    EXPECT_EQ(clip->alpha(), 0.5);

    // Writing x claims x alone. The other parts of the same timeline matrix must still be applied.
    clip->x(99);
    clip->alpha(1);
    clip->timelineTransform(Matrix(3, 0, 0, 3, 40, 50));
    clip->timelineAlpha(0.25);
    EXPECT_EQ(clip->x(), 99);       // written by code: kept
    EXPECT_EQ(clip->y(), 50);       // still the timeline's
    EXPECT_EQ(clip->scaleX(), 3);   // still the timeline's
    EXPECT_EQ(clip->alpha(), 1);    // written by code: kept
    EXPECT_FALSE(clip->isTransformWrittenByCode());

    // Assigning a whole matrix claims the entire transform, even when the value is the identity,
    // so the next timeline matrix changes nothing.
    clip->matrix(Matrix(1, 0, 0, 1, 0, 0));
    clip->timelineTransform(Matrix(5, 0, 0, 5, 7, 7));
    EXPECT_EQ(clip->matrix(), Matrix());
    EXPECT_TRUE(clip->isTransformWrittenByCode());
}

TEST_F(DisplayObjectTest, TimelineNeverTouchesVisible)
{
    auto clip = make<Sprite>();
    clip->visible(false);
    clip->timelineTransform(Matrix(1, 0, 0, 1, 3, 3));
    clip->timelineAlpha(1);
    EXPECT_FALSE(clip->visible());
}

TEST_F(DisplayObjectTest, StageAndRootFollowTheTree)
{
    auto a = make<Sprite>();
    auto b = make<Sprite>();
    a->addChild(b);
    EXPECT_EQ(b->stage(), nullptr);
    EXPECT_EQ(b->root(), nullptr);
    stage->addChild(a);
    EXPECT_EQ(b->stage(), stage);
    // The root is the ancestor directly below the stage; off the stage there is none, and the
    // stage is its own root.
    EXPECT_EQ(b->root(), a);
    EXPECT_EQ(stage->root(), stage);
    EXPECT_EQ(b->parent(), a);
}

TEST_F(DisplayObjectTest, ToStringNamesTheClass)
{
    EXPECT_EQ(make<Sprite>()->toString(), "[object Sprite]");
    EXPECT_EQ(stage->toString(), "[object Stage]");
}

}  // namespace
}  // namespace platform::display
