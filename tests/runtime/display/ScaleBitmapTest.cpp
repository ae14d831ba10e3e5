/*
 * Checks a bitmap that resizes in two ways: with a grid it redraws its pixel data at the requested
 * size, keeping the corners as they are and stretching the rest, and without one it leaves the
 * pixels alone and changes its scale. The shared test image gives each corner its own colour, so a
 * probe tells which slice a pixel came from. Setting or clearing the grid can swap the pixel data
 * being shown, and several tests follow which data is kept, replaced or disposed.
 */
#include "runtime/display/ScaleBitmap.h"

#include "platform/core/Error.h"
#include "platform/display/BitmapData.h"
#include "tests/support/LoopFixture.h"

#include <gtest/gtest.h>

using platform::core::make;
using platform::display::BitmapData;
using platform::display::Rectangle;
using runtime::display::ScaleBitmap;

namespace {

constexpr std::uint32_t Red = 0xFFFF0000;
constexpr std::uint32_t Green = 0xFF00FF00;
constexpr std::uint32_t Yellow = 0xFFFFFF00;
constexpr std::uint32_t White = 0xFFFFFFFF;
constexpr std::uint32_t Blue = 0xFF0000FF;
constexpr std::uint32_t Grey = 0xFF808080;

// 32 x 32: four 4 x 4 corners of their own colours, blue edges, a grey centre.
std::shared_ptr<BitmapData> framedImage()
{
    // Blue has to come first: it covers the whole image, and what the centre and the corners leave
    // uncovered becomes the four edges.
    auto image = make<BitmapData>(32, 32, true, Blue);
    image->fillRect({4, 4, 24, 24}, Grey);
    image->fillRect({0, 0, 4, 4}, Red);
    image->fillRect({28, 0, 4, 4}, Green);
    image->fillRect({0, 28, 4, 4}, Yellow);
    image->fillRect({28, 28, 4, 4}, White);
    return image;
}

class ScaleBitmapTest : public support::LoopTest {};

}  // namespace

TEST_F(ScaleBitmapTest, NineSlicesKeepCornersAndStretchEdgesAndCentre)
{
    auto bitmap = make<ScaleBitmap>(framedImage());
    bitmap->scale9Grid(Rectangle(4, 4, 24, 24));
    bitmap->setSize(100, 50);
    const auto& shown = *bitmap->bitmapData();
    ASSERT_EQ(shown.width(), 100);
    ASSERT_EQ(shown.height(), 50);
    EXPECT_EQ(bitmap->width(), 100);
    struct Probe {
        int x, y;
        std::uint32_t color;
    };
    // The borders stay 4 pixels wide at 100 x 50, so the right corners begin at column 96 and the
    // bottom ones at row 46. The pairs (3, 3) and (4, 4), and (95, 45) and (96, 46), sit on both
    // sides of a seam and would show a border that is off by one pixel.
    const Probe probes[] = {
        {0, 0, Red},     {3, 3, Red},      {96, 0, Green}, {99, 3, Green}, {0, 46, Yellow}, {3, 49, Yellow},
        {96, 46, White}, {99, 49, White},  {50, 1, Blue},  {1, 25, Blue},  {98, 25, Blue},  {50, 48, Blue},
        {4, 4, Grey},    {50, 25, Grey},   {95, 45, Grey},
    };
    for (const auto& probe : probes) {
        SCOPED_TRACE(std::to_string(probe.x) + "," + std::to_string(probe.y));
        EXPECT_EQ(shown.getPixel32(probe.x, probe.y), probe.color);
    }
}

TEST_F(ScaleBitmapTest, NeverSmallerThanItsFixedBorders)
{
    auto bitmap = make<ScaleBitmap>(framedImage());
    bitmap->scale9Grid(Rectangle(4, 4, 24, 24));
    // The two borders need 4 + 4 = 8 pixels in each direction, so a request for 2 is raised to 8.
    // Only the corners are left then, and (7, 7) is the last pixel of the white one.
    bitmap->setSize(2, 2);
    EXPECT_EQ(bitmap->bitmapData()->width(), 8);
    EXPECT_EQ(bitmap->bitmapData()->height(), 8);
    EXPECT_EQ(bitmap->bitmapData()->getPixel32(7, 7), White);
}

TEST_F(ScaleBitmapTest, GridMustFitTheSource)
{
    auto bitmap = make<ScaleBitmap>(framedImage());
    try {
        bitmap->scale9Grid(Rectangle(4, 4, 29, 24));  // right edge 33
        FAIL() << "a grid past the image was taken";
    } catch (const platform::core::Error& error) {
        EXPECT_EQ(error.message(), "#001 - The _scale9Grid does not match the original BitmapData");
    }
    // The refused grid must not stay behind as the current one.
    EXPECT_FALSE(bitmap->scale9Grid());
    bitmap->scale9Grid(Rectangle(4, 4, 28, 24));  // right edge 32 fits
    EXPECT_TRUE(bitmap->scale9Grid());
}

TEST_F(ScaleBitmapTest, UnchangedSizeOrGridRebuildsNothing)
{
    auto bitmap = make<ScaleBitmap>(framedImage());
    bitmap->scale9Grid(Rectangle(4, 4, 24, 24));
    auto shown = bitmap->bitmapData();
    bitmap->width(32);
    bitmap->scale9Grid(Rectangle(4, 4, 24, 24));
    // Comparing the pointers proves that no new pixel data was made: the width was 32 already, and
    // the second grid equals the first.
    EXPECT_EQ(bitmap->bitmapData(), shown);
}

TEST_F(ScaleBitmapTest, OwnsWhatItShowsAndDisposesWhatItReplaces)
{
    auto given = framedImage();
    auto bitmap = make<ScaleBitmap>(given);
    EXPECT_EQ(bitmap->bitmapData(), given);
    // The original is held apart from the data shown. The data shown is disposed once the grid
    // replaces it, so pixels handed to the constructor must not be used after that.
    EXPECT_NE(bitmap->getOriginalBitmapData(), given);
    bitmap->scale9Grid(Rectangle(4, 4, 24, 24));
    EXPECT_TRUE(given->isDisposed());
}

TEST_F(ScaleBitmapTest, NewSmallerPixelsDropTheGridAndShowWhole)
{
    auto bitmap = make<ScaleBitmap>(framedImage());
    bitmap->scale9Grid(Rectangle(4, 4, 24, 24));
    bitmap->setSize(100, 50);
    auto small = make<BitmapData>(16, 16, true, Green);
    // A grid that reaches to 28 cannot fit 16 x 16 pixels, so it is dropped. The earlier size of
    // 100 x 50 goes too, and the new pixels show at their own size.
    bitmap->bitmapData(small);
    EXPECT_FALSE(bitmap->scale9Grid());
    EXPECT_EQ(bitmap->width(), 16);
    EXPECT_EQ(bitmap->scaleX(), 1);
    EXPECT_FALSE(small->isDisposed()) << "the caller keeps its own pixels";
}

TEST_F(ScaleBitmapTest, WithoutGridItScales)
{
    auto bitmap = make<ScaleBitmap>(framedImage());
    bitmap->setSize(64, 16);
    EXPECT_EQ(bitmap->scaleX(), 2);
    EXPECT_EQ(bitmap->scaleY(), 0.5);
    EXPECT_EQ(bitmap->bitmapData()->width(), 32);
    bitmap->scale9Grid(Rectangle(4, 4, 24, 24));
    EXPECT_EQ(bitmap->bitmapData()->width(), 64) << "a grid rebuilds at the displayed size, at scale 1";
    EXPECT_EQ(bitmap->scaleX(), 1);
    // Without the grid the 32 pixel wide data is shown again, and the width of 64 is kept by
    // scaling.
    bitmap->scale9Grid(std::nullopt);
    EXPECT_EQ(bitmap->width(), 64);
    EXPECT_EQ(bitmap->bitmapData()->width(), 32);
}

TEST_F(ScaleBitmapTest, PixelDataIsRequired)
{
    EXPECT_THROW((void)make<ScaleBitmap>(nullptr), platform::core::ArgumentError);
}
