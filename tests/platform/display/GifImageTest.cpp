#include "platform/display/GifImage.h"

#include "platform/display/BitmapData.h"
#include "tests/support/GifWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::display {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes bytesOf(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

// The colours of support::gifOf's table, index 0 clear when it is the transparent index.
std::uint32_t colourOf(std::uint8_t index, bool transparentZero)
{
    const std::uint32_t colours[] = {0xFF000000, 0xFFFF8020, 0xFF20C040, 0xFFFFFFFF};
    return index == 0 && transparentZero ? 0 : colours[index];
}

support::GifFrame frameOf(int width, int height, std::uint8_t (*index)(int x, int y), bool interlaced = false)
{
    support::GifFrame frame{.width = width, .height = height, .indices = {}, .interlaced = interlaced};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            frame.indices.push_back(index(x, y));
        }
    }
    return frame;
}

void expectPixels(const BitmapData& bitmap, const support::GifFrame& frame, bool transparentZero)
{
    ASSERT_EQ(bitmap.width(), frame.width);
    ASSERT_EQ(bitmap.height(), frame.height);
    int wrong = 0;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            const auto index = frame.indices[static_cast<std::size_t>(y * frame.width + x)];
            wrong += bitmap.getPixel32(x, y) != colourOf(index, transparentZero);
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST(GifImage, DecodesTheFirstImageThroughItsWholeCodeTable)
{
    struct Case {
        const char* what;
        support::GifFrame frame;
        bool transparentZero;
    };
    const Case cases[] = {
        {"stripes", frameOf(37, 23, [](int x, int y) { return std::uint8_t((x / 5 + y / 3) % 4); }), true},
        {"interlaced", frameOf(37, 23, [](int x, int y) { return std::uint8_t((x + 2 * y) % 4); }, true), false},
        // One colour: every new code is the entry being made (the decoder's special case).
        {"one colour", frameOf(64, 64, [](int, int) { return std::uint8_t(2); }), false},
        // Noise fills the 4096-entry table many times: the writer clears it, the codes widen to 12 bits.
        {"noise", frameOf(300, 200, [](int x, int y) { return std::uint8_t((unsigned(x * 7 + y * 300) * 2654435761u >> 13) % 4); }),
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto bytes = bytesOf(support::gifOf(c.frame.width, c.frame.height, {c.frame}, c.transparentZero));
        expectPixels(*GifImage::find(bytes).decode(bytes), c.frame, c.transparentZero);
    }
}

TEST(GifImage, DataThatEndsEarlyOrBreaksLeavesTheRestAtIndexZero)
{
    const auto frame = frameOf(16, 8, [](int, int) { return std::uint8_t(3); });
    const auto whole = bytesOf(support::gifOf(16, 8, {frame}, false));
    const auto image = GifImage::find(whole);
    // The first data sub-block cut to its first byte: a clear code and one white pixel.
    Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(image.dataAt) + 3);
    cut[image.dataAt + 1] = 1;
    // After the clear code and the literal, code 7 (bits 6 and 7 of the first byte, bit 0 of the second): the
    // table's next entry is 6, so no table has it.
    Bytes broken = cut;
    broken[image.dataAt + 1] = 2;
    broken[image.dataAt + 2] |= 0xC0;
    broken.push_back(0x01);
    for (const auto& [what, bytes, white] : {std::tuple{"cut off", cut, 1}, std::tuple{"broken", broken, 1}}) {
        SCOPED_TRACE(what);
        const auto bitmap = GifImage::find(bytes).decode(bytes);
        EXPECT_EQ(bitmap->getPixel32(0, 0), 0xFFFFFFFFu);
        EXPECT_EQ(bitmap->getPixel32(white, 0), 0xFF000000u);
        EXPECT_EQ(bitmap->getPixel32(15, 7), 0xFF000000u);
    }
}

}  // namespace
}  // namespace platform::display
