#include "gpuEX/utils/TextureAtlasEx.h"

#include "tests/gpuEX/PipelineFixture.h"

#include "platform/gpu/Texture.h"

#include <gtest/gtest.h>

namespace {

using gpuEX::utils::TextureAtlasEx;
using platform::display::Rectangle;

class TextureAtlasExTest : public gpuextest::PipelineTest {
protected:
    TextureAtlasExTest()
    {
        gpu = platform::core::make<platform::gpu::Gpu>(nullptr, platform::core::make<platform::display::Stage>());
        stepFrames(1);
        canvas = platform::gpu::Texture::fromBitmapData(platform::core::make<platform::display::BitmapData>(256, 256));
    }

    std::shared_ptr<platform::gpu::Texture> canvas;
};

TEST_F(TextureAtlasExTest, RegionsAreScaledOnceWithTheirOffsetFramesAndResetPoints)
{
    auto atlasXml = xml(R"(<atlas>
        <SubTexture name="a_1" x="100" y="50" width="64" height="32" frameX="-2" frameY="-4" frameWidth="70" frameHeight="40" resetX="10" resetY="20"/>
        <SubTexture name="b_1" x="0" y="0" width="8" height="8" frameWidth="0" frameHeight="10" resetX="4"/>
        <SubTexture name="plain" x="0" y="0" width="8" height="8" resetX="6" resetY="8"/>
        <SubTexture name="far_1" canvasIndex="3" x="0" y="0" width="8" height="8"/>
    </atlas>)");
    TextureAtlasEx atlas({canvas}, &atlasXml, 2);
    EXPECT_EQ(atlas.getRegion("a_1"), Rectangle(51, 26, 32, 16));
    EXPECT_EQ(atlas.getFrame("a_1"), Rectangle(-1, -2, 35, 20));
    EXPECT_EQ(atlas.getResetPoint("a"), platform::display::Point(5, 10));
    EXPECT_EQ(atlas.getFrame("b_1"), std::nullopt);
    EXPECT_EQ(atlas.getResetPoint("b"), std::nullopt);
    EXPECT_EQ(atlas.getResetPoint(""), platform::display::Point(3, 4));
    EXPECT_NE(atlas.getTexture("a_1"), nullptr);
    EXPECT_EQ(atlas.getTexture("far_1"), nullptr);
    EXPECT_EQ(atlas.getTexture("missing"), nullptr);
}

TEST_F(TextureAtlasExTest, SequencesSortAsTextIgnoringCaseAndIncludeLongerClassNames)
{
    TextureAtlasEx atlas({canvas}, nullptr, 1);
    const std::vector<std::pair<std::string, double>> regions = {
        {"a_2", 2}, {"a_10", 1}, {"a_B", 3}, {"a_c", 5}, {"a_b_1", 4}, {"ab_1", 9}};
    for (const auto& [name, width] : regions) {
        atlas.addRegion(name, 0, Rectangle(0, 0, width, 1));
    }
    std::vector<double> order;
    for (const auto& texture : atlas.getTextures("a_")) {
        order.push_back(texture->width());
    }
    EXPECT_EQ(order, (std::vector<double>{1, 2, 3, 4, 5}));
    atlas.removeRegion("a_2");
    EXPECT_EQ(atlas.getTextures("a_").size(), 4u);
    atlas.dispose();
    EXPECT_TRUE(std::dynamic_pointer_cast<platform::gpu::ConcreteTexture>(canvas)->isDisposed());
    EXPECT_EQ(atlas.getRegion("a_10"), std::nullopt);
}

}  // namespace
