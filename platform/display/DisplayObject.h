#pragma once

#include "platform/display/ColorTransform.h"
#include "platform/display/Matrix.h"
#include "platform/display/NineSlice.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"
#include "platform/events/EventDispatcher.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform::display {

class DisplayObjectContainer;
class Graphics;
class Stage;

// What a display object draws, so that rendering, bounds and hit tests dispatch without virtual calls.
enum class DisplayKind { Plain, Shape, Bitmap, Text, Container };

// A node of the display tree: transform, alpha, visibility, clipping, masking and the tree notices.
// A container owns its children; an object knows its parent and its mask owner weakly.
// The timeline writes transform and alpha through timelineTransform/timelineAlpha, which give way for good
// to code: once code writes x, y, scaleX, scaleY, rotation, matrix or alpha, the timeline leaves that one alone.
class DisplayObject : public events::EventDispatcher {
public:
    DisplayObject();
    ~DisplayObject() override;

    double x() const { return m_x; }
    void x(double value);
    double y() const { return m_y; }
    void y(double value);
    double scaleX() const { return m_scaleX; }
    void scaleX(double value);
    double scaleY() const { return m_scaleY; }
    void scaleY(double value);
    // Degrees, kept in -180 (excluded) .. 180.
    double rotation() const { return m_rotation; }
    void rotation(double value);
    // 0 .. 1; an object at alpha 0 is still hit by the pointer.
    double alpha() const { return m_alpha; }
    void alpha(double value);
    bool visible() const { return m_visible; }
    void visible(bool value);
    const std::string& name() const { return m_name; }
    void name(const std::string& value) { m_name = value; }
    // Width and height of the bounds in the parent's space; setting one scales the object.
    virtual double width() const;
    virtual void width(double value);
    virtual double height() const;
    virtual void height(double value);

    // The transform to the parent's space. Writing it counts as code writing x, y, scaleX, scaleY and rotation.
    Matrix matrix() const { return m_matrix; }
    void matrix(const Matrix& value);
    // The product of the matrices from this object's space (scroll rectangles included) to the stage's (or the
    // topmost ancestor's parent's, off the stage). Inside sliced content (a `scale9Grid` above this object) the
    // way to the stage is piecewise and one matrix cannot say it: this stays the plain product, while
    // localToGlobal, globalToLocal, getBounds, the pointer's coordinates and drags follow the slices as drawn.
    Matrix concatenatedMatrix() const;
    const ColorTransform& colorTransform() const { return m_colorTransform; }
    void colorTransform(const ColorTransform& value);

    // The object whose drawn coverage shows this one. An object masks one object at a time: giving it to
    // another takes it from the first.
    std::shared_ptr<DisplayObject> mask() const { return m_mask; }
    void mask(const std::shared_ptr<DisplayObject>& value);
    // The object this one masks, if any.
    std::shared_ptr<DisplayObject> maskedObject() const { return m_maskOwner.lock(); }
    // The rectangle's origin shows at the object's position and content outside it is clipped.
    const std::optional<Rectangle>& scrollRect() const { return m_scrollRect; }
    void scrollRect(const std::optional<Rectangle>& value);
    // The renderer keeps the subtree as one cached surface, redrawn only when the subtree changes.
    bool cacheAsBitmap() const { return m_cacheAsBitmap; }
    void cacheAsBitmap(bool value);

    std::shared_ptr<DisplayObjectContainer> parent() const;
    std::shared_ptr<Stage> stage() const;
    // On the stage: the ancestor that is a child of the stage (the stage for the stage itself); off it: null.
    std::shared_ptr<DisplayObject> root() const;
    // The pointer's last position in this object's space (as globalToLocal gives it).
    double mouseX() const;
    double mouseY() const;

    // Bounds of the drawn content (strokes included) in the space of `targetCoordinateSpace`; null means the
    // global space (the stage's). The way there goes through every slicing on it as drawn.
    Rectangle getBounds(const std::shared_ptr<DisplayObject>& targetCoordinateSpace) const;
    // The same without strokes.
    Rectangle getRect(const std::shared_ptr<DisplayObject>& targetCoordinateSpace) const;
    // Between this object's space and the global one, through the slices of every sliced object on the way (a
    // sliced object's own space is its content before slicing), so that a point lands where it is drawn.
    Point localToGlobal(const Point& point) const;
    Point globalToLocal(const Point& point) const;
    // Whether the stage point lies in the bounds, or with shapeFlag on the drawn shapes (hidden parts, masks and
    // scroll rectangles honoured).
    bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;
    bool hitTestObject(const std::shared_ptr<DisplayObject>& other) const;

    // Timeline writes: each part applies only while code has not written that property.
    void timelineTransform(const Matrix& value);
    void timelineAlpha(double value);
    bool isTransformWrittenByCode() const { return (m_codeWritten & TransformBits) == TransformBits; }
    bool isAlphaWrittenByCode() const { return (m_codeWritten & AlphaBit) != 0; }

    std::string toString() const override;

    // Internals for the renderer and hit tests.
    DisplayKind kind() const { return m_kind; }
    bool isContainer() const { return m_kind == DisplayKind::Container; }
    // The recorded drawing of a Shape or Sprite, if it has one.
    const Graphics* drawnGraphics() const { return m_graphics.get(); }
    // Changes whenever anything that affects how this subtree looks changes.
    std::uint64_t renderStamp() const { return m_renderStamp; }
    // Changes whenever this object's own drawing changes (graphics, bitmap pixels, text).
    std::uint64_t contentStamp() const { return m_contentStamp; }
    // Bounds of this object's own drawing (no children, no scroll rectangle) in its space.
    Rectangle contentBounds(bool withStrokes = true) const;
    // Whether the point in this object's space hits its own drawing.
    bool hitsContent(const Point& local) const;
    // The matrix from this object's content space to its parent's space (the scroll rectangle's shift included).
    Matrix contentToParent() const;
    // Whether the stage point passes every clip on the way down: scroll rectangles and masks of this object and
    // its ancestors.
    bool passesClips(const Point& stagePoint) const;
    // Whether the stage point hits the drawn shapes of this subtree (its own scroll rectangle and mask honoured,
    // hidden children not hit). Masks and hit areas count even when hidden themselves: evenIfHidden.
    bool hitsShapeAt(const Point& stagePoint, bool evenIfHidden = false) const;
    // Whether this object and its ancestors are visible.
    bool isShownOnStage() const;
    // The nine-slice grid of a Sprite's content (its own space), and the mapping it gives at the present scale:
    // none without a grid or when nothing is sliced. Kept until anything in the subtree changes.
    const std::optional<Rectangle>& slicingGrid() const { return m_scale9Grid; }
    std::optional<NineSlice> nineSlice() const;

protected:
    explicit DisplayObject(DisplayKind kind);

    std::shared_ptr<events::EventDispatcher> eventParent() const override;

    // The per-tick timeline step, called over the stage tree depth-first (an object, then its children over a
    // snapshot). MovieClip overrides it.
    virtual void advanceTimeline() {}
    // Run just before the notice of the same name is dispatched.
    virtual void beforeAddedNotice() {}
    virtual void beforeAddedToStageNotice() {}
    virtual void beforeRemovedNotice() {}
    virtual void beforeRemovedFromStageNotice() {}

    // Subclasses call these when their own drawing changes or anything else changes how they look.
    void contentChanged();
    void lookChanged();
    // Sprite keeps its nine-slice grid here; a change redraws the subtree.
    void slicingGrid(const std::optional<Rectangle>& value);
    // Shape and Sprite keep their drawing here, made on first use.
    Graphics& ownGraphics();
    const std::shared_ptr<Graphics>& ownGraphicsHandle();

    // Walks the tree from `object` depth-first calling advanceTimeline; used by the Stage's clip-advance hook.
    static void advanceTree(DisplayObject& object);
    // Delivers an event to this object's own listeners only (tree notices that do not travel).
    bool dispatchHere(const std::shared_ptr<events::Event>& event) { return dispatchToSelf(event); }
    static bool dispatchHere(DisplayObject& object, const std::shared_ptr<events::Event>& event)
    {
        return object.dispatchToSelf(event);
    }

private:
    friend class DisplayObjectContainer;
    friend class Graphics;

    enum Written : unsigned { XBit = 1, YBit = 2, ScaleXBit = 4, ScaleYBit = 8, RotationBit = 16, AlphaBit = 32 };
    static constexpr unsigned TransformBits = XBit | YBit | ScaleXBit | ScaleYBit | RotationBit;

    void rebuildMatrix();
    void applyMatrix(const Matrix& value, unsigned parts);
    Rectangle boundsIn(const DisplayObject* space, bool withStrokes) const;
    Rectangle subtreeBounds(const Matrix& toSpace, bool withStrokes) const;
    // The own drawing and the children's bounds, before this object's own slicing; in its own space, kept with
    // the slices for a sliced object.
    Rectangle unslicedBounds(const Matrix& toSpace, bool withStrokes) const;
    Rectangle unslicedOwnBounds(bool withStrokes) const;
    struct SliceMemo;
    SliceMemo& sliceMemo() const;
    // The stage point in the space of this object's content before its slicing (where its scroll rectangle is).
    Point stageToLocal(const Point& stagePoint) const;
    bool hitsShapeFrom(const Point& stagePoint, const Point& parentPoint, bool evenIfHidden) const;

    DisplayKind m_kind = DisplayKind::Plain;
    double m_x = 0;
    double m_y = 0;
    double m_scaleX = 1;
    double m_scaleY = 1;
    double m_rotation = 0;
    double m_skew = 0;  // radians between the y axis's rotation and the x axis's (zero unless a matrix skews)
    Matrix m_matrix;
    double m_alpha = 1;
    bool m_visible = true;
    std::string m_name;
    ColorTransform m_colorTransform;
    std::shared_ptr<DisplayObject> m_mask;
    std::weak_ptr<DisplayObject> m_maskOwner;
    std::optional<Rectangle> m_scrollRect;
    std::optional<Rectangle> m_scale9Grid;
    mutable std::unique_ptr<SliceMemo> m_sliceMemo;  // made on first use, for objects with a grid
    bool m_cacheAsBitmap = false;
    std::weak_ptr<DisplayObjectContainer> m_parent;
    DisplayObjectContainer* m_parentAddress = nullptr;  // for walks that must not lock weak pointers
    std::shared_ptr<Graphics> m_graphics;
    unsigned m_codeWritten = 0;
    std::uint64_t m_renderStamp = 0;
    std::uint64_t m_contentStamp = 0;
};

}  // namespace platform::display
