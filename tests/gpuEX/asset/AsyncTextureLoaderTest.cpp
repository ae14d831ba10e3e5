/*
 * Checks how ATF bytes become a GPU texture through the loader. load() tests the context and the
 * header at once and throws when either is bad, but it hands the texture to its callback on a
 * later frame, so the tests step frames before looking at a result.
 */
#include "gpuEX/asset/AsyncTextureLoader.h"

#include "tests/gpuEX/PipelineFixture.h"

#include "runtime/core/ApplicationConfig.h"

#include "platform/gpu/Texture.h"

#include <gtest/gtest.h>

namespace {

using gpuEX::asset::AsyncTextureLoader;
using platform::gpu::ConcreteTexture;

class AsyncTextureLoaderTest : public gpuextest::PipelineTest {
protected:
    void startGpu()
    {
        gpu = platform::core::make<platform::gpu::Gpu>(nullptr, platform::core::make<platform::display::Stage>());
        // The new Gpu needs this frame to get its context; without one load() throws.
        stepFrames(1);
    }
};

TEST_F(AsyncTextureLoaderTest, UploadsOnALaterTurnWithTheHeadersSizeAndTheAssetScale)
{
    startGpu();
    runtime::core::ApplicationConfig::assetScale(2);
    auto bytes = atf(0xFF000000, 1);
    auto wide = platform::core::make<platform::display::BitmapData>(1024, 512, true, 0xFF112233);
    auto half = platform::core::make<platform::display::BitmapData>(512, 256, true, 0xFF112233);
    // Two mip levels are encoded, 1024x512 and 512x256. Header bytes 7 and 8 hold the size as
    // powers of two: 10 for 1024 and 9 for 512.
    bytes = platform::gpu::AtfFile::encode(5, {wide, half}, platform::gpu::AtfPayload::Png);
    ASSERT_EQ(bytes[7], 10);
    ASSERT_EQ(bytes[8], 9);
    std::shared_ptr<ConcreteTexture> result;
    AsyncTextureLoader::at()->load(bytes, [&result](const std::shared_ptr<ConcreteTexture>& texture) { result = texture; });
    EXPECT_EQ(result, nullptr);
    stepFrames(1);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->nativeWidth(), 1024);
    EXPECT_EQ(result->nativeHeight(), 512);
    // 1024 native pixels at asset scale 2 give a width of 512.
    EXPECT_DOUBLE_EQ(result->width(), 512);
    EXPECT_TRUE(result->mipMapping());
    EXPECT_FALSE(result->premultipliedAlpha());
    EXPECT_FALSE(result->optimizedForRenderTexture());
    EXPECT_EQ(result->pixelAt(10, 10), 0xFF112233u);
}

TEST_F(AsyncTextureLoaderTest, BadHeadersAndAMissingContextThrowTheirErrors)
{
    // The data is valid, so the first error can be blamed on the absent context.
    auto good = atf();
    try {
        AsyncTextureLoader::at()->load(good, {});
        ADD_FAILURE() << "no error without a context";
    } catch (const platform::gpu::MissingContextError&) {
    }
    startGpu();
    auto badSignature = good;
    badSignature[0] = 'P';
    try {
        AsyncTextureLoader::at()->load(badSignature, {});
        ADD_FAILURE();
    } catch (const platform::core::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Invalid ATF data");
    }
    // The signature is left intact so that the check gets as far as the format in byte 6.
    auto badFormat = good;
    badFormat[6] = 6;
    try {
        AsyncTextureLoader::at()->load(badFormat, {});
        ADD_FAILURE();
    } catch (const platform::core::Error& error) {
        EXPECT_STREQ(error.what(), "Invalid ATF format");
    }
}

TEST_F(AsyncTextureLoaderTest, DisposeForgetsTheUploadInHandAndLostContextsRestoreFromTheFile)
{
    startGpu();
    int calls = 0;
    AsyncTextureLoader::at()->load(atf(), [&calls](const std::shared_ptr<ConcreteTexture>&) { ++calls; });
    // Called before the frame that would finish the upload, so the callback must not run. The
    // loader stays usable, as the next load shows.
    AsyncTextureLoader::at()->dispose();
    stepFrames(2);
    EXPECT_EQ(calls, 0);

    platform::gpu::Gpu::handleLostContext(true);
    std::shared_ptr<ConcreteTexture> result;
    AsyncTextureLoader::at()->load(atf(0xFF00FF00), [&result](const std::shared_ptr<ConcreteTexture>& texture) { result = texture; });
    stepFrames(1);
    ASSERT_NE(result, nullptr);
    // The pixel is right again one frame after the loss, without a second load() call.
    gpu->simulateContextLoss();
    stepFrames(1);
    EXPECT_EQ(result->pixelAt(1, 1), 0xFF00FF00u);
}

}  // namespace
