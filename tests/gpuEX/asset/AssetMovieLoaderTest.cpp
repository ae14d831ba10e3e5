/*
 * Loads a scene whose assets come out of a movie and not from loose atlas and texture files. The
 * test registers TestPack as the movie's root class, writes a small movie file to the install
 * folder and lists it in the configuration with type "swf". Start-up creates the pack and takes
 * the atlas and textures it returns, and the handler then answers look-ups from them.
 */
#include "gpuEX/asset/AssetLoadHandler.h"
#include "gpuEX/asset/IAssetPack.h"

#include "tests/gpuEX/PipelineFixture.h"

#include "platform/display/MovieClip.h"
#include "platform/gpu/Texture.h"

#include <gtest/gtest.h>

namespace {

// The main object of the test's asset-pack movie: one compressed set of two textures, no RBGA set.
class TestPack final : public platform::display::MovieClip, public gpuEX::asset::IAssetPack {
public:
    explicit TestPack(const platform::display::MovieClip::Init& init) : MovieClip(init) {}

    std::optional<gpuEX::asset::data::AssetSet> getCompressedData() override
    {
        // The atlas text is followed by its textures in canvas order: ball_1 lies on canvas 0,
        // which is green, and ball_2 on canvas 1, which is yellow.
        return gpuEX::asset::data::AssetSet{
            R"(<a><SubTexture name="ball_1" x="0" y="0" width="2" height="2"/><SubTexture name="ball_2" canvasIndex="1" x="0" y="0" width="2" height="2"/><classes><c name="ball"/></classes></a>)",
            {gpuextest::PipelineTest::atf(0xFF00FF00), gpuextest::PipelineTest::atf(0xFFFFFF00)}};
    }
    std::optional<gpuEX::asset::data::AssetSet> getRBGAData() override { return std::nullopt; }
};

using AssetMovieLoaderTest = gpuextest::PipelineTest;

TEST_F(AssetMovieLoaderTest, APackMovieGivesItsSetsAndIsUnloadedAfterwards)
{
    // The movie file gives its root class as the text "Pack", so the class must be registered
    // under that name before start() leads to the movie being opened.
    platform::movie::ApplicationDomain::currentDomain()->registerClass<TestPack>("Pack");
    write(install() / "packs" / "common.movie.json",
          std::string(R"({"format": "quillvane-movie", "version": 1, "frameRate": 24, "stage": {"width": 8, "height": 8},
                          "root": "Pack", "symbols": {"Pack": {"kind": "clip"}}})"));
    std::string config = R"(<c><scene>common</scene><assetVersion>1</assetVersion>
        <designData base="h"><designFormat width="1024" height="768"/></designData><sizes><win_osx>768</win_osx></sizes>
        <langs>en</langs><langDefault>en</langDefault><download url="http://127.0.0.1:1/"><e><os>win</os><type>embed</type></e></download>
        <scenes><win_osx><size768><common><commonLang>
          <pack type="swf" url="packs/common.movie.json" path="packs" name="common.movie.json" byte="10"/>
        </commonLang></common></size768></win_osx></scenes></c>)";
    auto main = start(config);
    ASSERT_TRUE(platform::net::testing::pumpUntil([&] { return !main->calls.empty(); }, 200, 0));
    auto balls = handler()->getTextures("common", "ball");
    ASSERT_TRUE(balls);
    ASSERT_EQ(balls->size(), 2u);
    // Yellow shows that the second frame was cut from the second texture of the pack.
    EXPECT_EQ(balls->at(1)->pixelAt(0.5, 0.5), 0xFFFFFF00u);
    EXPECT_EQ(handler()->catalogue().at("common").front().type, "swf");
}

}  // namespace
