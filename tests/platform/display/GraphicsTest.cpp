/*
 * Checks what a Graphics records from drawing calls: exact bounds, the order of fills and strokes,
 * content hashes and the change stamp of the owning shape. Most tests use a Graphics on its own;
 * the last one draws through a Shape to see the change reach its owner.
 */
#include "platform/display/Graphics.h"

#include "platform/display/Shape.h"
#include "tests/support/display/StageFixture.h"

#include <gtest/gtest.h>

namespace platform::display {
namespace {

using core::make;

void expectNear(const Rectangle& actual, const Rectangle& expected, double tolerance = 1e-6)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual.toString();
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual.toString();
    EXPECT_NEAR(actual.width, expected.width, tolerance) << actual.toString();
    EXPECT_NEAR(actual.height, expected.height, tolerance) << actual.toString();
}

TEST(Graphics, BoundsAreExactForEveryCommand)
{
    struct Case {
        const char* name;
        void (*draw)(Graphics&);
        Rectangle bounds;
    };
    // For the cubic, both control points at y 100 weigh 3/8 at the middle of the curve, so it
    // peaks at 75, not at 100.
    const Case cases[] = {
        {"rect", [](Graphics& g) { g.drawRect(1, 2, 30, 40); }, {1, 2, 30, 40}},
        {"circle", [](Graphics& g) { g.drawCircle(10, 10, 5); }, {5, 5, 10, 10}},
        {"ellipse", [](Graphics& g) { g.drawEllipse(0, 0, 40, 20); }, {0, 0, 40, 20}},
        {"round rect", [](Graphics& g) { g.drawRoundRect(0, 0, 50, 30, 10); }, {0, 0, 50, 30}},
        {"complex", [](Graphics& g) { g.drawRoundRectComplex(0, 0, 50, 30, 1, 2, 3, 4); }, {0, 0, 50, 30}},
        // A quadratic bulges half way to its control point: from (0, 0) via (50, 100) to (100, 0) peaks at 50.
        {"curve", [](Graphics& g) { g.moveTo(0, 0), g.curveTo(50, 100, 100, 0); }, {0, 0, 100, 50}},
        {"cubic", [](Graphics& g) { g.moveTo(0, 0), g.cubicCurveTo(0, 100, 100, 100, 100, 0); }, {0, 0, 100, 75}},
        {"polyline", [](Graphics& g) { g.drawPolyline({{0, 0}, {10, -5}, {20, 5}}); }, {0, -5, 20, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Graphics g;
        // Colour 0 is black, still a fill. With no line style set, nothing widens the bounds.
        g.beginFill(0);
        c.draw(g);
        g.endFill();
        expectNear(g.bounds(), c.bounds);
    }
}

TEST(Graphics, StrokesDrawAboveTheirFillAndLinesWithoutAFillCount)
{
    Graphics g;
    g.lineStyle(2, 0xFF0000);
    g.beginFill(0x00FF00);
    g.drawRect(0, 0, 10, 10);
    g.endFill();
    // Called without arguments, lineStyle switches the stroke off.
    g.lineStyle();
    g.moveTo(0, 0);
    g.lineTo(100, 100);  // no line style any more: draws nothing
    const auto& ops = g.ops();
    // ASSERT stops the test here, since the lines below index both entries.
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_FALSE(ops[0].isStroke);
    EXPECT_TRUE(ops[1].isStroke);
    // The 2 thick stroke adds 1 per side, giving -1..11; a recorded line to (100, 100) would
    // stretch the bounds far beyond that.
    expectNear(g.bounds(), {-1, -1, 12, 12});
}

TEST(Graphics, ClearAndCopyAndContentHash)
{
    Graphics a;
    a.beginFill(0x123456, 0.5);
    a.drawCircle(0, 0, 10);
    Graphics b;
    b.copyFrom(a);
    EXPECT_EQ(a.contentHash(), b.contentHash());
    // Drawing into the copy must leave a alone: with shared commands the two hashes would still
    // agree.
    b.lineTo(5, 5);
    EXPECT_NE(a.contentHash(), b.contentHash());
    b.clear();
    EXPECT_TRUE(b.isEmpty());
    EXPECT_TRUE(b.bounds().isEmpty());
}

TEST(Graphics, DrawingMarksTheOwnerChanged)
{
    auto shape = make<Shape>();
    auto before = shape->contentStamp();
    // No fill or line style is set, and the stamp must change all the same.
    shape->graphics().drawRect(0, 0, 1, 1);
    EXPECT_NE(shape->contentStamp(), before);
}

}  // namespace
}  // namespace platform::display
