/*
 * Builds small PNG, JPEG and GIF byte strings by hand and checks the size ImageHeader::read finds
 * in them, or the exact message it refuses them with. The byte helpers join into one builder per
 * format, and the cases then cut or extend the results at known offsets. Changing a builder's
 * layout therefore moves the cut points in the case table too. The last test checks that
 * BitmapData applies the same size limit when it decodes a PNG.
 */
#include "platform/display/ImageHeader.h"

#include "platform/core/Error.h"
#include "platform/display/BitmapData.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace platform::display {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Takes the left side by value, so a chain of + keeps extending a temporary and the operands stay
// unchanged.
Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// PNG stores its numbers high byte first; the casts keep the low 8 bits of each shifted value.
Bytes big32(std::uint32_t value)
{
    return {static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
            static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
}

Bytes big16(std::uint32_t value)
{
    return {static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
}

// GIF stores the low byte first: 8191 (0x1FFF) becomes FF 1F here and 1F FF in big16.
Bytes little16(std::uint32_t value)
{
    return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8)};
}

// The signature and the IHDR chunk (8-bit RGBA, its CRC left as zeros: only the size is read).
Bytes png(std::uint32_t width, std::uint32_t height)
{
    // Signature 8, length 4, type 4, width 4 and height 4 make 24 bytes. A cut at 23 thus loses
    // the last byte of the height, and a cut at 12 ends just before the chunk type.
    return Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'} + big32(13) + Bytes{'I', 'H', 'D', 'R'} + big32(width) +
           big32(height) + Bytes{8, 6, 0, 0, 0, 0, 0, 0, 0};
}

// SOI, an APP0 segment, a Huffman table segment (DHT shares the frame markers' range), then the frame header.
Bytes jpeg(std::uint32_t width, std::uint32_t height, std::uint8_t frameMarker = 0xC0)
{
    // Segment lengths include their own two bytes: 16 is 2 plus 14 bytes of content. With the two
    // bytes of SOI, this segment ends at byte 20.
    const Bytes app0 = Bytes{0xFF, 0xE0} + big16(16) + Bytes{'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0};
    // The doubled 0xFF is a fill byte before the marker, and the last content byte is 0xFF as
    // well, so a reader must skip by the length instead of searching for the next 0xFF.
    const Bytes dht = Bytes{0xFF, 0xFF, 0xC4} + big16(5) + Bytes{0x00, 0x7F, 0xFF};
    // The frame header starts at byte 28 and gives the height before the width. The height ends at
    // byte 35, so a cut there leaves no width.
    return Bytes{0xFF, 0xD8} + app0 + dht + Bytes{0xFF, frameMarker} + big16(11) + Bytes{8} + big16(height) +
           big16(width) + Bytes{1, 1, 0x11, 0};
}

// The logical screen with a 2-colour table, a graphic control extension, then the first image descriptor and its
// (empty) pixel data.
Bytes gif(std::uint32_t screenWidth, std::uint32_t screenHeight, std::uint32_t width, std::uint32_t height)
{
    // The screen takes 13 bytes, the colour table ends at 19, the extension at 27, and the image
    // descriptor starts there. The cuts at 9, 19, 22 and 27 in the cases rely on these offsets.
    return Bytes{'G', 'I', 'F', '8', '9', 'a'} + little16(screenWidth) + little16(screenHeight) +
           Bytes{0x80, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF} + Bytes{0x21, 0xF9, 4, 0, 0, 0, 0, 0} + Bytes{0x2C} +
           little16(0) + little16(0) + little16(width) + little16(height) + Bytes{0, 2, 2, 0x4C, 0x01, 0, 0x3B};
}

// Only for shortening: a size beyond the end would append zeros.
Bytes cut(Bytes bytes, std::size_t size)
{
    bytes.resize(size);
    return bytes;
}

// 8191 x 2048 = 16775168 fits, while 4096 x 4096 = 16777216 is one pixel too many. The sides have
// their own limit: 8192 x 1 is refused despite its few pixels.
const std::string Limit = ": a bitmap has 1 to 8191 on a side and at most 16777215 pixels";

TEST(ImageHeader, ReadsTheSizeOrRefusesWhatABitmapCannotHold)
{
    using Kind = ImageHeader::Kind;
    struct Case {
        const char* what;
        Bytes bytes;
        std::optional<ImageHeader> header;  // none: refused with the message
        std::string message;
    };
    // Messages print the sides as found in the file, so the largest PNG must read as 4294967295
    // and not as -1. For GIF the first image with pixels decides, not the screen: 9000 x 0 around
    // a 3 x 2 image is accepted.
    const Case cases[] = {
        {"PNG at the limit", png(8191, 2048), ImageHeader{Kind::Png, 8191, 2048}, ""},
        {"PNG one pixel past the limit", png(4096, 4096), std::nullopt,
         "The PNG image is 4096 x 4096 pixels" + Limit},
        {"PNG side past the limit", png(8192, 1), std::nullopt, "The PNG image is 8192 x 1 pixels" + Limit},
        {"PNG of 22000 x 22000", png(22000, 22000), std::nullopt, "The PNG image is 22000 x 22000 pixels" + Limit},
        {"PNG of the largest sides", png(0xFFFFFFFF, 0xFFFFFFFF), std::nullopt,
         "The PNG image is 4294967295 x 4294967295 pixels" + Limit},
        {"PNG without pixels", png(0, 10), std::nullopt, "The PNG image is 0 x 10 pixels" + Limit},
        {"PNG cut off in IHDR", cut(png(1, 1), 23), std::nullopt, "The PNG image header is cut off before its size"},
        {"PNG not starting with IHDR", cut(png(1, 1), 12) + Bytes{'g', 'A', 'M', 'A'} + big32(1) + big32(1),
         std::nullopt, "The PNG image does not begin with its header chunk (IHDR)"},
        {"JPEG at the limit", jpeg(2048, 8191), ImageHeader{Kind::Jpeg, 2048, 8191}, ""},
        {"progressive JPEG", jpeg(640, 480, 0xC2), ImageHeader{Kind::Jpeg, 640, 480}, ""},
        {"JPEG past the limit", jpeg(65500, 65500), std::nullopt, "The JPEG image is 65500 x 65500 pixels" + Limit},
        {"JPEG of unknown height", jpeg(100, 0), std::nullopt, "The JPEG image is 100 x 0 pixels" + Limit},
        {"JPEG cut off in its frame header", cut(jpeg(1, 1), 35), std::nullopt,
         "The JPEG image frame header is cut off"},
        {"JPEG cut off before its frame header", cut(jpeg(1, 1), 20), std::nullopt,
         "The JPEG image header is cut off before its frame header"},
        {"JPEG with stray bytes before a marker", cut(jpeg(1, 1), 20) + Bytes{0x00, 0x12, 0xFF, 0x00} + jpeg(7, 3),
         ImageHeader{Kind::Jpeg, 7, 3}, ""},
        {"JPEG whose image data comes first", Bytes{0xFF, 0xD8, 0xFF, 0xDA} + big16(2), std::nullopt,
         "The JPEG image has no frame header before its image data"},
        {"GIF at the limit", gif(8191, 2048, 8191, 2048), ImageHeader{Kind::Gif, 8191, 2048}, ""},
        {"GIF decoding to its first image, whatever its screen", gif(9000, 0, 3, 2), ImageHeader{Kind::Gif, 3, 2},
         ""},
        {"GIF image past the limit", gif(16, 16, 30000, 30000), std::nullopt,
         "The GIF image is 30000 x 30000 pixels" + Limit},
        {"GIF cut off in its screen", cut(gif(1, 1, 1, 1), 9), std::nullopt,
         "The GIF image header is cut off before its screen"},
        {"GIF cut off before its image", cut(gif(1, 1, 1, 1), 22), std::nullopt,
         "The GIF image is cut off before its first image"},
        {"GIF without an image", cut(gif(1, 1, 1, 1), 19) + Bytes{0x3B}, std::nullopt,
         "The GIF image has no image (its end comes at byte 19)"},
        // The decoder passes over images without pixels (a code size past 12 bits, a zero side) and stray bytes.
        {"GIF whose first images give no pixels",
         cut(gif(1, 1, 1, 1), 27) + Bytes{0x2C, 0, 0, 0, 0} + little16(9000) + little16(9000) + Bytes{0, 13} +
             Bytes{0x2C, 0, 0, 0, 0} + little16(0) + little16(9000) + Bytes{0, 2, 'x'} + Bytes{0x2C, 0, 0, 0, 0} +
             little16(5) + little16(4) + Bytes{0, 2, 0, 0x3B},
         ImageHeader{Kind::Gif, 5, 4}, ""},
        {"no image", Bytes{'B', 'M', 0, 0}, std::nullopt, "The bytes are no PNG, JPEG or GIF image (4 bytes)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.header) {
            EXPECT_EQ(ImageHeader::read(c.bytes), *c.header);
            continue;
        }
        try {
            (void)ImageHeader::read(c.bytes);
            // Reached only when read() returns. Unlike FAIL, ADD_FAILURE does not leave the test,
            // so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const core::ArgumentError& error) {
            EXPECT_EQ(error.message(), c.message);
        }
    }
}

TEST(ImageHeader, APngTooLargeIsRefusedBeforeItsPixelsAreRead)
{
    // Only the header is there: decoding would fail on the missing pixel data, so the size is what refuses it.
    try {
        (void)BitmapData::decodePng(png(22000, 22000));
        ADD_FAILURE() << "no error";
    } catch (const core::ArgumentError& error) {
        // The same text as from ImageHeader::read, although the call goes through the decoder.
        EXPECT_EQ(error.message(), "The PNG image is 22000 x 22000 pixels" + Limit);
    }
}

}  // namespace
}  // namespace platform::display
