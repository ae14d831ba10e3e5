#include "platform/display/BitmapData.h"

#include "platform/core/Error.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "tests/support/display/StageFixture.h"

#include <gtest/gtest.h>

namespace platform::display {
namespace {

using core::make;

class BitmapDataTest : public support::StageTest {};

TEST_F(BitmapDataTest, PixelsReadBackUnpremultiplied)
{
    auto data = make<BitmapData>(4, 4, true, 0);
    struct Case {
        std::uint32_t written;
        std::uint32_t read;
    };
    const Case cases[] = {
        {0xFF336699, 0xFF336699}, {0x80FF0000, 0x80FF0000}, {0x00FFFFFF, 0x00000000}, {0x40204060, 0x40204060}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        data->setPixel32(1, 1, c.written);
        EXPECT_TRUE(support::colorsNear(data->getPixel32(1, 1), c.read, 2));
    }
    EXPECT_EQ(data->getPixel32(-1, 0), 0u);
    data->setPixel32(99, 99, 0xFFFFFFFF);  // outside: ignored
    auto opaque = make<BitmapData>(2, 2, false, 0x00123456);
    EXPECT_EQ(opaque->getPixel32(0, 0), 0xFF123456u);
}

TEST_F(BitmapDataTest, FillCopyCloneAndVectors)
{
    auto data = make<BitmapData>(10, 10, true, 0);
    data->fillRect({2, 2, 3, 3}, 0xFF00FF00);
    EXPECT_EQ(data->getPixel32(2, 2), 0xFF00FF00u);
    EXPECT_EQ(data->getPixel32(5, 5), 0u);

    auto copy = data->clone();
    data->fillRect(data->rect(), 0xFFFF0000);
    EXPECT_EQ(copy->getPixel32(3, 3), 0xFF00FF00u);

    auto target = make<BitmapData>(10, 10, true, 0xFF0000FF);
    target->copyPixels(*copy, {2, 2, 3, 3}, {0, 0});
    EXPECT_EQ(target->getPixel32(0, 0), 0xFF00FF00u);
    EXPECT_EQ(target->getPixel32(3, 3), 0xFF0000FFu);

    auto pixels = target->getVector({0, 0, 2, 1});
    EXPECT_EQ(pixels, (std::vector<std::uint32_t>{0xFF00FF00, 0xFF00FF00}));
    target->setVector({8, 8, 2, 1}, {0xFFFFFFFF, 0xFF000000});
    EXPECT_EQ(target->getPixel32(9, 8), 0xFF000000u);
}

TEST_F(BitmapDataTest, DisposeFreesAndLaterUseThrows)
{
    auto data = make<BitmapData>(8, 8);
    data->dispose();
    EXPECT_TRUE(data->isDisposed());
    EXPECT_THROW(data->width(), core::ArgumentError);
    try {
        data->getPixel32(0, 0);
        FAIL();
    } catch (const core::ArgumentError& error) {
        EXPECT_EQ(error.message(), "Error #2015: Invalid BitmapData.");
    }
    data->dispose();
}

TEST_F(BitmapDataTest, InvalidSizesAreRefused)
{
    EXPECT_THROW((void)make<BitmapData>(0, 10), core::ArgumentError);
    EXPECT_THROW((void)make<BitmapData>(8192, 1), core::ArgumentError);
    EXPECT_THROW((void)make<BitmapData>(5000, 5000), core::ArgumentError);
}

TEST_F(BitmapDataTest, PngRoundTrip)
{
    auto data = make<BitmapData>(3, 2, true, 0);
    data->setPixel32(0, 0, 0xFFFF0000);
    data->setPixel32(2, 1, 0x800000FF);
    auto bytes = data->encodePng();
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(bytes[1], 'P');
    auto back = BitmapData::decodePng(bytes);
    EXPECT_EQ(back->width(), 3);
    EXPECT_EQ(back->getPixel32(0, 0), 0xFFFF0000u);
    EXPECT_TRUE(support::colorsNear(back->getPixel32(2, 1), 0x800000FF));
    EXPECT_THROW((void)BitmapData::decodePng({1, 2, 3}), core::ArgumentError);
}

TEST_F(BitmapDataTest, DrawsDisplayObjectsThroughTheRenderer)
{
    auto sprite = box(0, 0, 4, 4, 0x00FF00);
    sprite->x(50);  // the sprite's own transform is replaced by the matrix
    auto data = make<BitmapData>(10, 10, true, 0);
    data->draw(sprite, Matrix(1, 0, 0, 1, 3, 3));
    EXPECT_EQ(data->getPixel32(4, 4), 0xFF00FF00u);
    EXPECT_EQ(data->getPixel32(1, 1), 0u);

    data->draw(sprite, Matrix(), ColorTransform(0, 0, 0, 1, 255, 0, 0, 0), Rectangle{0, 0, 2, 2});
    EXPECT_EQ(data->getPixel32(1, 1), 0xFFFF0000u);
    EXPECT_EQ(data->getPixel32(3, 3), 0xFF00FF00u);  // outside the clip: unchanged
}

TEST_F(BitmapDataTest, BitmapsShowingChangedPixelsAreMarkedChanged)
{
    auto data = make<BitmapData>(4, 4);
    auto bitmap = make<Bitmap>(data);
    auto before = bitmap->contentStamp();
    data->setPixel32(0, 0, 0xFF000000);
    EXPECT_NE(bitmap->contentStamp(), before);
    EXPECT_EQ(bitmap->width(), 4);
}

}  // namespace
}  // namespace platform::display
