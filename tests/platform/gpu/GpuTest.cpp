/*
 * Checks texture containers and the life of the Gpu context on bitmaps made in code. The container
 * tests encode a gradient, then decode it either untouched or with some bytes spoiled. The context
 * tests drive the loop with stepFrames, because root creation, compressed uploads and recovery
 * from a lost context take effect on a later turn. The current Gpu is shared state, so the fixture
 * resets it before and after each test.
 */
#include "platform/gpu/AtfFile.h"
#include "platform/gpu/Gpu.h"
#include "platform/gpu/GpuTexture.h"
#include "platform/gpu/Texture.h"

#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/events/ErrorEvent.h"
#include "tests/support/LoopFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using namespace platform::gpu;
using platform::core::make;
using platform::display::BitmapData;

// A w x h bitmap whose pixel (x, y) is 0x80 alpha with x in red and y in green.
std::shared_ptr<BitmapData> gradient(int w, int h)
{
    auto bitmap = make<BitmapData>(w, h, true, 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Pixel (3, 2) becomes 0x80302040. Coordinates must stay below 16: x = 16 would give
            // 256, which spills out of red into alpha.
            bitmap->setPixel32(x, y, 0x80000000u | (std::uint32_t(x * 16) << 16) | (std::uint32_t(y * 16) << 8) | 0x40);
        }
    }
    return bitmap;
}

class GpuTest : public support::LoopTest {
protected:
    GpuTest() { platform::gpu::testing::resetGpu(); }
    ~GpuTest() override { platform::gpu::testing::resetGpu(); }

    // The step is needed: until the loop has turned once there is no current context, and
    // currentContext() throws.
    std::shared_ptr<Gpu> startedGpu()
    {
        auto gpu = make<Gpu>([] { return make<platform::display::Sprite>(); }, make<platform::display::Stage>());
        stepFrames(1);
        return gpu;
    }
};

TEST_F(GpuTest, ContainerRoundTripsEveryPayloadAndLevel)
{
    struct Case {
        std::uint8_t format;
        AtfPayload payload;
        bool opaque;
    };
    // Each payload kind runs once with a format that keeps alpha and once with one that drops it.
    for (const Case& c : {Case{0, AtfPayload::Rgba, false}, Case{2, AtfPayload::Rgba, true},
                          Case{5, AtfPayload::Png, false}, Case{3, AtfPayload::Png, true}}) {
        SCOPED_TRACE(int(c.format));
        // The levels halve on each side, from 8 x 4 over 4 x 2 to 2 x 1.
        auto bytes = AtfFile::encode(c.format, {gradient(8, 4), gradient(4, 2), gradient(2, 1)}, c.payload);
        auto header = AtfFile::readHeader(bytes);
        EXPECT_EQ(header.width, 8);
        EXPECT_EQ(header.height, 4);
        EXPECT_EQ(header.textureCount, 3);
        auto levels = AtfFile::decode(bytes);
        ASSERT_EQ(levels.size(), 3u);
        EXPECT_EQ(levels[2]->width(), 2);
        std::uint32_t expected = gradient(8, 4)->getPixel32(3, 2);
        std::uint32_t got = levels[0]->getPixel32(3, 2);
        // Alpha must be exact: the source's 0x80, or 0xFF where the format is opaque. Red and
        // green may differ by 2, so for the source's red of 48 anything from 46 to 50 passes.
        EXPECT_EQ(got >> 24, c.opaque ? 0xFFu : expected >> 24);
        EXPECT_NEAR(double((got >> 16) & 0xFF), double((expected >> 16) & 0xFF), 2.0);
        EXPECT_NEAR(double((got >> 8) & 0xFF), double((expected >> 8) & 0xFF), 2.0);
    }
}

TEST_F(GpuTest, BrokenContainersNameTheirFault)
{
    auto good = AtfFile::encode(0, {gradient(4, 4)});
    struct Case {
        const char* what;
        std::size_t at;
        std::uint8_t value;
        const char* reason;
    };
    // Each case overwrites one header byte at a fixed offset, and the message must name that
    // field. A change to the header's layout has to move these offsets as well.
    for (const Case& c : {Case{"signature", 1, 'X', "signature"}, Case{"format", 6, 6, "unknown format 6"},
                          Case{"side", 7, 13, "a side above"}, Case{"count", 9, 9, "texture count of 9"},
                          Case{"payload", 10, 7, "payload kind 7"}}) {
        SCOPED_TRACE(c.what);
        // A fresh copy per case keeps one fault from hiding the next.
        auto bytes = good;
        bytes[c.at] = c.value;
        try {
            (void)AtfFile::decode(bytes);
            ADD_FAILURE() << "no error";
        } catch (const platform::core::ArgumentError& error) {
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
        }
    }
    auto cut = good;
    // The header stays whole, so the fault can only show in level data that ends too soon.
    cut.resize(cut.size() - 5);
    EXPECT_THROW((void)AtfFile::decode(cut), platform::core::ArgumentError);
}

TEST_F(GpuTest, APngLevelMustGiveTheLevelsSizeInItsHeader)
{
    // A 4 x 4 container of one PNG level; the level's IHDR then claims another size (its pixels never decode).
    const auto good = AtfFile::encode(0, {gradient(4, 4)}, AtfPayload::Png);
    struct Case {
        std::uint32_t width;
        std::uint32_t height;
        const char* reason;
    };
    // 8 x 8 is a legal bitmap size but not this level's; 22000 is beyond what a bitmap may have at
    // all, and gives a different reason.
    for (const Case& c : {Case{8, 8, "(its header gives 8 x 8, not 4 x 4)"},
                          Case{22000, 22000, "(The PNG image is 22000 x 22000 pixels: a bitmap has 1 to 8191"}}) {
        SCOPED_TRACE(c.width);
        auto bytes = good;
        for (int i = 0; i < 4; ++i) {
            // Past the container's header and 4 more bytes the PNG begins. Its signature (8), the
            // chunk's length (4) and type (4) put the width at 16 and the height at 20, both
            // big-endian: 22000 is written as 00 00 55 F0. The chunk's checksum is left as it was,
            // so no complaint about it may come before the one about the size.
            bytes[AtfFile::HeaderBytes + 4 + 16 + i] = static_cast<std::uint8_t>(c.width >> (24 - 8 * i));
            bytes[AtfFile::HeaderBytes + 4 + 20 + i] = static_cast<std::uint8_t>(c.height >> (24 - 8 * i));
        }
        try {
            (void)AtfFile::decode(bytes);
            ADD_FAILURE() << "no error";
        } catch (const platform::core::ArgumentError& error) {
            EXPECT_NE(std::string(error.what()).find(std::string("Texture container at byte 15: the PNG level does not "
                                                                 "decode ") + c.reason),
                      std::string::npos)
                << error.what();
        }
    }
}

TEST_F(GpuTest, RootIsCreatedOnTheNextTurnAndTheInstanceBecomesCurrent)
{
    int made = 0;
    int notices = 0;
    auto gpu = make<Gpu>(
        [&made] {
            ++made;
            return make<platform::display::Sprite>();
        },
        make<platform::display::Stage>());
    gpu->addEventListener(Gpu::ROOT_CREATED, platform::core::Function::of("count", [&notices] { ++notices; }));
    // The constructor must not call the factory itself; the root waits for the loop.
    EXPECT_EQ(made, 0);
    EXPECT_THROW((void)Gpu::currentContext(), MissingContextError);
    // Three frames instead of one show that later turns neither make a second root nor send the
    // event again.
    stepFrames(3);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(Gpu::current(), gpu);
    EXPECT_NE(gpu->root(), nullptr);
    EXPECT_NO_THROW((void)Gpu::currentContext());
    // Disposing the current instance takes its context away at once, without a further turn.
    gpu->dispose();
    EXPECT_THROW((void)Gpu::currentContext(), MissingContextError);
}

TEST_F(GpuTest, CompressedUploadIsReadyOnALaterTurnAndMismatchesFail)
{
    auto gpu = startedGpu();
    auto texture = Gpu::currentContext()->createTexture(8, 4, TextureFormat::CompressedAlpha, false);
    std::vector<std::string> heard;
    texture->addEventListener(GpuTexture::TEXTURE_READY, platform::core::Function::of("ready", [&heard] { heard.push_back("ready"); }));
    texture->addEventListener(platform::events::ErrorEvent::ERROR,
                              platform::core::Function::of("error", [&heard] { heard.push_back("error"); }));
    // Size and format match the texture, so this upload succeeds, but only once the loop has
    // turned.
    texture->uploadCompressedTextureFromByteArray(AtfFile::encode(4, {gradient(8, 4)}), 0, true);
    EXPECT_FALSE(texture->isReady());
    EXPECT_TRUE(heard.empty());
    stepFrames(1);
    EXPECT_TRUE(texture->isReady());
    // A 4 x 4 container does not fit the 8 x 4 texture. The mismatch arrives as an ERROR event on
    // the next turn, not as an exception here, and sends no second "ready".
    texture->uploadCompressedTextureFromByteArray(AtfFile::encode(4, {gradient(4, 4)}), 0, true);
    stepFrames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"ready", "error"}));
}

TEST_F(GpuTest, SubTexturesReadTheirRegionThroughTheScaleAndKeepTheirFrame)
{
    auto gpu = startedGpu();
    auto source = gradient(8, 8);
    // At scale 2 the 8 x 8 bitmap measures 4 x 4 texture units, and regions are given in those
    // units.
    auto texture = Texture::fromBitmapData(source, 2);
    EXPECT_DOUBLE_EQ(texture->width(), 4);
    auto sub = Texture::fromTexture(texture, {1, 1, 2, 2}, platform::display::Rectangle(0, 0, 3, 3));
    // Offsets add up through the parents before scaling: (1 + 1, 1 + 0) times 2 is source pixel
    // (4, 2).
    auto nested = Texture::fromTexture(sub, {1, 0, 1, 1});
    EXPECT_EQ(sub->pixelAt(0, 0), source->getPixel32(2, 2));
    EXPECT_EQ(nested->pixelAt(0, 0), source->getPixel32(4, 2));
    // x = 2 is within the 3 x 3 frame but past the 2 x 2 region, so it reads as empty.
    EXPECT_EQ(sub->pixelAt(2, 0), 0u);
    // Regions from an atlas file may be no number or lie far off the texture: they read no pixel.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Converting such values to an integer is undefined in C++, so they have to be ruled out
    // before any conversion.
    for (const auto& region : {platform::display::Rectangle(nan, 0, 2, 2), platform::display::Rectangle(0, 1e300, 2, 2),
                               platform::display::Rectangle(-1e300, 0, 2, 2)}) {
        EXPECT_EQ(Texture::fromTexture(texture, region)->pixelAt(0, 0), 0u);
    }
    EXPECT_EQ(sub->frame(), platform::display::Rectangle(0, 0, 3, 3));
    // A sub-texture does not own its parent: disposing it must leave the parent usable.
    sub->dispose();
    EXPECT_FALSE(texture->isDisposed());
}

TEST_F(GpuTest, LostContextRestoresTexturesOnlyWhenAskedTo)
{
    auto gpu = startedGpu();
    auto source = gradient(4, 4);
    // Both rounds share one Gpu, so the second relies on the context having come back in the first
    // one's step.
    for (bool restore : {false, true}) {
        SCOPED_TRACE(restore);
        Gpu::handleLostContext(restore);
        auto texture = Texture::fromBitmapData(source);
        gpu->simulateContextLoss();
        // The source pixel has alpha 0x80, so 0 can only mean that the content is gone.
        EXPECT_EQ(texture->pixelAt(1, 1), 0u);
        EXPECT_THROW((void)Gpu::currentContext(), MissingContextError);
        stepFrames(1);
        EXPECT_EQ(texture->pixelAt(1, 1), restore ? source->getPixel32(1, 1) : 0u);
    }
}

}  // namespace
