/*
 * Turns a display tree into cairo drawing in two walks that share state. The collect walk records
 * a signature and device bounds for each drawing it meets, notes how long content has stayed the
 * same, and fixes the global-to-device matrix. The paint walk relies on that matrix, takes bounds
 * from the records where the transform matches, and draws only what meets the given area, so
 * collect has to come first. Content whose age shows it unchanged since an earlier frame goes
 * through the raster cache. Colour transforms, masks, bitmap caching and translucent containers
 * are composed through temporary cairo groups.
 */
#include "platform/render/TreePainter.h"

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/CairoBridge.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"
#include "platform/display/TextField.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace platform::render {

using display::DisplayKind;
using display::DisplayObject;
using display::Matrix;
using display::Rectangle;

namespace {

using PatternPtr = std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)>;

// Kept finite on purpose: with infinite values, x + width would be -inf + inf, which is NaN, and
// intersections would stop working.
constexpr Rectangle Everywhere{-1e9, -1e9, 2e9, 2e9};
// Keeps ids made from text stamps apart from the graphics hashes, since contentIdOf feeds both
// into the same cache key.
constexpr std::uint64_t TextContentTag = 0x7465787400000000ull;

// Depends on order, so the same values mixed in another sequence give another result. Overflow is
// harmless because unsigned arithmetic wraps.
std::uint64_t mix(std::uint64_t h, std::uint64_t v)
{
    return h ^ (v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
}

// Mixes the exact bit pattern, so the smallest change in a coordinate counts as a change; 0.0 and
// -0.0 also differ. memcpy reads the bits without breaking aliasing rules.
std::uint64_t mixNumber(std::uint64_t h, double v)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return mix(h, bits);
}

std::uint64_t mixMatrix(std::uint64_t h, const Matrix& m)
{
    for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) {
        h = mixNumber(h, v);
    }
    return h;
}

std::uint64_t mixColor(std::uint64_t h, const display::ColorTransform& c)
{
    for (double v : {c.redMultiplier, c.greenMultiplier, c.blueMultiplier, c.alphaMultiplier, c.redOffset,
                     c.greenOffset, c.blueOffset, c.alphaOffset}) {
        h = mixNumber(h, v);
    }
    return h;
}

std::uint64_t mixPointer(std::uint64_t h, const void* p)
{
    return mix(h, reinterpret_cast<std::uintptr_t>(p));
}

// Smallest whole-pixel rectangle around r: x 1.2 with width 3.1 ends at 4.3, giving left 1 and
// width 5 - 1 = 4. floor also moves negative edges outwards.
Rectangle roundOut(const Rectangle& r)
{
    double left = std::floor(r.x);
    double top = std::floor(r.y);
    return {left, top, std::ceil(r.right()) - left, std::ceil(r.bottom()) - top};
}

void setMatrix(cairo_t* cr, const Matrix& m)
{
    cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(cr, &cm);
}

// Callers dereference drawnGraphics() or bitmapData() on the strength of a true result, so the
// null, empty and disposed checks here protect them. Text counts as drawing even when it has no
// characters.
bool hasDrawing(const DisplayObject& node)
{
    switch (node.kind()) {
    case DisplayKind::Shape:
    case DisplayKind::Container:
        return node.drawnGraphics() != nullptr && !node.drawnGraphics()->isEmpty();
    case DisplayKind::Bitmap: {
        const auto& data = static_cast<const display::Bitmap&>(node).bitmapData();
        return data && !data->isDisposed();
    }
    case DisplayKind::Text:
        return true;
    case DisplayKind::Plain:
        break;
    }
    return false;
}

// Device bounds of the object's own drawing under the transform (antialiasing included).
Rectangle drawingBounds(const DisplayObject& node, const Matrix& toDevice)
{
    if (node.kind() == DisplayKind::Shape || node.kind() == DisplayKind::Container) {
        return node.drawnGraphics() ? node.drawnGraphics()->deviceBounds(toDevice) : Rectangle();
    }
    Rectangle box = toDevice.transformRect(node.contentBounds(false));
    // The extra pixel covers soft edges and also the shift of up to half a pixel that paintBitmap
    // may add when it snaps a position.
    box.inflate(1, 1);
    return box;
}

std::uint64_t mixRect(std::uint64_t h, const Rectangle& r)
{
    for (double v : {r.x, r.y, r.width, r.height}) {
        h = mixNumber(h, v);
    }
    return h;
}

// Valid only for text or for an object whose drawnGraphics() is not null; paintContent ensures
// this by sending bitmaps elsewhere first. Objects whose graphics hash alike get the same id and
// can share one raster.
std::uint64_t contentIdOf(const DisplayObject& node)
{
    if (node.kind() == DisplayKind::Text) {
        return mix(TextContentTag, node.contentStamp());
    }
    return node.drawnGraphics()->contentHash();
}

// Whether the transform keeps rectangles' edges on the pixel grid's axes (scales, flips, quarter turns).
bool keepsAxes(const Matrix& m)
{
    return (m.b == 0 && m.c == 0) || (m.a == 0 && m.d == 0);
}

// The whole pixels whose centres lie in the rectangle (a centre on its left or top edge is in, one on its right or
// bottom edge out), as an unantialiased clip takes them.
Rectangle pixelsHeldBy(const Rectangle& r)
{
    // For edges at 10.5 and 20.5 this gives left 10 and width 10, that is pixels 10 to 19: pixel
    // 10 has its centre on the left edge and is in, pixel 20 has its centre on the right edge and
    // is out. Rectangles sharing an edge round it the same way, so they neither overlap nor leave
    // a gap.
    double left = std::ceil(r.left() - 0.5);
    double top = std::ceil(r.top() - 0.5);
    return {left, top, std::ceil(r.right() - 0.5) - left, std::ceil(r.bottom() - 0.5) - top};
}

// Ignores tx and ty, and tolerates rounding noise in the other four terms. A flip has a scale of
// -1 and does not qualify.
bool isTranslationOnly(const Matrix& m)
{
    return std::abs(m.a - 1) < 1e-9 && std::abs(m.d - 1) < 1e-9 && std::abs(m.b) < 1e-9 && std::abs(m.c) < 1e-9;
}

// Clamps to 0..255 and rounds to nearest, so 127.5 becomes 128.
std::uint32_t channel(double v)
{
    return v <= 0 ? 0 : v >= 255 ? 255 : static_cast<std::uint32_t>(v + 0.5);
}

}  // namespace

// Rewrites the group's pixels in place. They are premultiplied ARGB words, so each colour is
// divided by its alpha, transformed, clamped and multiplied by the new alpha. A group that is not
// an image surface is left as it was.
void applyColorTransform(cairo_pattern_t* group, const display::ColorTransform& t)
{
    cairo_surface_t* surface = nullptr;
    if (cairo_pattern_get_surface(group, &surface) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) {
        return;
    }
    // Cairo requires a flush before its pixels are touched directly and cairo_surface_mark_dirty
    // afterwards; otherwise it may work from stale data.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int width = cairo_image_surface_get_width(surface);
    int height = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            std::uint32_t p = row[x];
            double a = p >> 24;
            // A clear pixel stays clear unless alphaOffset is positive. When it is, the pixel
            // becomes visible and its colour comes from the offsets alone, because scale is 0
            // below.
            if (a == 0 && t.alphaOffset <= 0) {
                continue;
            }
            // Example: 0x80400000 has alpha 128 and stored red 64, so its true red is 64 * 255 /
            // 128 = 127.5. A redMultiplier of 2 makes that 255, and with alpha unchanged it is
            // stored as 128, giving 0x80800000.
            double scale = a == 0 ? 0 : 255.0 / a;
            double r = ((p >> 16) & 0xFF) * scale * t.redMultiplier + t.redOffset;
            double g = ((p >> 8) & 0xFF) * scale * t.greenMultiplier + t.greenOffset;
            double b = (p & 0xFF) * scale * t.blueMultiplier + t.blueOffset;
            std::uint32_t na = channel(a * t.alphaMultiplier + t.alphaOffset);
            double k = na / 255.0;
            // Clamping comes before the multiplication by k, so no stored colour exceeds its
            // alpha, which premultiplied pixels require.
            row[x] = (na << 24) | (channel(std::clamp(r, 0.0, 255.0) * k) << 16) |
                     (channel(std::clamp(g, 0.0, 255.0) * k) << 8) | channel(std::clamp(b, 0.0, 255.0) * k);
        }
    }
    cairo_surface_mark_dirty(surface);
}

TreePainter::TreePainter(RasterCache& cache, ContentAges& ages) : m_cache(cache), m_ages(ages) {}

// Sets m_root and m_globalToDevice, on which paint and the mask placement depend, before walking
// the tree.
void TreePainter::collect(const DisplayObject& root, const Matrix& parentToDevice)
{
    m_root = &root;
    if (m_hasRootOverride) {
        // Undoes the root's own global matrix and then applies the override, so objects elsewhere
        // in the tree, such as masks, land in the same device space as the root.
        m_globalToDevice = root.concatenatedMatrix().inverted().followedBy(m_rootOverride);
    } else {
        auto parent = root.parent();
        m_globalToDevice = (parent ? parent->concatenatedMatrix().inverted() : Matrix()).followedBy(parentToDevice);
    }
    Inherited in;
    in.toDevice = parentToDevice;
    in.clip = Everywhere;
    // Seeds the effects hash, so switching forced smoothing changes the signature of each leaf.
    in.effects = m_forceSmoothing ? 1 : 0;
    collectNode(root, in, true);
}

// Returns the device bounds of the node and what lies below it, for the parent to add to its own.
// Effects and alpha gathered on the way down enter each leaf's signature, so a change on an
// ancestor also changes the leaves beneath it. Skipped nodes return an empty rectangle and leave
// no record.
Rectangle TreePainter::collectNode(const DisplayObject& node, const Inherited& in, bool isRoot)
{
    // A root with an override is drawn as if bare: its own visibility, alpha, colour transform and
    // mask are ignored. paintNode and paintGrouped apply the same rule, and the walks must agree.
    bool forced = isRoot && m_hasRootOverride;
    if (!forced && (!node.visible() || node.maskedObject())) {
        return {};
    }
    Matrix m = deviceMatrixOf(node, in.toDevice, isRoot);
    if (!m.isFinite()) {
        return {};
    }
    Inherited here = in;
    here.toDevice = m;
    here.alpha *= forced ? 1.0 : node.alpha();
    // Written as a negation so that a NaN alpha is rejected along with zero and negative values.
    if (!(here.alpha > 0)) {
        return {};
    }
    if (!forced && !node.colorTransform().isIdentity()) {
        here.effects = mixColor(here.effects, node.colorTransform());
    }
    if (const auto& scroll = node.scrollRect()) {
        here.clip = here.clip.intersection(m.transformRect(*scroll));
        // Moving the scroll window changes what shows even when the children stand still, so both
        // the window and its matrix go into the signature.
        here.effects = mixMatrix(mixMatrix(here.effects, m), Matrix(scroll->x, scroll->y, scroll->width, scroll->height, 0, 0));
    }
    auto mask = forced ? nullptr : node.mask();
    if (mask) {
        // Only the mask's identity goes in here, which catches one mask being swapped for another.
        // Changes within a mask are caught by the records collectMask adds.
        here.effects = mixPointer(here.effects, mask.get());
    }
    // Turning bitmap caching on or off changes the way the pixels are produced, so it has to alter
    // the signature too.
    if (node.cacheAsBitmap()) {
        here.effects = mixPointer(here.effects, &node);
    }
    noteAge(node);
    Rectangle bounds;
    if (node.nineSlice()) {
        // One record for the whole sliced subtree: any change below bumps the container's render stamp.
        bounds = measure(node, m).intersection(here.clip);
        std::uint64_t signature = mix(node.renderStamp(), 0x9511ceull);
        signature = mix(mixNumber(mixMatrix(signature, m), here.alpha), here.effects);
        m_leaves.push_back({&node, signature, bounds, m, nullptr});
        if (mask) {
            collectMask(*mask, maskParentToDevice(*mask, in.toDevice), bounds, true);
        }
        m_bounds[&node] = {m, bounds};
        return bounds;
    }
    if (hasDrawing(node)) {
        Rectangle own = drawingBounds(node, m);
        bounds = own;
        // A container leaves its render stamp out because its children have records of their own;
        // including it would mark the container's own drawing as changed whenever something below
        // it changed.
        std::uint64_t signature = mix(node.contentStamp(), node.isContainer() ? 0 : node.renderStamp());
        signature = mixNumber(mixMatrix(signature, m), here.alpha);
        signature = mix(signature, here.effects);
        m_leaves.push_back({&node, signature, own.intersection(here.clip), m, nullptr});
    }
    if (node.isContainer()) {
        for (const auto& child : static_cast<const display::DisplayObjectContainer&>(node).childList()) {
            bounds = bounds.unionWith(collectNode(*child, here, false));
        }
    }
    if (node.scrollRect()) {
        bounds = bounds.intersection(here.clip);
    }
    // Done after the children, because the finished bounds trim the mask's records: a mask changes
    // nothing outside the object it masks.
    if (mask) {
        collectMask(*mask, maskParentToDevice(*mask, in.toDevice), bounds, true);
    }
    m_bounds[&node] = {m, bounds};
    return bounds;
}

// Records the drawings that make up a mask, trimmed to the bounds of the masked object. The mask's
// own visible flag is ignored, as in paintNode, but hidden descendants are skipped.
void TreePainter::collectMask(const DisplayObject& node, const Matrix& parentToDevice, const Rectangle& ownerBounds,
                              bool isMaskRoot)
{
    if (!isMaskRoot && !node.visible()) {
        return;
    }
    Matrix m = node.contentToParent().followedBy(parentToDevice);
    if (!m.isFinite()) {
        return;
    }
    if (node.nineSlice()) {
        // A sliced mask is one record, like sliced content: its drawings do not lie where their ops say.
        std::uint64_t signature = mixMatrix(mix(mix(node.renderStamp(), 0x9511ceull), 7), m);
        m_leaves.push_back({&node, signature, measure(node, m).intersection(ownerBounds), m, nullptr});
        return;
    }
    if (hasDrawing(node)) {
        // The 7 keeps the record of a drawing used as a mask distinct from that of the same
        // drawing shown as content.
        std::uint64_t signature = mix(mix(node.contentStamp(), node.isContainer() ? 0 : node.renderStamp()), 7);
        signature = mixMatrix(signature, m);
        std::shared_ptr<const std::vector<display::Graphics::Op>> ops;
        if (node.drawnGraphics() != nullptr) {
            // Copies the ops, so the record still describes the drawing as it was collected even
            // if the graphics are edited later.
            ops = std::make_shared<const std::vector<display::Graphics::Op>>(node.drawnGraphics()->ops());
        }
        m_leaves.push_back({&node, signature, drawingBounds(node, m).intersection(ownerBounds), m, ops});
    }
    if (node.isContainer()) {
        for (const auto& child : static_cast<const display::DisplayObjectContainer&>(node).childList()) {
            collectMask(*child, m, ownerBounds, false);
        }
    }
}

Matrix TreePainter::deviceMatrixOf(const DisplayObject& node, const Matrix& parentToDevice, bool isRoot) const
{
    if (isRoot && m_hasRootOverride) {
        return m_rootOverride;
    }
    return node.contentToParent().followedBy(parentToDevice);
}

Matrix TreePainter::maskParentToDevice(const DisplayObject& mask, const Matrix& ownerParentToDevice) const
{
    auto parent = mask.parent();
    if (!parent) {
        // A mask off the tree sits in the space of the object it masks.
        return ownerParentToDevice;
    }
    // The mask may sit in a different branch from the object it masks, so its position goes
    // through global space rather than through the owner's parent.
    return parent->concatenatedMatrix().followedBy(m_globalToDevice);
}

// Collected bounds are reused only for exactly the same matrix. Under a slice cell or while
// filling a cached raster the matrix can differ, and the bounds are measured afresh.
Rectangle TreePainter::boundsOf(const DisplayObject& node, const Matrix& toDevice) const
{
    auto found = m_bounds.find(&node);
    if (found != m_bounds.end() && found->second.toDevice == toDevice) {
        return found->second.rect;
    }
    return measure(node, toDevice);
}

Rectangle TreePainter::measure(const DisplayObject& node, const Matrix& toDevice) const
{
    if (!node.nineSlice()) {
        return measureUnsliced(node, toDevice);
    }
    const Reach& reach = slicedReach(node);
    // Returns before the inflation below, which would turn an empty rectangle into a small visible
    // one.
    if (reach.rect.isEmpty()) {
        return {};
    }
    Rectangle bounds = toDevice.transformRect(reach.rect);
    bounds.inflate(reach.pixels + 1, reach.pixels + 1);  // antialiasing, and strokes of a fixed pixel width
    return bounds;
}

// Each cell draws the whole content through its own map, kept inside the cell's clip, so a point of the content
// shows only through the cell of the segment that holds it (the maps are monotone): what the drawing touches is
// the slices' image of what it touches unsliced. Strokes that scale reach through the slices with their paths.
const TreePainter::Reach& TreePainter::slicedReach(const DisplayObject& node) const
{
    // The reach is held in the object's own space, so one walk serves any transform. This matters
    // for nested grids, where the nine cells of the outer grid would each repeat the walk for the
    // inner one.
    auto found = m_reach.find(&node);
    if (found != m_reach.end()) {
        return found->second;
    }
    Reach reach;
    Rectangle unsliced = reachIn(node, Matrix(), reach.pixels);
    auto slice = node.nineSlice();
    reach.rect = slice && !unsliced.isEmpty() ? slice->toShown(unsliced) : unsliced;
    return m_reach.emplace(&node, reach).first->second;
}

// Extent of the content in a chosen space, without any antialiasing margin. Stroke reach in fixed
// pixels is gathered apart in `pixels`, because a matrix must not scale it; measure adds it once
// in device space.
Rectangle TreePainter::reachIn(const DisplayObject& node, const Matrix& toSpace, double& pixels) const
{
    Rectangle bounds;
    if (hasDrawing(node)) {
        if (node.kind() == DisplayKind::Shape || node.kind() == DisplayKind::Container) {
            bounds = toSpace.transformRect(node.drawnGraphics()->reachBounds(pixels));
        } else {
            bounds = toSpace.transformRect(node.contentBounds(false));
        }
    }
    if (node.isContainer()) {
        for (const auto& child : static_cast<const display::DisplayObjectContainer&>(node).childList()) {
            if (!child->visible() || child->maskedObject()) {
                // Leaves out what paintNode would leave out. Children with zero alpha still count,
                // which can only make the reach too large.
                continue;
            }
            Matrix m = child->contentToParent().followedBy(toSpace);
            if (!m.isFinite()) {
                continue;
            }
            if (child->nineSlice()) {
                // The inner reach already includes the child's own slicing, so only the child's
                // matrix remains to be applied.
                const Reach& inner = slicedReach(*child);
                if (!inner.rect.isEmpty()) {
                    bounds = bounds.unionWith(m.transformRect(inner.rect));
                }
                pixels = std::max(pixels, inner.pixels);
            } else {
                bounds = bounds.unionWith(reachIn(*child, m, pixels));
            }
        }
    }
    if (const auto& scroll = node.scrollRect()) {
        bounds = bounds.intersection(toSpace.transformRect(*scroll));
    }
    return bounds;
}

// Does not test the node's own visibility; that is the caller's part. The scroll rectangle is
// applied last so that it trims the node's own drawing and its children alike.
Rectangle TreePainter::measureUnsliced(const DisplayObject& node, const Matrix& toDevice) const
{
    Rectangle bounds = hasDrawing(node) ? drawingBounds(node, toDevice) : Rectangle();
    if (node.isContainer()) {
        for (const auto& child : static_cast<const display::DisplayObjectContainer&>(node).childList()) {
            if (child->visible() && !child->maskedObject()) {
                bounds = bounds.unionWith(measure(*child, child->contentToParent().followedBy(toDevice)));
            }
        }
    }
    if (const auto& scroll = node.scrollRect()) {
        bounds = bounds.intersection(toDevice.transformRect(*scroll));
    }
    return bounds;
}

// Needs the matrix left by collect. For a root with a parent, the round trip through global space
// can differ from the collected matrix by rounding; boundsOf then measures again, which costs time
// but not correctness.
void TreePainter::paint(cairo_t* cr, const DisplayObject& root, const Rectangle& area)
{
    m_cr = cr;
    auto parent = root.parent();
    Matrix parentToDevice = m_globalToDevice;
    if (parent) {
        parentToDevice = parent->concatenatedMatrix().followedBy(m_globalToDevice);
    }
    paintNode(root, parentToDevice, area, true, false);
}

void TreePainter::paintNode(const DisplayObject& node, const Matrix& parentToDevice, const Rectangle& area,
                            bool isRoot, bool isMaskRoot)
{
    bool forced = isRoot && m_hasRootOverride;
    // Masks are normally hidden from the ordinary walk by maskedObject(), so a mask root has to
    // bypass this test to be drawn at all. Its alpha is taken as 1 for the same use.
    if (!isMaskRoot && !forced && (!node.visible() || node.maskedObject())) {
        return;
    }
    Matrix m = deviceMatrixOf(node, parentToDevice, isRoot);
    if (!m.isFinite()) {
        return;
    }
    double alpha = isMaskRoot || forced ? 1.0 : node.alpha();
    if (!(alpha > 0)) {
        return;
    }
    Rectangle visible = boundsOf(node, m).intersection(area);
    if (visible.isEmpty()) {
        return;
    }
    bool masked = node.mask() && !forced;
    bool tinted = !forced && !node.colorTransform().isIdentity();
    bool cached = node.cacheAsBitmap() && !isMaskRoot;
    // A translucent container needs a group so that its children fade as one picture. Two
    // overlapping opaque children at alpha 0.5 would otherwise cover the backdrop by 75% where
    // they overlap and 50% elsewhere. A lone drawing can take its alpha directly.
    if (!masked && !tinted && !cached && !(alpha < 1 && node.isContainer())) {
        paintBody(node, m, visible, alpha);
        return;
    }
    paintGrouped(node, m, roundOut(visible), alpha, isMaskRoot, parentToDevice);
}

// Composes in a fixed order: content at full strength, then colour transform, then mask, then
// alpha. Alpha is applied once at the end, which is why paintBody gets 1.0 here.
void TreePainter::paintGrouped(const DisplayObject& node, const Matrix& toDevice, const Rectangle& box, double alpha,
                               bool isMaskRoot, const Matrix& parentToDevice)
{
    cairo_t* cr = m_cr;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_rectangle(cr, box.x, box.y, box.width, box.height);
    // The clip also sets the size of the group surfaces pushed below; without it each would span
    // the whole current clip.
    cairo_clip(cr);
    cairo_push_group(cr);
    if (!(node.cacheAsBitmap() && !isMaskRoot && paintCachedSubtree(node, toDevice))) {
        paintBody(node, toDevice, box, 1.0);
    }
    PatternPtr content(cairo_pop_group(cr), cairo_pattern_destroy);
    bool forced = &node == m_root && m_hasRootOverride;
    if (!forced && !node.colorTransform().isIdentity()) {
        applyColorTransform(content.get(), node.colorTransform());
    }
    auto mask = forced ? nullptr : node.mask();
    if (mask) {
        cairo_push_group(cr);
        paintNode(*mask, maskParentToDevice(*mask, parentToDevice), box, false, true);
        PatternPtr coverage(cairo_pop_group(cr), cairo_pattern_destroy);
        // cairo_mask takes no alpha, so a translucent result is first masked into a second group
        // and that group is painted with the alpha.
        if (alpha < 1) {
            cairo_push_group(cr);
        }
        cairo_set_source(cr, content.get());
        cairo_mask(cr, coverage.get());
        if (alpha < 1) {
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, alpha);
        }
    } else {
        cairo_set_source(cr, content.get());
        cairo_paint_with_alpha(cr, alpha);
    }
    cairo_restore(cr);
}

// Alpha reaches only the node's own drawing. Children get none because a container with alpha
// below 1 arrives through paintGrouped, which passes 1.0.
void TreePainter::paintBody(const DisplayObject& node, const Matrix& toDevice, Rectangle area, double alpha)
{
    cairo_t* cr = m_cr;
    const auto& scroll = node.scrollRect();
    if (scroll) {
        cairo_save(cr);
        setMatrix(cr, toDevice);
        cairo_rectangle(cr, scroll->x, scroll->y, scroll->width, scroll->height);
        // The path is already fixed in device space when the rectangle is added, so resetting the
        // matrix does not move it. Later drawing sets full device matrices and does not depend on
        // the one left here.
        cairo_identity_matrix(cr);
        cairo_clip(cr);
        area = area.intersection(toDevice.transformRect(*scroll));
    }
    if (auto slice = node.nineSlice()) {
        paintSliced(node, *slice, toDevice, area, alpha);
    } else {
        if (hasDrawing(node)) {
            paintContent(node, toDevice, alpha);
        }
        if (node.isContainer()) {
            for (const auto& child : static_cast<const display::DisplayObjectContainer&>(node).childList()) {
                paintNode(*child, toDevice, area, false, false);
            }
        }
    }
    if (scroll) {
        cairo_restore(cr);
    }
}

// Each cell draws the whole content through its own map, clipped to its shown area. The clips are not
// antialiased, so neighbouring cells share out the pixels along their common edge with no seam and no overlap.
// Where the transform keeps the axes, a cell's clip is the whole pixels it holds and its area is exactly those:
// the cells of a grid inside another's cell then meet only the pixels they share with it, and nested grids
// draw each piece once instead of again along every edge.
void TreePainter::paintSliced(const DisplayObject& node, const display::NineSlice& slice, const Matrix& toDevice,
                              const Rectangle& area, double alpha)
{
    cairo_t* cr = m_cr;
    bool onPixels = keepsAxes(toDevice);
    // A depth rather than a flag, since grids can nest. While it is above zero neither cache is
    // used: collectNode stops at a sliced object, so the ages of what lies beneath are not
    // refreshed.
    ++m_slicedDepth;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (!slice.hasCell(column, row)) {
                continue;
            }
            Rectangle clip = slice.cellClip(column, row);
            Rectangle held = toDevice.transformRect(clip);
            if (onPixels) {
                held = pixelsHeldBy(held);
            } else {
                // Here the rectangle only decides which cells and children to skip, so a little
                // slack is harmless; the path clip below sets the real edge.
                held.inflate(1, 1);
            }
            Rectangle cellArea = held.intersection(area);
            if (cellArea.isEmpty()) {
                continue;
            }
            Matrix cellToDevice = slice.cellMatrix(column, row).followedBy(toDevice);
            cairo_save(cr);
            if (onPixels) {
                cairo_identity_matrix(cr);
                cairo_rectangle(cr, held.x, held.y, held.width, held.height);
                cairo_clip(cr);
            } else {
                setMatrix(cr, toDevice);
                // cairo_clip uses the antialias mode in force when it is called, so the mode is
                // switched off before it and restored after it, leaving the content's own edges
                // smooth.
                cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
                cairo_rectangle(cr, clip.x, clip.y, clip.width, clip.height);
                cairo_identity_matrix(cr);
                cairo_clip(cr);
                cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
            }
            if (hasDrawing(node)) {
                paintContent(node, cellToDevice, alpha);
            }
            if (node.isContainer()) {
                for (const auto& child : static_cast<const display::DisplayObjectContainer&>(node).childList()) {
                    paintNode(*child, cellToDevice, cellArea, false, false);
                }
            }
            cairo_restore(cr);
        }
    }
    --m_slicedDepth;
}

void TreePainter::paintContent(const DisplayObject& node, const Matrix& toDevice, double alpha)
{
    if (node.kind() == DisplayKind::Bitmap) {
        paintBitmap(node, toDevice, alpha);
        return;
    }
    cairo_t* cr = m_cr;
    // An id of 0 means no copy is wanted, but place is still called because the direct path below
    // needs its rounded position.
    bool cacheable = m_slicedDepth == 0 && isStable(node);
    RasterCache::Placement placement = RasterCache::place(cacheable ? contentIdOf(node) : 0, toDevice);
    if (placement.key.content != 0) {
        // The copy is measured and drawn with placement.raster, and the whole-pixel part is added
        // only when it is placed on the frame. Alpha is also left out of the copy, so moves by
        // whole pixels and fades can reuse it. A null entry falls through to direct drawing.
        const RasterCache::Entry* entry =
            m_cache.obtain(placement, drawingBounds(node, placement.raster), [&](cairo_t* copy, const Matrix& m) {
                setMatrix(copy, m);
                paintDrawing(node, copy);
            });
        if (entry != nullptr) {
            cairo_save(cr);
            cairo_identity_matrix(cr);
            cairo_set_source_surface(cr, entry->surface.get(), placement.wholeX + entry->offsetX,
                                     placement.wholeY + entry->offsetY);
            cairo_paint_with_alpha(cr, alpha);
            cairo_restore(cr);
            return;
        }
    }
    // Drawn directly at the same rounded position a copy would take, so both ways give the same pixels.
    Matrix at = placement.raster;
    at.translate(placement.wholeX, placement.wholeY);
    cairo_save(cr);
    // Grouped so that overlapping parts of one drawing, such as a stroke over its fill, do not
    // show through each other.
    if (alpha < 1) {
        cairo_push_group(cr);
    }
    setMatrix(cr, at);
    paintDrawing(node, cr);
    if (alpha < 1) {
        cairo_pop_group_to_source(cr);
        cairo_identity_matrix(cr);
        cairo_paint_with_alpha(cr, alpha);
    }
    cairo_restore(cr);
}

void TreePainter::paintBitmap(const DisplayObject& node, const Matrix& toDevice, double alpha)
{
    const auto& bitmap = static_cast<const display::Bitmap&>(node);
    cairo_surface_t* pixels = display::cairoBridge::surface(*bitmap.bitmapData());
    if (pixels == nullptr) {
        return;
    }
    Matrix m = toDevice;
    const std::string& snapping = bitmap.pixelSnapping();
    // ALWAYS rounds the position under any transform, AUTO only when the bitmap is neither scaled
    // nor turned: tx 10.4 then becomes 10 and pixels map one to one.
    if (snapping == display::PixelSnapping::ALWAYS ||
        (snapping == display::PixelSnapping::AUTO && isTranslationOnly(m))) {
        m.tx = std::round(m.tx);
        m.ty = std::round(m.ty);
    }
    cairo_t* cr = m_cr;
    cairo_save(cr);
    setMatrix(cr, m);
    cairo_set_source_surface(cr, pixels, 0, 0);
    cairo_pattern_t* source = cairo_get_source(cr);
    // Without scaling or rotation the nearest filter is used even when smoothing is requested,
    // which copies pixels without blurring them.
    bool smooth = (bitmap.smoothing() || m_forceSmoothing) && !isTranslationOnly(m);
    cairo_pattern_set_filter(source, smooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    // Filter and extend belong to the source pattern, so they are set after the source. Padding
    // repeats the border pixels, which keeps a smoothed edge from fading into transparency, and
    // the clip below stops the repeats from showing outside the bitmap.
    cairo_pattern_set_extend(source, CAIRO_EXTEND_PAD);
    cairo_rectangle(cr, 0, 0, cairo_image_surface_get_width(pixels), cairo_image_surface_get_height(pixels));
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

// Paints the subtree from a single raster and returns false when the caller has to draw it itself.
// The object's alpha, colour transform and mask are not in the raster; paintGrouped applies them
// afterwards.
bool TreePainter::paintCachedSubtree(const DisplayObject& node, const Matrix& toDevice)
{
    if (m_slicedDepth > 0) {
        return false;
    }
    auto found = m_ages.find(&node);
    // A subtree that changed in the current frame is drawn directly, so one that changes every
    // frame is not rasterised each time. Changed in frame 8, it is drawn in 8 and can be cached
    // from 9 on.
    if (found == m_ages.end() || found->second.subtreeSinceFrame >= m_cache.frame()) {
        return false;
    }
    RasterCache::Placement placement = RasterCache::place(mix(found->second.subtreeStamp, 0x5ab7eeull), toDevice);
    const RasterCache::Entry* entry =
        m_cache.obtain(placement, measure(node, placement.raster), [&](cairo_t* copy, const Matrix& m) {
            cairo_t* frame = m_cr;
            // All painting goes through m_cr, so it is pointed at the copy for the nested walk and
            // put back afterwards. That walk can reach paintContent and so enter m_cache.obtain
            // again while this raster is being made.
            m_cr = copy;
            paintBody(node, m, Everywhere, 1.0);
            m_cr = frame;
        });
    if (entry == nullptr) {
        return false;
    }
    cairo_save(m_cr);
    cairo_identity_matrix(m_cr);
    cairo_set_source_surface(m_cr, entry->surface.get(), placement.wholeX + entry->offsetX,
                             placement.wholeY + entry->offsetY);
    cairo_paint(m_cr);
    cairo_restore(m_cr);
    return true;
}

void TreePainter::paintDrawing(const DisplayObject& node, cairo_t* cr) const
{
    if (node.kind() == DisplayKind::Text) {
        display::cairoBridge::paint(cr, static_cast<const display::TextField&>(node));
    } else if (const auto* graphics = node.drawnGraphics()) {
        display::cairoBridge::replay(cr, *graphics);
    }
}

// True only for content collected with its present stamp in an earlier frame. Something redrawn
// every frame therefore stays out of the raster cache.
bool TreePainter::isStable(const DisplayObject& node) const
{
    auto found = m_ages.find(&node);
    return found != m_ages.end() && found->second.stamp == node.contentStamp() &&
           found->second.sinceFrame < m_cache.frame();
}

void TreePainter::noteAge(const DisplayObject& node)
{
    ContentAge& age = m_ages[&node];
    std::uint64_t frame = m_cache.frame();
    // A lastSeen of 0 marks an entry seen for the first time, which counts as changed even if its
    // stamp happens to match.
    if (age.stamp != node.contentStamp() || age.lastSeen == 0) {
        age.stamp = node.contentStamp();
        age.sinceFrame = frame;
    }
    if (node.cacheAsBitmap()) {
        // The subtree's look apart from the object's own transform and alpha: its drawing, scroll rectangle and
        // every child's stamp (which covers their transforms and everything below them).
        std::uint64_t subtree = mix(node.contentStamp(), 1);
        if (const auto& grid = node.slicingGrid()) {
            // The slices depend on the grid and on the object's own scale.
            const Matrix& own = node.matrix();
            // hypot gives the scale along each axis without the rotation: a = 0, b = 2 yields 2,
            // just as a = 2, b = 0 does. Turning the object therefore keeps the stamp, while
            // resizing it changes it.
            subtree = mixNumber(mixNumber(mixRect(subtree, *grid), std::hypot(own.a, own.b)), std::hypot(own.c, own.d));
        }
        if (const auto& scroll = node.scrollRect()) {
            subtree = mixMatrix(subtree, Matrix(scroll->x, scroll->y, scroll->width, scroll->height, 0, 0));
        }
        if (node.isContainer()) {
            for (const auto& child : static_cast<const display::DisplayObjectContainer&>(node).childList()) {
                // Pointer and stamp are mixed in child order, so reordering or replacing children
                // changes the stamp even when no child changed itself.
                subtree = mix(mixPointer(subtree, child.get()), child->renderStamp());
            }
        }
        if (age.subtreeStamp != subtree || age.lastSeen == 0) {
            age.subtreeStamp = subtree;
            age.subtreeSinceFrame = frame;
        }
    }
    // Written last because both checks above still need the old value.
    age.lastSeen = frame;
}

}  // namespace platform::render
