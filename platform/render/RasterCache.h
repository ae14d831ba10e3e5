#pragma once

// Rasterisations of vector content and text, for the .cpp files of platform/render only.

#include "platform/display/Matrix.h"
#include "platform/display/Rectangle.h"

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

namespace platform::render {

// Keeps pixel copies of drawings keyed by content and by the linear part of their device transform, with the
// translation's fraction rounded to an eighth of a pixel; a copy is drawn again at any whole-pixel offset. Copies
// unused for a while, or beyond the memory budget (least recently used first), are freed.
class RasterCache final {
public:
    struct Key {
        std::uint64_t content = 0;
        std::int64_t a = 0, b = 0, c = 0, d = 0;
        int fractionX = 0;
        int fractionY = 0;
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface{nullptr, cairo_surface_destroy};
        int offsetX = 0;  // where the copy's top-left pixel sits from the whole-pixel translation
        int offsetY = 0;
        std::size_t bytes = 0;
        std::uint64_t lastUsed = 0;
    };
    // What a device transform becomes: the key's part and the whole-pixel translation left over.
    struct Placement {
        Key key;
        display::Matrix raster;  // the transform the copy is drawn with (translation below one pixel)
        int wholeX = 0;
        int wholeY = 0;
    };

    static constexpr std::size_t MaxEntryPixels = 4096 * 2048;
    static constexpr std::size_t BudgetBytes = 256u << 20;
    static constexpr std::uint64_t UnusedFramesBeforeFree = 90;

    static Placement place(std::uint64_t content, const display::Matrix& toDevice);

    // The copy for the key, drawn by `paint` when there is none yet: it gets a context on the copy and the
    // transform to draw with (placement.raster moved onto the copy). Null when the copy would be too large.
    const Entry* obtain(const Placement& placement, const display::Rectangle& rasterBounds,
                        const std::function<void(cairo_t*, const display::Matrix&)>& paint);
    // Frees what has gone unused; call once per frame.
    void endFrame();
    std::uint64_t frame() const { return m_frame; }
    std::size_t size() const { return m_entries.size(); }
    std::size_t bytes() const { return m_bytes; }
    std::size_t hits() const { return m_hits; }
    std::size_t misses() const { return m_misses; }
    void resetCounters() { m_hits = m_misses = 0; }
    void clear();

private:
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    std::unordered_map<Key, Entry, KeyHash> m_entries;
    std::size_t m_bytes = 0;
    std::uint64_t m_frame = 1;
    std::size_t m_hits = 0;
    std::size_t m_misses = 0;
};

}  // namespace platform::render
