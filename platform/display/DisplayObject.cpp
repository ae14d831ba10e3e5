/*
 * Keeps an object's place in the display tree, its transform and its look, and answers questions
 * about bounds, hits and coordinates from them. Position, scales, rotation and skew are held
 * beside the matrix, and the setters keep the two in step. Changes end in lookChanged, which
 * stamps the object and all its ancestors, and the slice memo relies on these stamps to know when
 * it is out of date. Points and bounds pass, level by level, through an object's slices and then
 * through contentToParent, or back in the opposite order. Hit tests carry the stage point down the
 * tree as well, because masks are tested from the stage.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <typeinfo>
#include <vector>

namespace platform::display {

namespace {

// One counter for all objects: a change takes the next number, so a stamp is not used again for a
// later change.
std::uint64_t g_lastStamp = 0;

constexpr double DegreesPerRadian = 180.0 / std::numbers::pi;

// Brings an angle into (-180, 180]: 270 becomes -90, and -180 becomes 180, so that a half turn has
// one form only.
double wrapDegrees(double value)
{
    double r = std::fmod(value, 360.0);
    if (r > 180) {
        r -= 360;
    } else if (r <= -180) {
        r += 360;
    }
    return r;
}

// The same for radians, into (-pi, pi].
double wrapRadians(double value)
{
    double r = std::fmod(value, 2 * std::numbers::pi);
    if (r > std::numbers::pi) {
        r -= 2 * std::numbers::pi;
    } else if (r <= -std::numbers::pi) {
        r += 2 * std::numbers::pi;
    }
    return r;
}

// scaleX is a length and so not negative; a mirrored matrix shows in the sign of scaleY.
struct Decomposed {
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;  // degrees
    double skew = 0;      // radians
};

// Takes the lengths of the matrix's two axes as scales and their directions as angles; skew is how
// far the y axis turns beyond the x axis. Mirroring in x (a = -1, d = 1) comes out as scaleX 1,
// scaleY -1, rotation 180 and skew 0, which rebuildMatrix turns back into the same matrix up to
// rounding.
Decomposed decompose(const Matrix& m)
{
    Decomposed parts;
    parts.scaleX = std::hypot(m.a, m.b);
    parts.scaleY = std::hypot(m.c, m.d);
    double rx = std::atan2(m.b, m.a);
    double ry = 0;
    if (m.determinant() < 0) {
        parts.scaleY = -parts.scaleY;
        ry = std::atan2(m.c, -m.d);
    } else {
        ry = std::atan2(-m.c, m.d);
    }
    parts.rotation = rx * DegreesPerRadian;
    parts.skew = wrapRadians(ry - rx);
    // Clears rounding residue, since the width and height setters compare the skew with exactly 0.
    if (std::abs(parts.skew) < 1e-12) {
        parts.skew = 0;
    }
    return parts;
}

// One stretch of the way between two spaces: a matrix, or a sliced object's slices one way or the other.
struct Step {
    Matrix matrix;
    std::optional<NineSlice> slice;
    // Has a meaning only with a slice: true goes from content to shown coordinates, false goes
    // back.
    bool toShown = true;

    Point apply(const Point& p) const
    {
        return slice ? (toShown ? slice->toShown(p) : slice->toContent(p)) : matrix.transformPoint(p);
    }
    Rectangle apply(const Rectangle& r) const
    {
        return slice ? (toShown ? slice->toShown(r) : slice->toContent(r)) : matrix.transformRect(r);
    }
};

// Matrices in a row are one step, so that bounds through them stay as tight as one transform makes them.
void addMatrix(std::vector<Step>& steps, const Matrix& m)
{
    // A matrix after a slice must start a new step, because a slice is not one affine map and
    // cannot be merged.
    if (!steps.empty() && !steps.back().slice) {
        steps.back().matrix = steps.back().matrix.followedBy(m);
    } else {
        steps.push_back({m, std::nullopt, true});
    }
}

// Cuts each side of the closed outline where it crosses one of the lines at `edges` across the axis, so that a
// slice, affine between its lines, maps every side to a straight one.
std::vector<Point> cutAtLines(const std::vector<Point>& outline, int axis, const NineSlice::Edges& edges)
{
    auto along = [axis](const Point& p) { return axis == 0 ? p.x : p.y; };
    std::vector<Point> cut;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Point& from = outline[i];
        const Point& to = outline[(i + 1) % outline.size()];
        cut.push_back(from);
        double a = along(from);
        double b = along(to);
        std::vector<double> ts;
        for (double line : edges) {
            // The strict comparisons leave out lines through a corner, which is already a point,
            // and sides along the line, where b - a would be 0.
            if ((a < line && line < b) || (b < line && line < a)) {
                ts.push_back((line - a) / (b - a));
            }
        }
        // The points must follow the side's direction. From 10 to 0 the lines at 2 and 8 give 0.8
        // and 0.2, which would run backwards unsorted.
        std::sort(ts.begin(), ts.end());
        for (double t : ts) {
            cut.push_back({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        }
    }
    return cut;
}

// The bounds of the rectangle's image through the steps. A rectangle stays one through slices and through
// matrices that keep the axes; when a matrix turns it before a slice, its outline is carried instead, so the
// result is the image's own bounds rather than the bounds of each step's bounding box.
Rectangle throughSteps(Rectangle bounds, const std::vector<Step>& steps, std::size_t next)
{
    bool turned = false;
    bool slicedAfter = false;
    for (std::size_t i = next; i < steps.size(); ++i) {
        if (steps[i].slice) {
            // Only a turn that comes before a slice matters; a turn after the last slice is one
            // matrix applied to a rectangle.
            slicedAfter = slicedAfter || turned;
        } else if (steps[i].matrix.b != 0 || steps[i].matrix.c != 0) {
            turned = true;
        }
    }
    if (!slicedAfter) {
        for (; next < steps.size(); ++next) {
            bounds = steps[next].apply(bounds);
        }
        return bounds;
    }
    // The corners go round in order, since cutAtLines joins neighbours and closes the last to the
    // first.
    std::vector<Point> outline = {bounds.topLeft(), {bounds.right(), bounds.y}, bounds.bottomRight(),
                                  {bounds.x, bounds.bottom()}};
    for (; next < steps.size(); ++next) {
        const Step& step = steps[next];
        if (step.slice) {
            // The cuts are made for both axes before any point is moved, because the edges lie in
            // the space the step starts from: content edges on the way to shown, shown edges on
            // the way back.
            for (int axis = 0; axis < 2; ++axis) {
                outline = cutAtLines(outline, axis,
                                     step.toShown ? step.slice->contentEdges(axis) : step.slice->shownEdges(axis));
            }
        }
        for (auto& point : outline) {
            point = step.apply(point);
        }
    }
    return Rectangle::around(outline.data(), outline.size());
}

}  // namespace

// What a sliced object knows of its subtree while its render stamp stays (any change below moves it on): the
// bounds before slicing, with and without strokes, and the slices.
struct DisplayObject::SliceMemo {
    std::uint64_t stamp = 0;
    // Filled separately on demand, as getRect may need one and the slices the other.
    std::optional<Rectangle> bounds[2];  // without, with strokes
    bool sliceKnown = false;
    std::optional<NineSlice> slice;
};

DisplayObject::DisplayObject() = default;

DisplayObject::DisplayObject(DisplayKind kind) : m_kind(kind) {}

// The graphics and the mask are shared and can outlive this object, so their links back to it are
// cut. The graphics' link is a bare pointer and would dangle.
DisplayObject::~DisplayObject()
{
    if (m_graphics) {
        m_graphics->m_owner = nullptr;
    }
    if (m_mask) {
        m_mask->m_maskOwner.reset();
    }
}

// The write is noted even when the value stays the same, so the timeline leaves x alone from then
// on. Only tx is patched, which keeps the rest of a matrix set as a whole exactly as it was given.
void DisplayObject::x(double value)
{
    if (std::isnan(value)) {
        return;
    }
    m_codeWritten |= XBit;
    if (value != m_x) {
        m_x = value;
        m_matrix.tx = value;
        lookChanged();
    }
}

void DisplayObject::y(double value)
{
    if (std::isnan(value)) {
        return;
    }
    m_codeWritten |= YBit;
    if (value != m_y) {
        m_y = value;
        m_matrix.ty = value;
        lookChanged();
    }
}

void DisplayObject::scaleX(double value)
{
    if (std::isnan(value)) {
        return;
    }
    m_codeWritten |= ScaleXBit;
    if (value != m_scaleX) {
        m_scaleX = value;
        // The matrix mixes scale with rotation and skew, so it is built anew from the parts
        // instead of patched.
        rebuildMatrix();
    }
}

void DisplayObject::scaleY(double value)
{
    if (std::isnan(value)) {
        return;
    }
    m_codeWritten |= ScaleYBit;
    if (value != m_scaleY) {
        m_scaleY = value;
        rebuildMatrix();
    }
}

void DisplayObject::rotation(double value)
{
    // Infinity is refused too, because wrapping it would give NaN.
    if (!std::isfinite(value)) {
        return;
    }
    m_codeWritten |= RotationBit;
    // Wrapped before the comparison, so setting 370 on an object at 10 changes nothing.
    value = wrapDegrees(value);
    if (value != m_rotation) {
        m_rotation = value;
        rebuildMatrix();
    }
}

void DisplayObject::alpha(double value)
{
    // NaN has to be stopped here, since clamp would let it through.
    if (std::isnan(value)) {
        return;
    }
    m_codeWritten |= AlphaBit;
    value = std::clamp(value, 0.0, 1.0);
    if (value != m_alpha) {
        m_alpha = value;
        lookChanged();
    }
}

// Unlike alpha, this sets no bit in m_codeWritten.
void DisplayObject::visible(bool value)
{
    if (value != m_visible) {
        m_visible = value;
        lookChanged();
    }
}

// Measured in the parent's space with strokes, so scale and rotation count: a turned object
// reports the width of the box around it.
double DisplayObject::width() const
{
    return subtreeBounds(contentToParent(), true).width;
}

void DisplayObject::width(double value)
{
    if (std::isnan(value)) {
        return;
    }
    double current = width();
    // With no width there is no ratio to scale by, so an empty object, or one scaled to 0, stays
    // as it is.
    if (current == 0) {
        return;
    }
    if (m_rotation == 0 && m_skew == 0) {
        // Without rotation or skew the scale follows from the unscaled width: content 50 wide,
        // asked to be 200, gets scaleX 4 whatever its scale was before.
        double unscaled = subtreeBounds(Matrix(), true).width;
        scaleX(unscaled == 0 ? m_scaleX : value / unscaled);
    } else {
        scaleX(m_scaleX * value / current);
    }
}

double DisplayObject::height() const
{
    return subtreeBounds(contentToParent(), true).height;
}

// Works as the width setter does, on the y scale and the height.
void DisplayObject::height(double value)
{
    if (std::isnan(value)) {
        return;
    }
    double current = height();
    if (current == 0) {
        return;
    }
    if (m_rotation == 0 && m_skew == 0) {
        double unscaled = subtreeBounds(Matrix(), true).height;
        scaleY(unscaled == 0 ? m_scaleY : value / unscaled);
    } else {
        scaleY(m_scaleY * value / current);
    }
}

// Marks all the transform parts as written by code, so timelineTransform no longer has any effect
// on this object.
void DisplayObject::matrix(const Matrix& value)
{
    m_codeWritten |= TransformBits;
    applyMatrix(value, TransformBits);
}

// Multiplies the matrices up to the top of the tree. Slices are not part of it, so for sliced
// objects localToGlobal can give another result.
Matrix DisplayObject::concatenatedMatrix() const
{
    Matrix result = contentToParent();
    for (const DisplayObject* up = m_parentAddress; up != nullptr; up = up->m_parentAddress) {
        result.concat(up->contentToParent());
    }
    return result;
}

void DisplayObject::colorTransform(const ColorTransform& value)
{
    if (!(value == m_colorTransform)) {
        m_colorTransform = value;
        lookChanged();
    }
}

void DisplayObject::mask(const std::shared_ptr<DisplayObject>& value)
{
    // An object cannot mask itself, and setting the same mask again moves no stamps.
    if (value.get() == this || value == m_mask) {
        return;
    }
    if (m_mask) {
        m_mask->m_maskOwner.reset();
        m_mask->lookChanged();
    }
    if (value) {
        // A mask serves one object at a time: it is taken from its previous owner, whose look
        // changes with the loss.
        if (auto previous = value->m_maskOwner.lock()) {
            previous->m_mask.reset();
            previous->lookChanged();
        }
        value->m_maskOwner = core::weakOf(this);
        value->lookChanged();
    }
    m_mask = value;
    lookChanged();
}

// The rectangle also moves the content (see contentToParent), replaces the subtree in the bounds
// and switches the slices off.
void DisplayObject::scrollRect(const std::optional<Rectangle>& value)
{
    if (value != m_scrollRect) {
        m_scrollRect = value;
        lookChanged();
    }
}

void DisplayObject::cacheAsBitmap(bool value)
{
    if (value != m_cacheAsBitmap) {
        m_cacheAsBitmap = value;
        lookChanged();
    }
}

std::shared_ptr<DisplayObjectContainer> DisplayObject::parent() const
{
    return m_parent.lock();
}

// Climbs by the bare parent addresses and gives null when the top of the tree is not a Stage. The
// kind test spares other tops the dynamic_cast.
std::shared_ptr<Stage> DisplayObject::stage() const
{
    const DisplayObject* top = this;
    while (top->m_parentAddress != nullptr) {
        top = top->m_parentAddress;
    }
    if (top->m_kind != DisplayKind::Container) {
        return nullptr;
    }
    auto* stage = dynamic_cast<const Stage*>(top);
    return stage ? core::sharedOf(const_cast<Stage*>(stage)) : nullptr;
}

std::shared_ptr<DisplayObject> DisplayObject::root() const
{
    auto theStage = stage();
    if (!theStage) {
        return nullptr;
    }
    const DisplayObject* below = this;
    // Stops just below the stage; asked on the stage itself, the loop does not run and the stage
    // is returned.
    while (below->m_parentAddress != nullptr && below->m_parentAddress != theStage.get()) {
        below = below->m_parentAddress;
    }
    return core::sharedOf(const_cast<DisplayObject*>(below));
}

// Off the stage there is no pointer, so the point (0, 0) of the global space is used.
double DisplayObject::mouseX() const
{
    auto theStage = stage();
    return globalToLocal(theStage ? theStage->pointer() : Point()).x;
}

double DisplayObject::mouseY() const
{
    auto theStage = stage();
    return globalToLocal(theStage ? theStage->pointer() : Point()).y;
}

// A null target means the global space. Strokes are included here and left out by getRect.
Rectangle DisplayObject::getBounds(const std::shared_ptr<DisplayObject>& targetCoordinateSpace) const
{
    return boundsIn(targetCoordinateSpace.get(), true);
}

Rectangle DisplayObject::getRect(const std::shared_ptr<DisplayObject>& targetCoordinateSpace) const
{
    return boundsIn(targetCoordinateSpace.get(), false);
}

Point DisplayObject::localToGlobal(const Point& point) const
{
    Point p = point;
    for (const DisplayObject* object = this; object != nullptr; object = object->m_parentAddress) {
        // Slices work on content before the matrix places it, so at each level they come first.
        if (auto slice = object->nineSlice()) {
            p = slice->toShown(p);
        }
        p = object->contentToParent().transformPoint(p);
    }
    return p;
}

// The reverse of localToGlobal: stageToLocal undoes the ancestors and this object's matrix, and
// this object's own slices are undone last.
Point DisplayObject::globalToLocal(const Point& point) const
{
    Point local = stageToLocal(point);
    if (auto slice = nineSlice()) {
        return slice->toContent(local);
    }
    return local;
}

// Without shapeFlag the bounding box alone decides. With it, the ancestors' scroll rectangles and
// masks must let the point through before the drawn shape is tested.
bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shapeFlag) const
{
    Point point{stageX, stageY};
    if (!shapeFlag) {
        return boundsIn(nullptr, true).containsPoint(point);
    }
    return passesClips(point) && hitsShapeAt(point);
}

// Compares the two bounding boxes in the global space, so objects can hit although their drawings
// do not touch.
bool DisplayObject::hitTestObject(const std::shared_ptr<DisplayObject>& other) const
{
    if (!other) {
        return false;
    }
    return boundsIn(nullptr, true).intersects(other->boundsIn(nullptr, true)) || false;
}

// Applies only the parts that code has not written: once code sets x, the timeline still drives y,
// the scales and the rotation.
void DisplayObject::timelineTransform(const Matrix& value)
{
    unsigned parts = TransformBits & ~m_codeWritten;
    if (parts != 0) {
        applyMatrix(value, parts);
    }
}

void DisplayObject::timelineAlpha(double value)
{
    if ((m_codeWritten & AlphaBit) != 0 || std::isnan(value)) {
        return;
    }
    value = std::clamp(value, 0.0, 1.0);
    if (value != m_alpha) {
        m_alpha = value;
        lookChanged();
    }
}

// Gives the bare name of the run-time class, such as "[object Bitmap]". The demangled text is
// allocated with malloc, hence std::free; if demangling fails, the raw name is used.
std::string DisplayObject::toString() const
{
    const char* mangled = typeid(*this).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                      std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    auto colon = name.rfind("::");
    if (colon != std::string::npos) {
        name = name.substr(colon + 2);
    }
    return "[object " + name + "]";
}

// The object's own content in its own coordinates, without children. The casts rely on m_kind
// matching the real class.
Rectangle DisplayObject::contentBounds(bool withStrokes) const
{
    switch (m_kind) {
    case DisplayKind::Shape:
    case DisplayKind::Container:
        return m_graphics ? m_graphics->bounds(withStrokes) : Rectangle();
    case DisplayKind::Bitmap: {
        const auto& data = static_cast<const Bitmap*>(this)->bitmapData();
        if (!data || data->isDisposed()) {
            return {};
        }
        return {0, 0, static_cast<double>(data->width()), static_cast<double>(data->height())};
    }
    case DisplayKind::Text: {
        const auto* field = static_cast<const TextField*>(this);
        return {0, 0, field->width(), field->height()};
    }
    case DisplayKind::Plain:
        break;
    }
    return {};
}

bool DisplayObject::hitsContent(const Point& local) const
{
    switch (m_kind) {
    case DisplayKind::Shape:
    case DisplayKind::Container:
        return m_graphics && m_graphics->hitTest(local);
    // Bitmaps and text are hit anywhere in their box, transparent pixels included.
    case DisplayKind::Bitmap:
    case DisplayKind::Text:
        return contentBounds(false).containsPoint(local);
    case DisplayKind::Plain:
        break;
    }
    return false;
}

Matrix DisplayObject::contentToParent() const
{
    if (!m_scrollRect) {
        return m_matrix;
    }
    // Moves the rectangle's corner to the content origin before the matrix applies: with a scroll
    // rectangle at x = 30, content at x = 30 appears where x = 0 would have been.
    return Matrix(1, 0, 0, 1, -m_scrollRect->x, -m_scrollRect->y).followedBy(m_matrix);
}

// Looks at the ancestors only; hitsShapeFrom checks this object's own rectangle and mask. A hidden
// mask still clips, hence the true.
bool DisplayObject::passesClips(const Point& stagePoint) const
{
    for (const DisplayObject* up = m_parentAddress; up != nullptr; up = up->m_parentAddress) {
        if (up->m_scrollRect && !up->m_scrollRect->containsPoint(up->stageToLocal(stagePoint))) {
            return false;
        }
        if (up->m_mask && !up->m_mask->hitsShapeAt(stagePoint, true)) {
            return false;
        }
    }
    return true;
}

void DisplayObject::slicingGrid(const std::optional<Rectangle>& value)
{
    if (value != m_scale9Grid) {
        m_scale9Grid = value;
        lookChanged();
    }
}

// Starts afresh once the render stamp has moved on. The memo is overwritten in place, so
// references to it stay valid.
DisplayObject::SliceMemo& DisplayObject::sliceMemo() const
{
    if (!m_sliceMemo) {
        m_sliceMemo = std::make_unique<SliceMemo>();
        m_sliceMemo->stamp = m_renderStamp;
    } else if (m_sliceMemo->stamp != m_renderStamp) {
        *m_sliceMemo = SliceMemo{};
        m_sliceMemo->stamp = m_renderStamp;
    }
    return *m_sliceMemo;
}

std::optional<NineSlice> DisplayObject::nineSlice() const
{
    // A scroll rectangle takes precedence over slicing.
    if (!m_scale9Grid || m_scrollRect) {
        return std::nullopt;
    }
    SliceMemo& memo = sliceMemo();
    if (!memo.sliceKnown) {
        // unslicedOwnBounds uses the same memo; the stamp does not move in between, so `memo` is
        // not cleared under this call. The scales are lengths taken from the matrix, so mirroring
        // and rotation do not affect them.
        memo.slice = NineSlice::of(unslicedOwnBounds(true), *m_scale9Grid, std::hypot(m_matrix.a, m_matrix.b),
                                   std::hypot(m_matrix.c, m_matrix.d));
        // Kept apart from the slice itself, so that an empty result also counts as known and is
        // not worked out again.
        memo.sliceKnown = true;
    }
    return memo.slice;
}

Rectangle DisplayObject::unslicedOwnBounds(bool withStrokes) const
{
    auto& bounds = sliceMemo().bounds[withStrokes ? 1 : 0];
    if (!bounds) {
        bounds = unslicedBounds(Matrix(), withStrokes);
    }
    return *bounds;
}

// Stops short of this object's own slices, while the ancestors' slices are undone through
// globalToLocal. Scroll rectangles are tested in this space.
Point DisplayObject::stageToLocal(const Point& stagePoint) const
{
    Point inParent = m_parentAddress != nullptr ? m_parentAddress->globalToLocal(stagePoint) : stagePoint;
    return contentToParent().inverted().transformPoint(inParent);
}

// Reads only the visible flags, here and on all ancestors; alpha and masks play no part.
bool DisplayObject::isShownOnStage() const
{
    for (const DisplayObject* object = this; object != nullptr; object = object->m_parentAddress) {
        if (!object->m_visible) {
            return false;
        }
    }
    return true;
}

std::shared_ptr<events::EventDispatcher> DisplayObject::eventParent() const
{
    return m_parent.lock();
}

// The content stamp moves only here, while the render stamp also moves for changes of place or
// look, so the two tell a redraw of the content from a mere move.
void DisplayObject::contentChanged()
{
    m_contentStamp = ++g_lastStamp;
    lookChanged();
}

void DisplayObject::lookChanged()
{
    // A mask that changes changes how the containers of the object it masks look (the masked object's own
    // drawing stays as it is). Masks of masks nest only so deep.
    static int maskDepth = 0;
    std::uint64_t stamp = ++g_lastStamp;
    // The object and all its ancestors get the same stamp, which is what lets a container's memo
    // notice a change at any depth below it.
    for (DisplayObject* object = this; object != nullptr; object = object->m_parentAddress) {
        object->m_renderStamp = stamp;
        auto owner = object->m_maskOwner.lock();
        // The depth limit also ends the recursion when masks and their owners lead back to each
        // other.
        if (owner && owner->m_parentAddress != nullptr && maskDepth < 8) {
            ++maskDepth;
            owner->m_parentAddress->lookChanged();
            --maskDepth;
        }
    }
}

Graphics& DisplayObject::ownGraphics()
{
    return *ownGraphicsHandle();
}

// Created on first use, so objects that never draw carry none. The owner link is a bare pointer,
// which the destructor clears.
const std::shared_ptr<Graphics>& DisplayObject::ownGraphicsHandle()
{
    if (!m_graphics) {
        m_graphics = core::make<Graphics>();
        m_graphics->m_owner = this;
    }
    return m_graphics;
}

void DisplayObject::advanceTree(DisplayObject& object)
{
    // A script run by the timeline may drop the last reference to the object, so one is held until
    // its children are done. The object must therefore be owned by a shared pointer.
    auto keepAlive = object.shared_from_this();
    // The object goes before its children, so children that its own timeline step adds are in the
    // snapshot and advance in the same pass.
    object.advanceTimeline();
    if (!object.isContainer()) {
        return;
    }
    // Scripts may add, remove or reorder children: walk a snapshot and skip the ones taken away meanwhile.
    auto children = static_cast<DisplayObjectContainer&>(object).childList();
    for (const auto& child : children) {
        if (child->m_parentAddress == &object) {
            advanceTree(*child);
        }
    }
}

// The counterpart of decompose: the x axis points along the rotation and the y axis is turned by
// rotation plus skew. scaleX 2, scaleY 1 and rotation 90 give b = 2 and c = -1, with a and d about
// 0.
void DisplayObject::rebuildMatrix()
{
    double rx = m_rotation / DegreesPerRadian;
    double ry = rx + m_skew;
    Matrix next(m_scaleX * std::cos(rx), m_scaleX * std::sin(rx), -m_scaleY * std::sin(ry), m_scaleY * std::cos(ry),
                m_x, m_y);
    // An equal matrix moves no stamp, so memos stay in use.
    if (!(next == m_matrix)) {
        m_matrix = next;
        lookChanged();
    }
}

// Copies the chosen parts out of the matrix; parts not asked for keep their present values. A NaN
// position is skipped.
void DisplayObject::applyMatrix(const Matrix& value, unsigned parts)
{
    Decomposed d = decompose(value);
    if ((parts & XBit) != 0 && !std::isnan(value.tx)) {
        m_x = value.tx;
    }
    if ((parts & YBit) != 0 && !std::isnan(value.ty)) {
        m_y = value.ty;
    }
    if ((parts & ScaleXBit) != 0) {
        m_scaleX = d.scaleX;
    }
    if ((parts & ScaleYBit) != 0) {
        m_scaleY = d.scaleY;
    }
    if ((parts & RotationBit) != 0) {
        m_rotation = wrapDegrees(d.rotation);
        // Skew has no bit of its own and goes with the rotation.
        m_skew = d.skew;
    }
    if (parts == TransformBits && value.isFinite()) {
        // Keep the matrix exactly as given rather than rebuilt from its parts.
        if (!(value == m_matrix)) {
            m_matrix = value;
            lookChanged();
        }
        return;
    }
    // A partial or non-finite matrix cannot be stored as given, so it is put together from old and
    // new parts.
    rebuildMatrix();
}

// Up from this object to the nearest object that holds `space` as well (the global space when none does), then
// down to `space`: each sliced object passed on the way up shows its content through its slices, each one passed
// on the way down (`space` included) takes the point back through them.
Rectangle DisplayObject::boundsIn(const DisplayObject* space, bool withStrokes) const
{
    // Stays null when `space` is null or in another tree; both walks then run to the top and meet
    // in the global space.
    const DisplayObject* common = nullptr;
    for (const DisplayObject* up = this; up != nullptr && common == nullptr && space != nullptr;
         up = up->m_parentAddress) {
        for (const DisplayObject* other = space; other != nullptr; other = other->m_parentAddress) {
            if (other == up) {
                common = up;
                break;
            }
        }
    }
    std::vector<Step> steps;
    for (const DisplayObject* up = this; up != common; up = up->m_parentAddress) {
        // This object's own slices are left out, because subtreeBounds applies them already.
        if (up != this) {
            if (auto slice = up->nineSlice()) {
                steps.push_back({Matrix(), slice, true});
            }
        }
        addMatrix(steps, up->contentToParent());
    }
    std::vector<const DisplayObject*> down;
    for (const DisplayObject* object = space; object != common; object = object->m_parentAddress) {
        down.push_back(object);
    }
    // When `space` lies below this object, the bounds start out in shown coordinates and must go
    // back through the slices before descending. With a higher common ancestor, the walk up
    // already ends in that ancestor's content.
    if (!down.empty() && common == this) {
        if (auto slice = nineSlice()) {
            steps.push_back({Matrix(), slice, false});
        }
    }
    // `down` was gathered from `space` upwards, so it is walked backwards to go from the common
    // object to the target.
    for (auto it = down.rbegin(); it != down.rend(); ++it) {
        addMatrix(steps, (*it)->contentToParent().inverted());
        if (auto slice = (*it)->nineSlice()) {
            steps.push_back({Matrix(), slice, false});
        }
    }

    std::size_t next = 0;
    Matrix first;
    // A leading matrix is handed to subtreeBounds, which applies it to each child's own rectangle.
    // That is tighter than turning the box around all of them afterwards.
    if (!steps.empty() && !steps.front().slice) {
        first = steps.front().matrix;
        next = 1;
    }
    Rectangle bounds = subtreeBounds(first, withStrokes);
    // With nothing to measure, the result is an empty rectangle at the object's origin, carried
    // through all the steps including the first.
    if (bounds.isEmpty() && bounds.width == 0 && bounds.height == 0) {
        Point origin;
        for (const auto& step : steps) {
            origin = step.apply(origin);
        }
        return {origin.x, origin.y, 0, 0};
    }
    return throughSteps(bounds, steps, next);
}

Rectangle DisplayObject::subtreeBounds(const Matrix& toSpace, bool withStrokes) const
{
    // The scroll rectangle stands for the whole subtree, however much or little content lies in
    // it.
    if (m_scrollRect) {
        return toSpace.transformRect(*m_scrollRect);
    }
    if (auto slice = nineSlice()) {
        // The whole subtree is sliced as one rectangle in the object's own space, and only then
        // taken to the target.
        Rectangle shown = slice->toShown(unslicedOwnBounds(withStrokes));
        return shown.isEmpty() ? Rectangle() : toSpace.transformRect(shown);
    }
    return unslicedBounds(toSpace, withStrokes);
}

Rectangle DisplayObject::unslicedBounds(const Matrix& toSpace, bool withStrokes) const
{
    Rectangle result;
    Rectangle own = contentBounds(withStrokes);
    if (!own.isEmpty()) {
        result = toSpace.transformRect(own);
    }
    if (isContainer()) {
        for (const auto& child : static_cast<const DisplayObjectContainer*>(this)->childList()) {
            // The child's matrix and `toSpace` are joined first, so each piece is boxed once, in
            // the target space. Hidden children count too.
            result = result.unionWith(child->subtreeBounds(child->contentToParent().followedBy(toSpace), withStrokes));
        }
    }
    return result;
}

// evenIfHidden is passed for masks, which clip whether visible or not; it covers this object only,
// not its children.
bool DisplayObject::hitsShapeAt(const Point& stagePoint, bool evenIfHidden) const
{
    Point inParent = m_parentAddress != nullptr ? m_parentAddress->globalToLocal(stagePoint) : stagePoint;
    return hitsShapeFrom(stagePoint, inParent, evenIfHidden);
}

// The parent's point is handed down so that children need not climb the tree again; the stage
// point goes along for the masks.
bool DisplayObject::hitsShapeFrom(const Point& stagePoint, const Point& parentPoint, bool evenIfHidden) const
{
    if (!m_visible && !evenIfHidden) {
        return false;
    }
    // A matrix with infinite or NaN parts has no usable inverse, so nothing is hit.
    if (!m_matrix.isFinite()) {
        return false;
    }
    Point local = contentToParent().inverted().transformPoint(parentPoint);
    // Tested before the slices are undone, as the rectangle lies in the space of contentToParent.
    if (m_scrollRect && !m_scrollRect->containsPoint(local)) {
        return false;
    }
    if (m_mask && !m_mask->hitsShapeAt(stagePoint, true)) {
        return false;
    }
    if (auto slice = nineSlice()) {
        local = slice->toContent(local);
    }
    if (hitsContent(local)) {
        return true;
    }
    if (isContainer()) {
        const auto& children = static_cast<const DisplayObjectContainer*>(this)->childList();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            // Children that serve as masks only clip and are not hit themselves. The point passed
            // on is the one after the slices, in content coordinates.
            if ((*it)->m_maskOwner.expired() && (*it)->hitsShapeFrom(stagePoint, local, false)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace platform::display
