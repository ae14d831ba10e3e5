/*
 * Feeds arbitrary text to the atlas reader as its XML. Text that gives no document or no root
 * element ends the run early. Otherwise an atlas is built from that root over a 16 and a 32 pixel
 * square canvas, its textures are read, and it is then asked by name for what the XML lists.
 */
#include "fuzz/FuzzTargets.h"

#include "gpuEX/utils/TextureAtlasEx.h"
#include "runtime/net/XmlDocument.h"

#include "platform/display/BitmapData.h"
#include "platform/gpu/GpuTexture.h"
#include "platform/gpu/Texture.h"

namespace fuzz {

// An atlas XML over two small canvases: every region as a sub-texture, its size and a few of its pixels.
void atlas(std::string_view input)
{
    auto document = runtime::net::XmlDocument::parse(std::string(input));
    if (!document || !document->root()) {
        return;
    }
    using platform::gpu::TextureFormat;
    std::vector<std::shared_ptr<platform::gpu::Texture>> canvases;
    for (int side : {16, 32}) {
        auto base = platform::core::make<platform::gpu::GpuTexture>(side, side, TextureFormat::Bgra, false);
        base->uploadFromBitmapData(platform::core::make<platform::display::BitmapData>(side, side, true, 0xFF336699));
        canvases.push_back(platform::gpu::Texture::fromGpuTexture(
            base, {.format = TextureFormat::Bgra, .width = side, .height = side, .scale = 1}));
    }
    gpuEX::utils::TextureAtlasEx atlas(canvases, document->root(), 2);
    for (const auto& texture : atlas.getTextures()) {
        const auto region = texture->regionInRoot();
        (void)texture->width();
        (void)texture->height();
        (void)texture->pixelAt(0, 0);
        (void)texture->pixelAt(region.width / 2, region.height / 2);
    }
    for (const auto& subTexture : document->root()->children) {
        // A child without a name is looked up as an empty string. The reset point takes the part
        // before the last underscore: "walk_left_01" asks for "walk_left", and a name with no
        // underscore asks for an empty one.
        const std::string name = subTexture.attribute("name").value_or("");
        (void)atlas.getFrame(name);
        (void)atlas.getResetPoint(name.substr(0, name.rfind('_') == std::string::npos ? 0 : name.rfind('_')));
    }
    atlas.dispose();
}

}  // namespace fuzz
