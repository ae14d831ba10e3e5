#pragma once

// One drawing of a display tree, for the .cpp files of platform/render only.

#include "platform/display/ColorTransform.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"
#include "platform/display/Matrix.h"
#include "platform/display/Rectangle.h"
#include "platform/render/RasterCache.h"

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace platform::render {

// What a drawn object looked like in one frame: enough to tell whether its pixels changed.
// A mask's drawings are recorded too (with their compiled drawing, so that a mask that only grew changes only
// around its new part); the objects it masks do not change when it does.
struct LeafRecord {
    const display::DisplayObject* object = nullptr;
    std::uint64_t signature = 0;
    display::Rectangle bounds;  // device pixels, clipped by the scroll rectangles above it (and a mask's owner)
    display::Matrix toDevice;
    std::shared_ptr<const std::vector<display::Graphics::Op>> maskOps;  // for a mask's vector drawings
};

// When each object's own drawing last changed, so that only drawings that stay put are cached.
struct ContentAge {
    std::uint64_t stamp = 0;
    std::uint64_t sinceFrame = 0;
    std::uint64_t subtreeStamp = 0;  // for objects cached as bitmaps: their whole subtree
    std::uint64_t subtreeSinceFrame = 0;
    std::uint64_t lastSeen = 0;
};
using ContentAges = std::unordered_map<const display::DisplayObject*, ContentAge>;

// Applies a colour transform to the pixels of a group (premultiplied ARGB32).
void applyColorTransform(cairo_pattern_t* group, const display::ColorTransform& transform);

// Walks a tree twice: collect() gathers the device bounds of every subtree and the records of every drawn
// object (in drawing order); paint() then draws the parts that meet an area. A painter lives for one frame.
class TreePainter final {
public:
    TreePainter(RasterCache& cache, ContentAges& ages);

    // The tree's root drawn with `toDevice` as its own transform (BitmapData::draw) instead of the transform to
    // its parent space; its own visibility, alpha and mask are ignored then.
    void drawRootAs(const display::Matrix& toDevice) { m_rootOverride = toDevice, m_hasRootOverride = true; }
    void forceSmoothing(bool value) { m_forceSmoothing = value; }

    // `parentToDevice` maps the root's parent space (the stage's: the global space) to device pixels.
    void collect(const display::DisplayObject& root, const display::Matrix& parentToDevice);
    const std::vector<LeafRecord>& leaves() const { return m_leaves; }
    void paint(cairo_t* cr, const display::DisplayObject& root, const display::Rectangle& area);

private:
    struct Inherited {
        display::Matrix toDevice;
        double alpha = 1;
        display::ColorTransform color;
        std::uint64_t effects = 0;
        display::Rectangle clip;
    };

    display::Rectangle collectNode(const display::DisplayObject& node, const Inherited& in, bool isRoot);
    void collectMask(const display::DisplayObject& node, const display::Matrix& parentToDevice,
                     const display::Rectangle& ownerBounds, bool isMaskRoot);
    display::Matrix deviceMatrixOf(const display::DisplayObject& node, const display::Matrix& parentToDevice,
                                   bool isRoot) const;
    display::Matrix maskParentToDevice(const display::DisplayObject& mask,
                                       const display::Matrix& ownerParentToDevice) const;
    display::Rectangle boundsOf(const display::DisplayObject& node, const display::Matrix& toDevice) const;
    display::Rectangle measure(const display::DisplayObject& node, const display::Matrix& toDevice) const;
    display::Rectangle measureUnsliced(const display::DisplayObject& node, const display::Matrix& toDevice) const;
    // What a sliced object's drawing can touch, in its own space, and the reach in device pixels of its strokes of
    // a fixed width: worked out once a frame for each sliced object, so nested grids cost one walk each.
    struct Reach {
        display::Rectangle rect;
        double pixels = 0;
    };
    const Reach& slicedReach(const display::DisplayObject& node) const;
    display::Rectangle reachIn(const display::DisplayObject& node, const display::Matrix& toSpace,
                               double& pixels) const;

    void paintNode(const display::DisplayObject& node, const display::Matrix& parentToDevice,
                   const display::Rectangle& area, bool isRoot, bool isMaskRoot);
    void paintGrouped(const display::DisplayObject& node, const display::Matrix& toDevice,
                      const display::Rectangle& box, double alpha, bool isMaskRoot,
                      const display::Matrix& parentToDevice);
    void paintBody(const display::DisplayObject& node, const display::Matrix& toDevice, display::Rectangle area,
                   double alpha);
    void paintContent(const display::DisplayObject& node, const display::Matrix& toDevice, double alpha);
    void paintBitmap(const display::DisplayObject& node, const display::Matrix& toDevice, double alpha);
    bool paintCachedSubtree(const display::DisplayObject& node, const display::Matrix& toDevice);
    void paintSliced(const display::DisplayObject& node, const display::NineSlice& slice,
                     const display::Matrix& toDevice, const display::Rectangle& area, double alpha);
    void paintDrawing(const display::DisplayObject& node, cairo_t* cr) const;
    bool isStable(const display::DisplayObject& node) const;
    void noteAge(const display::DisplayObject& node);

    RasterCache& m_cache;
    ContentAges& m_ages;
    cairo_t* m_cr = nullptr;
    const display::DisplayObject* m_root = nullptr;
    display::Matrix m_globalToDevice;
    display::Matrix m_rootOverride;
    bool m_hasRootOverride = false;
    bool m_forceSmoothing = false;
    int m_slicedDepth = 0;  // inside sliced content: drawn directly, never from or into the raster cache
    struct Bounds {
        display::Matrix toDevice;
        display::Rectangle rect;
    };
    std::unordered_map<const display::DisplayObject*, Bounds> m_bounds;
    mutable std::unordered_map<const display::DisplayObject*, Reach> m_reach;
    std::vector<LeafRecord> m_leaves;
};

}  // namespace platform::render
