/*
 * Draws a stage into a frame buffer, repainting only what differs from the previous frame where it
 * can. Each render collects the tree into an ordered list of leaves, compares it with the
 * remembered list, merges the differing rectangles into a few regions, and clears and paints each
 * under its own clip. State carries the raster cache, content ages and remembered list between
 * frames, and is updated only after the comparison. drawObject uses the same painter on a bitmap,
 * with a temporary cache and no remembered list.
 */
#include "platform/render/Renderer.h"

#include "platform/display/BitmapData.h"
#include "platform/display/CairoBridge.h"
#include "platform/display/Graphics.h"
#include "platform/display/Stage.h"
#include "platform/render/FrameBuffer.h"
#include "platform/render/FrameBufferImpl.h"
#include "platform/render/RasterCache.h"
#include "platform/render/TreePainter.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace platform::render {

using display::DisplayObject;
using display::Matrix;
using display::Rectangle;

namespace {

using ContextPtr = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;
using PatternPtr = std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)>;

constexpr std::size_t MaxRegions = 8;
constexpr double FullRedrawShare = 0.6;  // past this share of the frame, one full redraw is cheaper
constexpr std::uint64_t AgesKeptFrames = 120;

Rectangle roundOut(const Rectangle& r)
{
    double left = std::floor(r.x);
    double top = std::floor(r.y);
    return {left, top, std::ceil(r.right()) - left, std::ceil(r.bottom()) - top};
}

// Unites regions that touch, so that each pixel is drawn once and few clips are set up.
std::vector<Rectangle> mergeRegions(const std::vector<Rectangle>& dirty, const Rectangle& whole)
{
    std::vector<Rectangle> regions;
    for (const auto& r : dirty) {
        Rectangle clipped = roundOut(r).intersection(whole);
        if (!clipped.isEmpty()) {
            regions.push_back(clipped);
        }
    }
    // Every merge restarts the scan, because the united box may now reach regions that were
    // checked before. Each pass that merges removes one region, so the loop ends.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < regions.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < regions.size(); ++j) {
                Rectangle near = regions[i];
                // The margin also joins regions separated by a narrow gap, where two clips would
                // cost more than the few extra pixels.
                near.inflate(4, 4);
                if (near.intersects(regions[j])) {
                    regions[i] = regions[i].unionWith(regions[j]);
                    regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                    break;
                }
            }
        }
    }
    double area = 0;
    Rectangle all;
    for (const auto& r : regions) {
        area += r.width * r.height;
        all = all.unionWith(r);
    }
    if (regions.size() > MaxRegions) {
        regions = {all};
    }
    // In an 800 x 600 frame, more than 288000 dirty pixels lead to one region covering all 480000.
    if (area > FullRedrawShare * whole.width * whole.height) {
        regions = {whole};
    }
    return regions;
}

// Indices (into `ranks`) of a longest increasing run of old ranks: the objects that kept their drawing order.
std::vector<bool> keptOrder(const std::vector<std::size_t>& ranks)
{
    // tails[k] is the index of the lowest rank that ends a run of k + 1 objects. The ranks at
    // these indices ascend, which the binary search below relies on. For ranks 2, 0, 1 the run 0,
    // 1 is kept and only the first object counts as moved.
    std::vector<std::size_t> tails;  // index of the smallest tail of each run length
    std::vector<std::ptrdiff_t> previous(ranks.size(), -1);
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        auto at = std::lower_bound(tails.begin(), tails.end(), ranks[i],
                                   [&](std::size_t index, std::size_t rank) { return ranks[index] < rank; });
        if (at != tails.begin()) {
            // Links to the end of the run this object extends; the links are followed backwards
            // below to recover the run.
            previous[i] = static_cast<std::ptrdiff_t>(*(at - 1));
        }
        if (at == tails.end()) {
            tails.push_back(i);
        } else {
            *at = i;
        }
    }
    std::vector<bool> kept(ranks.size(), false);
    for (std::ptrdiff_t i = tails.empty() ? -1 : static_cast<std::ptrdiff_t>(tails.back()); i >= 0; i = previous[i]) {
        kept[i] = true;
    }
    return kept;
}

}  // namespace

struct Renderer::State {
    struct Drawn {
        LeafRecord record;
        // Position in the previous frame's drawing order, where a higher rank is drawn later.
        std::size_t rank = 0;
    };

    RasterCache cache;
    ContentAges ages;
    // The last frame's leaves by object address; rebuilt by remember after each render.
    std::unordered_map<const DisplayObject*, Drawn> previous;
    // Used only for comparison, together with generation and stageToFrame: if one differs, the
    // buffer does not hold the last frame in the same place.
    const FrameBuffer* frame = nullptr;
    std::uint64_t generation = 0;
    Matrix stageToFrame;

    std::vector<Rectangle> dirtyRegions(const std::vector<LeafRecord>& leaves) const;
    void remember(const std::vector<LeafRecord>& leaves);
    void forgetOldAges();
};

// Sorts leaves into new, changed and unchanged ones, and adds the area of each that vanished or
// moved in the drawing order. The rectangles may overlap and reach outside the frame; mergeRegions
// deals with both.
std::vector<Rectangle> Renderer::State::dirtyRegions(const std::vector<LeafRecord>& leaves) const
{
    std::vector<Rectangle> dirty;
    std::vector<std::size_t> ranks;
    std::vector<const LeafRecord*> unchanged;
    std::unordered_map<const DisplayObject*, bool> present;
    present.reserve(leaves.size());
    for (const auto& leaf : leaves) {
        present[leaf.object] = true;
        auto found = previous.find(leaf.object);
        if (found == previous.end()) {
            dirty.push_back(leaf.bounds);
        } else if (found->second.record.signature != leaf.signature || !(found->second.record.bounds == leaf.bounds)) {
            const LeafRecord& old = found->second.record;
            Rectangle both = old.bounds.unionWith(leaf.bounds);
            // With mask operations on both sides and an equal transform, the two lists can be
            // compared, so a small edit in a large shape dirties only the part that changed.
            if (old.maskOps && leaf.maskOps && old.toDevice == leaf.toDevice) {
                dirty.push_back(display::Graphics::changedDeviceBounds(*old.maskOps, *leaf.maskOps, leaf.toDevice)
                                    .intersection(both));
            } else {
                // The old place must be repainted to erase the object, and the new one to show it.
                dirty.push_back(old.bounds);
                dirty.push_back(leaf.bounds);
            }
        } else {
            // ranks and unchanged grow together, so an index from keptOrder names the same object
            // in both.
            ranks.push_back(found->second.rank);
            unchanged.push_back(&leaf);
        }
    }
    // What a vanished object covered has to be painted again without it. Its address is only
    // looked up here, so the object itself need not exist any more.
    for (const auto& [object, drawn] : previous) {
        if (!present.contains(object)) {
            dirty.push_back(drawn.record.bounds);
        }
    }
    // Objects that did not change but now draw in another order against the others.
    std::vector<bool> kept = keptOrder(ranks);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (!kept[i]) {
            dirty.push_back(unchanged[i]->bounds);
        }
    }
    return dirty;
}

void Renderer::State::remember(const std::vector<LeafRecord>& leaves)
{
    previous.clear();
    previous.reserve(leaves.size());
    for (std::size_t i = 0; i < leaves.size(); ++i) {
        previous[leaves[i].object] = {leaves[i], i};
    }
}

void Renderer::State::forgetOldAges()
{
    std::uint64_t now = cache.frame();
    // Adding to lastSeen instead of subtracting from now avoids unsigned wrap-around in the first
    // frames.
    std::erase_if(ages, [now](const auto& entry) { return entry.second.lastSeen + AgesKeptFrames < now; });
}

Renderer::Renderer() : m_state(std::make_unique<State>()) {}

Renderer::~Renderer() = default;

void Renderer::render(display::Stage& stage, FrameBuffer& frame, double scale)
{
    render(stage, frame, Matrix(scale, 0, 0, scale, 0, 0));
}

void Renderer::render(display::Stage& stage, FrameBuffer& frame, const Matrix& stageToFrame)
{
    // Comes before the tree is collected, so that changes made in response still reach this frame.
    stage.dispatchRenderIfInvalidated();
    State& state = *m_state;
    state.cache.resetCounters();
    TreePainter painter(state.cache, state.ages);
    painter.collect(stage, stageToFrame);

    Rectangle whole{0, 0, static_cast<double>(frame.width()), static_cast<double>(frame.height())};
    // state.frame starts as null, so the first render is a full one.
    bool full = m_redrawAll || !m_partialRedraw || state.frame != &frame ||
                state.generation != frame.impl().generation || !(state.stageToFrame == stageToFrame);
    // Must run before remember replaces the previous leaves, or nothing would appear changed.
    m_changedRegions = full ? std::vector<Rectangle>{whole} : mergeRegions(state.dirtyRegions(painter.leaves()), whole);

    ContextPtr cr(cairo_create(frame.impl().surface.get()), cairo_destroy);
    std::uint32_t bg = m_backgroundColor;
    m_statistics.redrawnPixels = 0;
    for (const auto& region : m_changedRegions) {
        // A cairo clip can only shrink; without the save and restore, each region would be cut by
        // the ones before it.
        cairo_save(cr.get());
        cairo_rectangle(cr.get(), region.x, region.y, region.width, region.height);
        cairo_clip(cr.get());
        // SOURCE overwrites the old pixels with the opaque background, and OVER then blends the
        // objects onto it. A background of 0x336699 becomes 0.2, 0.4, 0.6.
        cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
        cairo_set_source_rgb(cr.get(), ((bg >> 16) & 0xFF) / 255.0, ((bg >> 8) & 0xFF) / 255.0, (bg & 0xFF) / 255.0);
        cairo_paint(cr.get());
        cairo_set_operator(cr.get(), CAIRO_OPERATOR_OVER);
        painter.paint(cr.get(), stage, region);
        cairo_restore(cr.get());
        m_statistics.redrawnPixels += region.width * region.height;
    }
    cr.reset();
    cairo_surface_flush(frame.impl().surface.get());

    state.remember(painter.leaves());
    state.frame = &frame;
    state.generation = frame.impl().generation;
    state.stageToFrame = stageToFrame;
    m_redrawAll = false;
    m_statistics.cacheHits = state.cache.hits();
    m_statistics.cacheMisses = state.cache.misses();
    state.cache.endFrame();
    // The sweep runs once in 120 frames, so an age goes between 121 and 240 frames after it was
    // last seen.
    if (state.cache.frame() % AgesKeptFrames == 0) {
        state.forgetOldAges();
    }
    // Read after endFrame, so these two count what stays cached for the next frame.
    m_statistics.cachedSurfaces = state.cache.size();
    m_statistics.cachedBytes = state.cache.bytes();
}

void Renderer::backgroundColor(std::uint32_t value)
{
    // The top byte is ignored, and setting the same colour again does not cost a full redraw.
    if ((value & 0xFFFFFF) != m_backgroundColor) {
        m_backgroundColor = value & 0xFFFFFF;
        m_redrawAll = true;
    }
}

void Renderer::drawObject(display::BitmapData& target, DisplayObject& source, const Matrix& matrix,
                          const std::optional<display::ColorTransform>& colorTransform,
                          const std::optional<Rectangle>& clipRect, bool smoothing)
{
    cairo_surface_t* surface = display::cairoBridge::surface(target);
    if (surface == nullptr || !matrix.isFinite()) {
        return;
    }
    // Both live for this call only, so drawing into a bitmap leaves the on-screen cache and its
    // counters alone.
    RasterCache cache;
    ContentAges ages;
    TreePainter painter(cache, ages);
    painter.drawRootAs(matrix);
    painter.forceSmoothing(smoothing);
    painter.collect(source, Matrix());

    Rectangle area{0, 0, static_cast<double>(target.width()), static_cast<double>(target.height())};
    ContextPtr cr(cairo_create(surface), cairo_destroy);
    if (clipRect) {
        // area tells the painter what is worth drawing; the clip below does the exact cutting.
        area = area.intersection(*clipRect);
        cairo_rectangle(cr.get(), clipRect->x, clipRect->y, clipRect->width, clipRect->height);
        cairo_clip(cr.get());
    }
    if (colorTransform && !colorTransform->isIdentity()) {
        // The group collects the whole drawing first, so the colour transform acts once on the
        // finished picture and not on each overlapping object. The popped pattern belongs to the
        // caller, hence the owning pointer.
        cairo_push_group(cr.get());
        painter.paint(cr.get(), source, area);
        PatternPtr drawn(cairo_pop_group(cr.get()), cairo_pattern_destroy);
        applyColorTransform(drawn.get(), *colorTransform);
        cairo_set_source(cr.get(), drawn.get());
        cairo_paint(cr.get());
    } else {
        painter.paint(cr.get(), source, area);
    }
    cr.reset();
    // Makes the drawing visible to code that reads the bitmap's pixels directly.
    cairo_surface_flush(surface);
}

void Renderer::installObjectDrawer()
{
    // Hands drawObject to BitmapData as a plain function pointer, so no Renderer instance has to
    // stay alive for it.
    display::BitmapData::objectDrawer(&Renderer::drawObject);
}

}  // namespace platform::render
