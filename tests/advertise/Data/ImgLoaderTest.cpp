#include "advertise/Data/ImgLoader.h"

#include "advertise/Event/ImgEvent.h"

#include "tests/advertise/AdTestSupport.h"

#include "platform/core/Error.h"
#include "platform/display/Bitmap.h"

#include <gtest/gtest.h>

namespace advertise::data {
namespace {

using platform::core::make;

class ImgLoaderTest : public adtest::BannerTest {
protected:
    ImgLoaderTest()
    {
        loader->addEventListener(event::ImgEvent::IMAGE_LOAD_COMPLETE,
                                 platform::core::Function::of(loader, "img", [this](event::ImgEvent& e) {
                                     images.push_back(e.img());
                                 }));
    }

    std::shared_ptr<ImgLoader> loader = make<ImgLoader>();
    std::vector<std::shared_ptr<platform::display::Bitmap>> images;
};

TEST_F(ImgLoaderTest, HandsOnASmoothedBitmapThatOutlivesTheLoadersContent)
{
    loader->load(servers.image(7));
    ASSERT_TRUE(pumpUntil([&] { return !images.empty(); }));
    EXPECT_TRUE(images[0]->smoothing());
    ASSERT_NE(images[0]->bitmapData(), nullptr);
    EXPECT_FALSE(images[0]->bitmapData()->isDisposed());
    EXPECT_EQ(images[0]->bitmapData()->getPixel32(1, 1), 0xFF000007u);
}

TEST_F(ImgLoaderTest, LoadsOnlyWebAddressesAndOnlyImages)
{
    for (const std::string url : {"/etc/passwd", "file:///etc/passwd", "app:/art.movie.json", ""}) {
        SCOPED_TRACE(url);
        EXPECT_THROW(loader->load(url), platform::core::ArgumentError);
    }
    servers.ads.routes().Get("/movie", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"format":"quillvane-movie","version":1})", "application/json");
    });
    loader->load(servers.ads.url("/movie"));
    ASSERT_TRUE(pumpUntil([&] { return trace.contains("ImgLoader: the advert is no image:"); }) ||
                pumpUntil([] { return platform::net::HttpClient::instance().activeTransfers() == 0; }));
    stepFrames(3);
    EXPECT_TRUE(images.empty());
}

TEST_F(ImgLoaderTest, UnloadingAbandonsTheLoadUnderWay)
{
    servers.heldImage = 3;
    loader->load(servers.image(3));
    stepFrames(2);
    loader->unLoad();
    servers.ads.gate.open();
    pumpUntil([] { return platform::net::HttpClient::instance().activeTransfers() == 0; });
    stepFrames(3);
    EXPECT_TRUE(images.empty());
}

}  // namespace
}  // namespace advertise::data
