/*
 * Keeps rendered pixel copies so that a drawing whose content, scale and sub-pixel position recur
 * need not be painted again. place splits a device transform into a rounded key and a whole-pixel
 * offset; obtain looks the key up or paints a new copy. endFrame advances the frame counter that
 * dates each use, and it alone trims by age and budget.
 */
#include "platform/render/RasterCache.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform::render {

namespace {

constexpr double FractionSteps = 8;
constexpr double LinearSteps = 1 << 20;

std::int64_t quantize(double value)
{
    // Rounding to steps of 2^-20 lets factors that differ only by tiny arithmetic noise share a
    // key.
    return static_cast<std::int64_t>(std::llround(value * LinearSteps));
}

}  // namespace

RasterCache::Placement RasterCache::place(std::uint64_t content, const display::Matrix& toDevice)
{
    Placement p;
    double wholeX = std::floor(toDevice.tx);
    double wholeY = std::floor(toDevice.ty);
    // For tx = 10.3 the whole part is 10 and 0.3 * 8 = 2.4 rounds to 2, so the copy is drawn at
    // 0.25. A fraction from 0.9375 up rounds to 8, a full pixel that the raster transform carries
    // itself. Floor keeps the fraction non-negative: -1.25 becomes -2 and 0.75.
    double fx = std::round((toDevice.tx - wholeX) * FractionSteps);
    double fy = std::round((toDevice.ty - wholeY) * FractionSteps);
    p.wholeX = static_cast<int>(wholeX);
    p.wholeY = static_cast<int>(wholeY);
    p.key = {content,           quantize(toDevice.a), quantize(toDevice.b), quantize(toDevice.c),
             quantize(toDevice.d), static_cast<int>(fx), static_cast<int>(fy)};
    p.raster = {toDevice.a, toDevice.b, toDevice.c, toDevice.d, fx / FractionSteps, fy / FractionSteps};
    return p;
}

const RasterCache::Entry* RasterCache::obtain(const Placement& placement, const display::Rectangle& rasterBounds,
                                              const std::function<void(cairo_t*, const display::Matrix&)>& paint)
{
    auto found = m_entries.find(placement.key);
    if (found != m_entries.end()) {
        found->second.lastUsed = m_frame;
        ++m_hits;
        return &found->second;
    }
    if (rasterBounds.isEmpty() || !std::isfinite(rasterBounds.width) || !std::isfinite(rasterBounds.height)) {
        return nullptr;
    }
    // Rounding outwards keeps partly covered edge pixels: from -1.5 to 3.2 the copy starts at -2
    // and is 6 wide.
    int left = static_cast<int>(std::floor(rasterBounds.x));
    int top = static_cast<int>(std::floor(rasterBounds.y));
    int width = static_cast<int>(std::ceil(rasterBounds.right())) - left;
    int height = static_cast<int>(std::ceil(rasterBounds.bottom())) - top;
    if (width <= 0 || height <= 0 || static_cast<std::size_t>(width) * height > MaxEntryPixels) {
        return nullptr;
    }
    ++m_misses;
    Entry entry;
    entry.surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    if (cairo_surface_status(entry.surface.get()) != CAIRO_STATUS_SUCCESS) {
        return nullptr;
    }
    {
        std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(entry.surface.get()), cairo_destroy);
        display::Matrix onCopy = placement.raster;
        // Moves the drawing so that pixel (left, top) lands on the copy's (0, 0); offsetX and
        // offsetY undo this when the copy is placed.
        onCopy.translate(-left, -top);
        paint(cr.get(), onCopy);
    }
    cairo_surface_flush(entry.surface.get());
    entry.offsetX = left;
    entry.offsetY = top;
    entry.bytes = static_cast<std::size_t>(cairo_image_surface_get_stride(entry.surface.get())) * height;
    entry.lastUsed = m_frame;
    m_bytes += entry.bytes;
    // An unordered_map keeps its elements in place when it grows, so the returned pointer holds
    // until endFrame or clear erases the entry.
    auto [at, inserted] = m_entries.emplace(placement.key, std::move(entry));
    return &at->second;
}

void RasterCache::endFrame()
{
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        // A copy last used in frame 10 survives the end of frame 100 and goes at the end of frame
        // 101.
        if (it->second.lastUsed + UnusedFramesBeforeFree < m_frame) {
            m_bytes -= it->second.bytes;
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
    // The budget is applied only between frames, so m_bytes may exceed it during one; the oldest
    // copies then go first until it fits.
    if (m_bytes > BudgetBytes) {
        std::vector<std::pair<std::uint64_t, Key>> byAge;
        for (const auto& [key, entry] : m_entries) {
            byAge.push_back({entry.lastUsed, key});
        }
        std::sort(byAge.begin(), byAge.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
        for (const auto& [used, key] : byAge) {
            if (m_bytes <= BudgetBytes) {
                break;
            }
            auto it = m_entries.find(key);
            m_bytes -= it->second.bytes;
            m_entries.erase(it);
        }
    }
    ++m_frame;
}

void RasterCache::clear()
{
    m_entries.clear();
    m_bytes = 0;
}

std::size_t RasterCache::KeyHash::operator()(const Key& key) const
{
    std::uint64_t h = key.content;
    for (std::int64_t v : {key.a, key.b, key.c, key.d, static_cast<std::int64_t>(key.fractionX),
                           static_cast<std::int64_t>(key.fractionY)}) {
        // Mixing in the shifted running hash makes order count, so swapped factors normally hash
        // differently.
        h ^= static_cast<std::uint64_t>(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    }
    return static_cast<std::size_t>(h);
}

}  // namespace platform::render
