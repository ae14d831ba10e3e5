/*
 * Checks how display objects are turned into bitmaps and how they are rotated in place. The
 * snapshot tests share one red box with a blue child, give the root a position and at times a
 * scale or rotation, and then probe single pixels, so a root transform that leaked into the
 * drawing would move the coloured edges. The rotation tests use a bare box and compare its matrix
 * or its bounds as seen from the stage.
 */
#include "runtime/display/DisplayObjectConverter.h"

#include "tests/support/display/StageFixture.h"

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Matrix.h"

#include <gtest/gtest.h>

namespace runtime::display {
namespace {

using platform::display::Matrix;
using platform::display::Rectangle;

constexpr std::uint32_t Red = 0xFFFF0000;
constexpr std::uint32_t Blue = 0xFF0000FF;

class DisplayObjectConverterTest : public support::StageTest {
protected:
    // A 100 x 50 red box with a 20 x 20 blue child at (60, 10); the tree sits at (30, 40), scaled, off origin.
    std::shared_ptr<platform::display::Sprite> knownTree()
    {
        auto tree = box(30, 40, 100, 50, 0xFF0000);
        tree->addChild(box(60, 10, 20, 20, 0x0000FF));
        return tree;
    }

    // An expected colour with zero alpha only asks that the pixel be fully transparent; its other
    // channels are ignored. Other colours are compared through colorsNear, and the trace names the
    // probe that failed.
    static void expectPixels(const platform::display::BitmapData& data,
                             std::initializer_list<std::tuple<int, int, std::uint32_t>> probes)
    {
        for (auto [x, y, expected] : probes) {
            SCOPED_TRACE(::testing::Message() << "pixel " << x << "," << y);
            std::uint32_t actual = data.getPixel32(x, y);
            if ((expected >> 24) == 0) {
                EXPECT_EQ(actual >> 24, 0u);
            } else {
                EXPECT_TRUE(support::colorsNear(actual, expected)) << std::hex << actual;
            }
        }
    }
};

TEST_F(DisplayObjectConverterTest, ARegionSnapshotDrawsTheTreeInItsOwnCoordinates)
{
    auto tree = knownTree();
    tree->scaleX(3);
    tree->rotation(30);
    stage->addChild(tree);
    // The region starts 64 units left of the tree's origin, so a point at x in the tree lands in
    // column x + 64. The child spans x 60 to 79, that is columns 124 to 143, and the probe at 64 +
    // 65 = 129 falls inside it. The region is 60 high and the box 50, which leaves the last ten
    // rows clear.
    auto data = DisplayObjectConverter::createBitmapDataByBounds(tree, Rectangle(-64, 0, 200, 60));
    EXPECT_EQ(data->width(), 200);
    EXPECT_EQ(data->height(), 60);
    expectPixels(*data, {{0, 5, 0},
                         {63, 25, 0},        // the first 64 columns are left of the content: clear
                         {64, 5, Red},
                         {64 + 59, 25, Red},
                         {64 + 65, 25, Blue},  // the child, where its parent's space puts it
                         {64 + 99, 45, Red},
                         {64 + 100, 25, 0},
                         {100, 55, 0}});
}

TEST_F(DisplayObjectConverterTest, AnObjectSnapshotIsTheObjectsSizeAtItsOwnOrigin)
{
    auto tree = knownTree();
    tree->scaleX(2);  // 200 wide in its parent's space; drawn unscaled
    auto data = DisplayObjectConverter::createBitmapData(tree);
    EXPECT_EQ(data->width(), 200);
    EXPECT_EQ(data->height(), 50);
    // The red ends at column 99 although the bitmap is 200 wide: the size follows the scale, the
    // drawing does not, so the right half stays clear.
    expectPixels(*data, {{0, 0, Red}, {70, 20, Blue}, {99, 49, Red}, {100, 20, 0}, {199, 49, 0}});
}

TEST_F(DisplayObjectConverterTest, SnapshotBitmapsSnapAsTheSlidesNeed)
{
    auto tree = knownTree();
    auto sliding = DisplayObjectConverter::createBitmapByBounds(tree, Rectangle(0, 0, 100, 50));
    EXPECT_EQ(sliding->pixelSnapping(), platform::display::PixelSnapping::NEVER);
    EXPECT_TRUE(sliding->smoothing());
    sliding->x(10.25);
    EXPECT_EQ(sliding->x(), 10.25);
    auto plain = DisplayObjectConverter::createBitmap(tree);
    EXPECT_EQ(plain->pixelSnapping(), platform::display::PixelSnapping::AUTO);
    // The cut begins at x 50, which moves the child from x 60 to column 10; the probe at column 15
    // is therefore blue.
    auto cut = DisplayObjectConverter::cutNConvertToBitmap(tree, Rectangle(50, 0, 50, 50));
    EXPECT_EQ(cut->bitmapData()->width(), 50);
    expectPixels(*cut->bitmapData(), {{0, 0, Red}, {15, 20, Blue}, {49, 49, Red}});
}

TEST_F(DisplayObjectConverterTest, QuarterTurnsKeepTheObjectOverTheAreaAtItsOrigin)
{
    // A turn about the origin alone would swing the box out of its area, so the expected matrices
    // also carry a shift. For 90 degrees x becomes 50 - y and y becomes x: the corner (0, 50) goes
    // to (0, 0), and the box covers 50 x 100 from the origin.
    struct Case {
        std::uint32_t degrees;
        Matrix expected;
    };
    // A 100 x 50 box with the identity transform.
    const Case cases[] = {{0, Matrix()},
                          {360, Matrix()},
                          {90, Matrix(0, 1, -1, 0, 50, 0)},
                          {135, Matrix(-1, 0, 0, -1, 100, 50)},  // 1.5 quarter turns round to 2
                          {270, Matrix(0, -1, 1, 0, 0, 100)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        auto object = box(0, 0, 100, 50);
        DisplayObjectConverter::rotate90Degree(object, c.degrees);
        EXPECT_EQ(object->matrix(), c.expected);
        auto bounds = object->getBounds(stage);
        EXPECT_NEAR(bounds.x, 0, 1e-9);
        EXPECT_NEAR(bounds.y, 0, 1e-9);
    }
}

TEST_F(DisplayObjectConverterTest, RotateTurnsAboutTheCentre)
{
    auto object = box(10, 20, 100, 50);
    DisplayObjectConverter::rotate(object, 90);
    auto bounds = object->getBounds(stage);
    // The centre (60, 45) stays put; the box now stands 50 wide and 100 high.
    EXPECT_NEAR(bounds.x, 35, 1e-9);
    // Half the new height above the centre: 45 - 50 = -5. The left edge follows in the same way,
    // 60 - 25 = 35.
    EXPECT_NEAR(bounds.y, -5, 1e-9);
    EXPECT_NEAR(bounds.width, 50, 1e-9);
    EXPECT_NEAR(bounds.height, 100, 1e-9);
}

}  // namespace
}  // namespace runtime::display
