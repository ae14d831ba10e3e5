/*
 * Checks the value types for points, rectangles, matrices and colour transforms on plain numbers,
 * with no stage or display objects. Matrix results are compared within a tolerance, while
 * rectangles and colours, whose expected values are exact, use equality.
 */
#include "platform/display/ColorTransform.h"
#include "platform/display/Matrix.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <type_traits>

namespace platform::display {

static_assert(std::is_trivially_copyable_v<Point> && std::is_trivially_copyable_v<Rectangle> &&
              std::is_trivially_copyable_v<Matrix> && std::is_trivially_copyable_v<ColorTransform>);

// GoogleTest finds PrintTo by argument-dependent lookup, which does not search the unnamed
// namespace, so these overloads stand outside it.
void PrintTo(const Point& p, std::ostream* os)
{
    *os << p.toString();
}
void PrintTo(const Rectangle& r, std::ostream* os)
{
    *os << r.toString();
}

namespace {

void expectNear(const Point& actual, const Point& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

TEST(Matrix, InverseUndoesEveryKindOfTransform)
{
    // Identity, scale with offset, skew and mirror. None has a zero determinant; the skewed one
    // has 0.5 * 1.2 + 0.8 * 0.3 = 0.84.
    Matrix matrices[] = {
        {},
        {2, 0, 0, 3, 10, -4},
        {0.5, 0.8, -0.3, 1.2, 7, 9},
        {-1, 0, 0, 1, 100, 0},
    };
    for (const auto& m : matrices) {
        SCOPED_TRACE(m.toString());
        Point p{13.5, -2.25};
        expectNear(m.inverted().transformPoint(m.transformPoint(p)), p);
    }
}

TEST(Matrix, ASingularMatrixInvertsToTheRuntimesDegenerateForm)
{
    // A zero determinant has no inverse: the result keeps the zeros and negates the translation,
    // without dividing or throwing.
    Matrix flat(0, 0, 0, 0, 5, 6);
    EXPECT_EQ(flat.inverted(), Matrix(0, 0, 0, 0, -5, -6));
}

TEST(Matrix, ConcatAppliesTheGivenMatrixAfterThisOne)
{
    Matrix m;
    m.translate(10, 0);
    m.scale(2, 2);
    m.rotate(std::numbers::pi / 2);
    // (1, 0) -> translate (11, 0) -> scale (22, 0) -> rotate (0, 22)
    expectNear(m.transformPoint({1, 0}), {0, 22});
    // The delta form leaves out the translation: (1, 0) scales to (2, 0) and turns to (0, 2).
    expectNear(m.deltaTransformPoint({1, 0}), {0, 2});
}

TEST(Matrix, GradientBoxMapsTheUnitGradientSquareOntoTheBox)
{
    Matrix m;
    m.createGradientBox(200, 100, 0, 10, 20);
    // The square is 1638.4 wide and centred on 0, so its corner maps to the box centre (110, 70)
    // minus half the size (100, 50).
    expectNear(m.transformPoint({-819.2, -819.2}), {10, 20});
    expectNear(m.transformPoint({819.2, 819.2}), {210, 120});
}

TEST(Rectangle, SetOperations)
{
    Rectangle a{0, 0, 10, 10};
    Rectangle b{5, 5, 10, 10};
    EXPECT_EQ(a.intersection(b), Rectangle(5, 5, 5, 5));
    EXPECT_EQ(a.unionWith(b), Rectangle(0, 0, 15, 15));
    EXPECT_TRUE(a.intersects(b));
    EXPECT_FALSE(a.intersects({10, 0, 5, 5}));  // touching edges share no area
    EXPECT_EQ(a.intersection({20, 20, 1, 1}), Rectangle());
    // An empty rectangle adds nothing to a union; counted as a point at the origin, it would give
    // (0, 0, 15, 15).
    EXPECT_EQ(Rectangle().unionWith(b), b);
    EXPECT_TRUE(a.contains(0, 0));
    // The left and top edges belong to the rectangle, the right edge does not.
    EXPECT_FALSE(a.contains(10, 5));
    EXPECT_TRUE(Rectangle(0, 0, 0, 5).isEmpty());
    Rectangle c = a;
    c.inflate(1, 2);
    EXPECT_EQ(c, Rectangle(-1, -2, 12, 14));
    // Moving the left edge keeps the right one at 11, so the width shrinks from 12 to 11.
    c.left(0);
    EXPECT_EQ(c.right(), 11);
}

TEST(ColorTransform, ColorSetsOffsetsAndClearsMultipliers)
{
    ColorTransform t;
    t.color(0x336699);
    EXPECT_EQ(t.color(), 0x336699u);
    EXPECT_EQ(t.apply(0xFF000000 | 0xFFFFFF), 0xFF336699u);
    ColorTransform half(1, 1, 1, 0.5);
    // 255 * 0.5 = 127.5 is cut to 127 (0x7F), and the colour channels are not scaled by the alpha.
    EXPECT_EQ(half.apply(0xFF102030), 0x7F102030u);
}

}  // namespace
}  // namespace platform::display
