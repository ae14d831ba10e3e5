#pragma once

#include "runtime/net/XmlDocument.h"

#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::gpu {
class Texture;
}

namespace gpuEX::utils {

// Regions of a unit's canvas textures, read from its atlas XML, with trim frames and per-class reset points.
// Owns the canvas textures: dispose() releases them. The sub-textures it hands out hold their canvas.
class TextureAtlasEx final {
public:
    // A scale of NaN takes ApplicationConfig::assetScale(); the XML, when given, is read at once.
    explicit TextureAtlasEx(std::vector<std::shared_ptr<platform::gpu::Texture>> textures,
                            const runtime::net::XmlElement* atlasXML = nullptr,
                            double scale = std::numeric_limits<double>::quiet_NaN());

    // A new sub-texture over the region, or null when no region has the name or its canvas does not exist.
    std::shared_ptr<platform::gpu::Texture> getTexture(const std::string& name) const;
    // The regions whose names begin with the prefix, in name order ignoring letter case.
    std::vector<std::shared_ptr<platform::gpu::Texture>> getTextures(const std::string& prefix = "") const;
    std::optional<platform::display::Point> getResetPoint(const std::string& className) const;
    std::optional<platform::display::Rectangle> getRegion(const std::string& name) const;
    std::optional<platform::display::Rectangle> getFrame(const std::string& name) const;
    void addRegion(const std::string& name, std::uint32_t canvasIndex, const platform::display::Rectangle& region,
                   const std::optional<platform::display::Rectangle>& frame = std::nullopt);
    void removeRegion(const std::string& name);
    void dispose();

    double scale() const { return m_scale; }

private:
    void parseAtlasXml(const runtime::net::XmlElement& atlasXml);

    std::vector<std::shared_ptr<platform::gpu::Texture>> m_textures;
    double m_scale = 1;
    std::map<std::string, platform::display::Rectangle> m_regions;
    std::map<std::string, std::uint32_t> m_canvasIndices;
    std::map<std::string, std::optional<platform::display::Rectangle>> m_frames;
    std::map<std::string, platform::display::Point> m_resetPoints;
};

}  // namespace gpuEX::utils
