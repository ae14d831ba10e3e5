/*
 * Turns pointer positions into touch and mouse events on display objects, and keeps the stage's
 * size, orientation and active state. Each touch call stores its point in m_pointer, finds the
 * topmost target, lets updateOver report what the pointer left and entered, and then sends its own
 * event. m_over and m_pressed carry the last target and the pressed object from one call to the
 * next, and m_drag moves a sprite along before the target is looked up. Events run listeners at
 * once, so state is mostly stored before they are sent.
 */
#include "platform/display/Stage.h"

#include "platform/display/Sprite.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/StageOrientationEvent.h"
#include "platform/events/TouchEvent.h"
#include "platform/loop/MainLoop.h"

#include <algorithm>
#include <cmath>

namespace platform::display {

namespace {

// A hit may come without a target: something lies under the point but takes no events itself, and
// the caller one level up decides who gets it.
struct Hit {
    bool hit = false;
    std::shared_ptr<InteractiveObject> target;
};

std::shared_ptr<InteractiveObject> asInteractive(const std::shared_ptr<DisplayObject>& object)
{
    // The kind alone justifies the static cast, so an object of either kind must derive from
    // InteractiveObject.
    bool interactive = object->kind() == DisplayKind::Container || object->kind() == DisplayKind::Text;
    return interactive ? std::static_pointer_cast<InteractiveObject>(object) : nullptr;
}

// The topmost object under the point whose input is on. A hit on something that takes no events of its own (a
// shape, a bitmap, a container's own drawing) goes to the nearest container that takes them; a container whose
// mouseChildren is off takes every hit below it; objects whose input is off let the pointer pass.
Hit findTarget(const std::shared_ptr<DisplayObject>& object, const Point& stagePoint, const Point& parentPoint)
{
    if (!object->visible() || object->maskedObject()) {
        return {};
    }
    // The point is carried down one level at a time, from the parent's space into the object's
    // own; a matrix that is not finite could not be inverted usefully.
    Matrix toParent = object->contentToParent();
    if (!toParent.isFinite()) {
        return {};
    }
    Point local = toParent.inverted().transformPoint(parentPoint);
    // The scroll rectangle is compared with the point before the slices are undone, while the mask
    // is tested in stage coordinates since it may sit elsewhere in the tree.
    if (object->scrollRect() && !object->scrollRect()->containsPoint(local)) {
        return {};
    }
    if (auto mask = object->mask(); mask && !mask->hitsShapeAt(stagePoint, true)) {
        return {};
    }
    if (auto slice = object->nineSlice()) {
        local = slice->toContent(local);  // children and drawing are hit where their slices show them
    }
    auto interactive = asInteractive(object);
    bool enabled = interactive && interactive->mouseEnabled();
    // With its input off the object still reports a hit, but one without a target.
    Hit own{true, enabled ? interactive : nullptr};
    if (object->isContainer()) {
        auto& container = static_cast<DisplayObjectContainer&>(*object);
        // A hit area decides alone: neither the children nor the sprite's drawing are looked at.
        if (auto* sprite = dynamic_cast<Sprite*>(&container); sprite && sprite->hitArea()) {
            return sprite->hitArea()->hitsShapeAt(stagePoint, true) ? own : Hit{};
        }
        // Later children are drawn on top, so the search runs from the back of the list.
        const auto& children = container.childList();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            Hit below = findTarget(*it, stagePoint, local);
            if (!below.hit) {
                continue;
            }
            if (!container.mouseChildren()) {
                return own;
            }
            if (below.target) {
                return below;
            }
            // Only a child that is not interactive, such as a shape, passes its hit to this
            // container. A container or text without a target has its input off, so the search
            // goes on to the siblings beneath it.
            if (!asInteractive(*it) && enabled) {
                return own;
            }
        }
    }
    return object->hitsContent(local) ? own : Hit{};
}

// The object comes first and its outermost ancestor last; sendRoll depends on this order.
std::vector<std::shared_ptr<DisplayObject>> chainOf(const std::shared_ptr<InteractiveObject>& object)
{
    std::vector<std::shared_ptr<DisplayObject>> chain;
    for (std::shared_ptr<DisplayObject> at = object; at; at = at->parent()) {
        chain.push_back(at);
    }
    return chain;
}

// Parents are added before their children, so a broadcast reaches them in that order.
void collect(const std::shared_ptr<DisplayObject>& object, std::vector<std::shared_ptr<DisplayObject>>& into)
{
    into.push_back(object);
    if (object->isContainer()) {
        for (const auto& child : static_cast<DisplayObjectContainer&>(*object).childList()) {
            collect(child, into);
        }
    }
}

}  // namespace

// Window and design size start out equal, so for sizes of at least 1 stageToWindow is the identity
// until resizeTo changes the window.
Stage::Stage(int width, int height)
    : m_designWidth(width), m_designHeight(height), m_windowWidth(width), m_windowHeight(height),
      m_fullScreenWidth(width), m_fullScreenHeight(height)
{
}

Stage::~Stage() = default;

void Stage::onMade()
{
    DisplayObjectContainer::onMade();
    // The main loop gets a weak reference, so its callback does not keep the stage alive and does
    // nothing once the stage is gone.
    loop::MainLoop::instance().clipAdvancer([weak = weakSelf<Stage>()] {
        if (auto stage = weak.lock()) {
            stage->advanceClips();
        }
    });
}

int Stage::stageWidth() const
{
    return m_scaleMode == StageScaleMode::NO_SCALE ? m_windowWidth : m_designWidth;
}

int Stage::stageHeight() const
{
    return m_scaleMode == StageScaleMode::NO_SCALE ? m_windowHeight : m_designHeight;
}

void Stage::align(const std::string& value)
{
    m_align = value;
}

void Stage::scaleMode(const std::string& value)
{
    m_scaleMode = value;
}

double Stage::frameRate() const
{
    return loop::MainLoop::instance().frameRate();
}

void Stage::setOrientation(const std::string& newOrientation)
{
    if (newOrientation == m_orientation) {
        return;
    }
    using events::StageOrientationEvent;
    // This first event can be cancelled; if a listener does so, the orientation stays and no
    // second event follows.
    bool goOn = dispatchEvent(core::make<StageOrientationEvent>(StageOrientationEvent::ORIENTATION_CHANGING, false,
                                                                true, m_orientation, newOrientation));
    if (!goOn) {
        return;
    }
    std::string before = m_orientation;
    // Stored before the second event, so its listeners already read the new orientation from the
    // stage.
    m_orientation = newOrientation;
    dispatchEvent(core::make<StageOrientationEvent>(StageOrientationEvent::ORIENTATION_CHANGE, false, false, before,
                                                    newOrientation));
}

void Stage::dispatchRenderIfInvalidated()
{
    if (m_invalidated) {
        // Cleared before the broadcast, so a listener that invalidates the stage again gets
        // another RENDER on the next call.
        m_invalidated = false;
        broadcast(events::Event::RENDER);
    }
}

void Stage::resizeTo(int width, int height)
{
    if (width == m_windowWidth && height == m_windowHeight) {
        return;
    }
    // Negative sizes are stored as 0, and both sizes are in place before listeners hear of the
    // change.
    m_windowWidth = std::max(0, width);
    m_windowHeight = std::max(0, height);
    dispatchEvent(core::make<events::Event>(events::Event::RESIZE));
}

void Stage::fullScreenSize(int width, int height)
{
    m_fullScreenWidth = width;
    m_fullScreenHeight = height;
}

void Stage::deviceOrientationTo(const std::string& value)
{
    m_deviceOrientation = value;
    // The device's orientation is recorded either way; the stage follows only with m_autoOrients
    // set, and a listener can still refuse the turn.
    if (m_autoOrients) {
        setOrientation(value);
    }
}

void Stage::activate()
{
    if (!m_active) {
        m_active = true;
        broadcast(events::Event::ACTIVATE);
    }
}

void Stage::deactivate()
{
    if (m_active) {
        m_active = false;
        broadcast(events::Event::DEACTIVATE);
    }
}

Matrix Stage::stageToWindow() const
{
    // At least 1, so that the divisions below are defined for an empty design size.
    double dw = std::max(1, m_designWidth);
    double dh = std::max(1, m_designHeight);
    double sx = 1;
    double sy = 1;
    if (m_scaleMode == StageScaleMode::EXACT_FIT) {
        sx = m_windowWidth / dw;
        sy = m_windowHeight / dh;
    } else if (m_scaleMode == StageScaleMode::SHOW_ALL) {
        // For an 800x600 design in a 1000x600 window this takes min(1.25, 1) = 1 and shows
        // everything; NO_BORDER takes 1.25 and fills the window, cutting some height.
        sx = sy = std::min(m_windowWidth / dw, m_windowHeight / dh);
    } else if (m_scaleMode == StageScaleMode::NO_BORDER) {
        sx = sy = std::max(m_windowWidth / dw, m_windowHeight / dh);
    }
    if (m_scaleMode == StageScaleMode::NO_SCALE) {
        // The stage is as large as the window: nothing to place.
        return {};
    }
    // Spare room is negative where the stage overflows the window. In that example SHOW_ALL has
    // 200 to spare across and shifts by 100 when centred, while NO_BORDER has 600 - 750 = -150
    // down and shifts by -75.
    double spareX = m_windowWidth - dw * sx;
    double spareY = m_windowHeight - dh * sy;
    bool left = m_align.find('L') != std::string::npos;
    bool right = m_align.find('R') != std::string::npos;
    bool top = m_align.find('T') != std::string::npos;
    bool bottom = m_align.find('B') != std::string::npos;
    // Left wins over right and top over bottom when the alignment names both; with neither the
    // stage is centred on that axis.
    double tx = left ? 0 : right ? spareX : spareX / 2;
    double ty = top ? 0 : bottom ? spareY : spareY / 2;
    return {sx, 0, 0, sy, tx, ty};
}

void Stage::advanceClips()
{
    advanceTree(*this);
}

void Stage::touchDown(double x, double y)
{
    if (std::isnan(x) || std::isnan(y)) {
        return;
    }
    m_pointer = {x, y};
    // Set before any event goes out, so the over and roll events of this touch already report the
    // button as down.
    m_touching = true;
    auto target = targetAt(x, y);
    updateOver(target);
    m_pressed = target;
    sendPointer(target, events::TouchEvent::TOUCH_BEGIN, events::MouseEvent::MOUSE_DOWN);
}

void Stage::touchMove(double x, double y)
{
    if (std::isnan(x) || std::isnan(y)) {
        return;
    }
    m_pointer = {x, y};
    // The dragged sprite moves first, so the target is looked up with the sprite at its new place.
    followDrag();
    auto target = targetAt(x, y);
    updateOver(target);
    // Without a touch the pointer only hovers: the empty touch type makes sendPointer send the
    // mouse event alone.
    sendPointer(target, m_touching ? events::TouchEvent::TOUCH_MOVE : std::string(), events::MouseEvent::MOUSE_MOVE);
}

void Stage::touchUp(double x, double y)
{
    // An up without a preceding down is ignored.
    if (!m_touching || std::isnan(x) || std::isnan(y)) {
        return;
    }
    m_pointer = {x, y};
    followDrag();
    release(m_pointer, true);
}

void Stage::touchCancel()
{
    // Ends the touch at the last known point, without a click.
    if (m_touching) {
        release(m_pointer, false);
    }
}

std::shared_ptr<InteractiveObject> Stage::targetAt(double x, double y)
{
    Point point{x, y};
    const auto& children = childList();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        // The stage's own space is the parent space of its children, so both points are the same
        // here.
        Hit hit = findTarget(*it, point, point);
        if (hit.target) {
            return hit.target;
        }
    }
    // The stage itself is the fallback, so the result is never null; sendPointer dereferences it
    // without a test.
    return self<Stage>();
}

void Stage::beginDrag(const std::shared_ptr<Sprite>& sprite, bool lockCenter, const std::optional<Rectangle>& bounds)
{
    Drag drag;
    drag.sprite = sprite;
    drag.bounds = bounds;
    // The offset keeps the grabbed spot under the pointer: a sprite at x 100 grabbed at 130 gets
    // -30, and a pointer at 150 puts it at 120. With lockCenter the sprite's origin goes to the
    // pointer.
    if (!lockCenter) {
        auto parent = sprite->parent();
        Point inParent = parent ? parent->globalToLocal(m_pointer) : m_pointer;
        drag.offset = {sprite->x() - inParent.x, sprite->y() - inParent.y};
    }
    m_drag = drag;
    // Applied at once, so the bounds hold before the pointer next moves. A new drag replaces the
    // one before it.
    followDrag();
}

void Stage::endDrag(const Sprite& sprite)
{
    // Stopping a sprite that is not the dragged one leaves the current drag alone.
    if (m_drag && m_drag->sprite.lock().get() == &sprite) {
        m_drag.reset();
    }
}

void Stage::broadcast(const std::string& type)
{
    // Listeners may change the tree: tell the objects that were on it when the notice began.
    std::vector<std::shared_ptr<DisplayObject>> everyone;
    collect(self<DisplayObject>(), everyone);
    for (const auto& object : everyone) {
        // Asked at the object's turn, so listeners added or removed earlier in the same broadcast
        // count. The shared pointers in the list keep removed objects alive until the end.
        if (object->hasEventListener(type)) {
            dispatchHere(*object, core::make<events::Event>(type));
        }
    }
}

void Stage::updateOver(const std::shared_ptr<InteractiveObject>& target)
{
    auto old = m_over.lock();
    if (old == target) {
        return;
    }
    // Stored before the events, so a listener that moves the pointer again compares against the
    // new target.
    m_over = target;
    // An old target that has left the stage gets no out events and counts as no old target for the
    // rest.
    bool oldShown = old && old->stage().get() == this;
    if (oldShown) {
        sendPointer(old, events::TouchEvent::TOUCH_OUT, events::MouseEvent::MOUSE_OUT, target);
    }
    sendRoll(oldShown ? old : nullptr, target);
    if (target) {
        sendPointer(target, events::TouchEvent::TOUCH_OVER, events::MouseEvent::MOUSE_OVER, oldShown ? old : nullptr);
    }
}

void Stage::sendRoll(const std::shared_ptr<InteractiveObject>& from, const std::shared_ptr<InteractiveObject>& to)
{
    // Both chains are taken before the first event, so listeners that rearrange the tree do not
    // change who is told.
    auto fromChain = from ? chainOf(from) : std::vector<std::shared_ptr<DisplayObject>>();
    auto toChain = to ? chainOf(to) : std::vector<std::shared_ptr<DisplayObject>>();
    auto contains = [](const auto& chain, const auto& object) {
        return std::find(chain.begin(), chain.end(), object) != chain.end();
    };
    // Roll events do not bubble; each object gets its own, with the point in that object's space.
    auto send = [&](const std::shared_ptr<DisplayObject>& object, const std::string& touchType,
                    const std::string& mouseType, const std::shared_ptr<InteractiveObject>& related) {
        Point local = object->globalToLocal(m_pointer);
        if (m_touchPointMode) {
            auto touch = core::make<events::TouchEvent>(touchType, false, false, 0, true, local.x, local.y);
            touch->stageX(m_pointer.x);
            touch->stageY(m_pointer.y);
            touch->relatedObject(related);
            object->dispatchEvent(touch);
        }
        auto mouse = core::make<events::MouseEvent>(mouseType, false, false, local.x, local.y, related);
        mouse->stageX(m_pointer.x);
        mouse->stageY(m_pointer.y);
        mouse->buttonDown(m_touching);
        object->dispatchEvent(mouse);
    };
    // Common ancestors hear nothing. Moving from one child of a panel to its sibling rolls out of
    // the first and over the second, while the panel and the stage are skipped.
    for (const auto& object : fromChain) {
        if (!contains(toChain, object)) {
            send(object, events::TouchEvent::TOUCH_ROLL_OUT, events::MouseEvent::ROLL_OUT, to);
        }
    }
    // Walked backwards, so outer objects are rolled over before inner ones; rolling out goes from
    // the inside outwards.
    for (auto it = toChain.rbegin(); it != toChain.rend(); ++it) {
        if (!contains(fromChain, *it)) {
            send(*it, events::TouchEvent::TOUCH_ROLL_OVER, events::MouseEvent::ROLL_OVER, from);
        }
    }
}

void Stage::sendPointer(const std::shared_ptr<InteractiveObject>& target, const std::string& touchType,
                        const std::string& mouseType, const std::shared_ptr<InteractiveObject>& related)
{
    Point local = target->globalToLocal(m_pointer);
    // In touch point mode the touch event precedes the mouse event, which is sent in either mode.
    if (m_touchPointMode && !touchType.empty()) {
        auto touch = core::make<events::TouchEvent>(touchType, true, false, 0, true, local.x, local.y);
        touch->stageX(m_pointer.x);
        touch->stageY(m_pointer.y);
        touch->relatedObject(related);
        target->dispatchEvent(touch);
    }
    auto mouse = core::make<events::MouseEvent>(mouseType, true, false, local.x, local.y, related);
    mouse->stageX(m_pointer.x);
    mouse->stageY(m_pointer.y);
    mouse->buttonDown(m_touching);
    target->dispatchEvent(mouse);
}

void Stage::followDrag()
{
    if (!m_drag) {
        return;
    }
    auto sprite = m_drag->sprite.lock();
    // The drag holds its sprite weakly and ends by itself once the sprite is destroyed.
    if (!sprite) {
        m_drag.reset();
        return;
    }
    auto parent = sprite->parent();
    Point inParent = parent ? parent->globalToLocal(m_pointer) : m_pointer;
    double x = inParent.x + m_drag->offset.x;
    double y = inParent.y + m_drag->offset.y;
    if (m_drag->bounds) {
        const Rectangle& b = *m_drag->bounds;
        // A rectangle of negative size has its right edge before its left, and std::clamp requires
        // ordered limits: x 50 with width -20 gives 30..50.
        x = std::clamp(x, std::min(b.left(), b.right()), std::max(b.left(), b.right()));
        y = std::clamp(y, std::min(b.top(), b.bottom()), std::max(b.top(), b.bottom()));
    }
    sprite->x(x);
    sprite->y(y);
}

void Stage::release(const Point& at, bool canClick)
{
    auto target = targetAt(at.x, at.y);
    // Done while m_touching is still true: out and over events of the release report the button as
    // down, MOUSE_UP and CLICK as up.
    updateOver(target);
    m_touching = false;
    // The pressed object is taken out before MOUSE_UP, so a listener that starts a new touch does
    // not have its pressed object cleared here. A running drag is not ended; that takes endDrag.
    auto pressed = m_pressed.lock();
    m_pressed.reset();
    sendPointer(target, events::TouchEvent::TOUCH_END, events::MouseEvent::MOUSE_UP);
    if (!canClick) {
        return;
    }
    // A click needs press and release on the same target. Otherwise the pressed object, if still
    // on this stage, learns that the release happened elsewhere, with the new target as the
    // related object.
    if (pressed == target) {
        sendPointer(target, events::TouchEvent::TOUCH_TAP, events::MouseEvent::CLICK);
    } else if (pressed && pressed->stage().get() == this) {
        Point local = pressed->globalToLocal(at);
        auto outside = core::make<events::MouseEvent>(events::MouseEvent::RELEASE_OUTSIDE, false, false, local.x,
                                                      local.y, target);
        outside->stageX(at.x);
        outside->stageY(at.y);
        pressed->dispatchEvent(outside);
    }
}

}  // namespace platform::display
