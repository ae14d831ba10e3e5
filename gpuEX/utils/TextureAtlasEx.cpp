/*
 * Cuts named subtextures out of one or more canvas textures. The atlas XML, or direct calls of
 * addRegion(), fill three tables keyed by region name (region, canvas index, frame), and
 * getTexture() joins them to build a texture on demand. The tables change together, and the
 * lookups rely on that. Reset points are kept apart under a class name taken from the region name.
 */
#include "gpuEX/utils/TextureAtlasEx.h"

#include "gpuEX/utils/XmlText.h"
#include "runtime/core/ApplicationConfig.h"

#include "platform/core/Value.h"
#include "platform/gpu/Texture.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace gpuEX::utils {

using platform::display::Point;
using platform::display::Rectangle;
using runtime::net::XmlElement;

namespace {

std::string lowerCase(const std::string& text)
{
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// canvasIndex as an integer: absent gives 0; a negative or unreadable index names no canvas.
std::uint32_t canvasIndexOf(const XmlElement& subTexture)
{
    auto text = subTexture.attribute("canvasIndex");
    if (!text) {
        return 0;
    }
    // The fraction is cut off, so "1.9" gives 1. The negated test also catches NaN, and both
    // bounds are needed because converting a double outside the integer's range is undefined. The
    // largest integer returned for a bad index lies beyond the canvases, so getTexture() finds
    // none.
    double value = platform::core::Value(*text).toNumber();
    if (!(value >= 0) || value > 4294967295.0) {
        return std::numeric_limits<std::uint32_t>::max();
    }
    return static_cast<std::uint32_t>(std::trunc(value));
}

}  // namespace

// A NaN scale asks for the application's asset scale. It must be settled before the XML is parsed,
// since each coordinate is divided by it. Without XML the atlas starts empty.
TextureAtlasEx::TextureAtlasEx(std::vector<std::shared_ptr<platform::gpu::Texture>> textures,
                               const XmlElement* atlasXML, double scale)
    : m_textures(std::move(textures)), m_scale(std::isnan(scale) ? runtime::core::ApplicationConfig::assetScale() : scale)
{
    if (atlasXML) {
        parseAtlasXml(*atlasXML);
    }
}

void TextureAtlasEx::parseAtlasXml(const XmlElement& atlasXml)
{
    double s = m_scale;
    for (const auto& subTexture : atlasXml.children) {
        if (subTexture.name != "SubTexture") {
            continue;
        }
        std::string name = subTexture.attribute("name").value_or("");
        // The position is scaled and then moved by 1, while the size is only scaled: at scale 2, x
        // 20 and width 64 give 11 and 32.
        Rectangle region(XmlText::number(subTexture, "x") / s + 1, XmlText::number(subTexture, "y") / s + 1,
                         XmlText::number(subTexture, "width") / s, XmlText::number(subTexture, "height") / s);
        double frameWidth = XmlText::number(subTexture, "frameWidth");
        double frameHeight = XmlText::number(subTexture, "frameHeight");
        std::optional<Rectangle> frame;
        // NaN fails these comparisons too, so a missing, zero or negative frame size means no
        // frame.
        if (frameWidth > 0 && frameHeight > 0) {
            frame = Rectangle(XmlText::number(subTexture, "frameX") / s, XmlText::number(subTexture, "frameY") / s,
                              frameWidth / s, frameHeight / s);
        }
        addRegion(name, canvasIndexOf(subTexture), region, frame);
        double resetX = XmlText::number(subTexture, "resetX");
        double resetY = XmlText::number(subTexture, "resetY");
        if (!std::isnan(resetX) && !std::isnan(resetY)) {
            // The class name is what precedes the last "_": "hero_walk_01" gives "hero_walk", and
            // a name without "_" gives an empty one. Regions of one class share the entry, so the
            // last one with both coordinates wins.
            auto cut = name.rfind('_');
            std::string className = cut == std::string::npos ? "" : name.substr(0, cut);
            m_resetPoints[className] = Point(resetX / s, resetY / s);
        }
    }
}

std::shared_ptr<platform::gpu::Texture> TextureAtlasEx::getTexture(const std::string& name) const
{
    auto region = m_regions.find(name);
    if (region == m_regions.end()) {
        return nullptr;
    }
    // at() cannot throw here, as addRegion() and removeRegion() keep the same names in all three
    // tables.
    std::uint32_t index = m_canvasIndices.at(name);
    if (index >= m_textures.size() || !m_textures[index]) {
        return nullptr;
    }
    return platform::gpu::Texture::fromTexture(m_textures[index], region->second, m_frames.at(name));
}

std::vector<std::shared_ptr<platform::gpu::Texture>> TextureAtlasEx::getTextures(const std::string& prefix) const
{
    std::vector<std::string> names;
    for (const auto& entry : m_regions) {
        if (entry.first.compare(0, prefix.size(), prefix) == 0) {
            names.push_back(entry.first);
        }
    }
    // The order ignores case but compares character by character, so "run_10" comes before
    // "run_2"; numbered frames need leading zeros to play in order.
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return lowerCase(a) < lowerCase(b); });
    std::vector<std::shared_ptr<platform::gpu::Texture>> textures;
    for (const auto& name : names) {
        // Regions whose canvas is missing are left out, so the result can be shorter than the list
        // of names.
        if (auto texture = getTexture(name)) {
            textures.push_back(std::move(texture));
        }
    }
    return textures;
}

std::optional<Point> TextureAtlasEx::getResetPoint(const std::string& className) const
{
    auto found = m_resetPoints.find(className);
    return found == m_resetPoints.end() ? std::nullopt : std::optional<Point>(found->second);
}

std::optional<Rectangle> TextureAtlasEx::getRegion(const std::string& name) const
{
    auto found = m_regions.find(name);
    return found == m_regions.end() ? std::nullopt : std::optional<Rectangle>(found->second);
}

std::optional<Rectangle> TextureAtlasEx::getFrame(const std::string& name) const
{
    auto found = m_frames.find(name);
    // The stored value is itself optional, so an unknown name and a region without a frame give
    // the same answer.
    return found == m_frames.end() ? std::nullopt : found->second;
}

// Takes the values as they are, without the scaling the XML goes through, and replaces a region of
// the same name.
void TextureAtlasEx::addRegion(const std::string& name, std::uint32_t canvasIndex, const Rectangle& region,
                               const std::optional<Rectangle>& frame)
{
    m_regions[name] = region;
    m_canvasIndices[name] = canvasIndex;
    m_frames[name] = frame;
}

// Reset points stay, because they belong to a class name that other regions may share.
void TextureAtlasEx::removeRegion(const std::string& name)
{
    m_regions.erase(name);
    m_canvasIndices.erase(name);
    m_frames.erase(name);
}

// Disposes the canvases themselves, which are shared pointers, so other holders are left with
// disposed textures. With the tables emptied, later lookups find nothing and a second call does
// nothing.
void TextureAtlasEx::dispose()
{
    for (const auto& texture : m_textures) {
        if (texture) {
            texture->dispose();
        }
    }
    m_textures.clear();
    m_regions.clear();
    m_canvasIndices.clear();
    m_frames.clear();
    m_resetPoints.clear();
}

}  // namespace gpuEX::utils
