/*
 * Keeps one optional display object as the lowest raw child of a component and drives its frames
 * from mouse and enabled state. A skin arrives through skin() or the style's SKIN_CHANGE event,
 * and both end in setSkin, which swaps the child, may hook up the mouse handlers and raises the
 * style's skinChanged flag. commitProperties later sees that flag and puts the skin on the frame
 * for the enabled state, while updateDisplayList stretches it to the component's size. The child
 * methods shift indexes by skinOffset unless raw access is on.
 */
#include "components/SkinnableComponent.h"

#include "components/display/SkinClip.h"
#include "components/events/StyleEvent.h"
#include "components/styles/properties/SkinStyle.h"
#include "components/types/BorderStyle.h"
#include "components/types/StateType.h"
#include "platform/core/Error.h"
#include "platform/display/MovieClip.h"
#include "platform/events/MouseEvent.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace components {

using platform::core::Function;
using platform::core::make;
using platform::core::Value;
using platform::display::DisplayObject;
using platform::events::MouseEvent;

namespace {

// The mouse handlers run before the component's other listeners, so a disabled component can keep the event
// from them.
constexpr int MouseHandlerPriority = std::numeric_limits<int>::max();

}  // namespace

// styleProp is static, so it can run before any part of the object is built.
SkinnableComponent::SkinnableComponent() : SkinnableComponent(styleProp()) {}

SkinnableComponent::SkinnableComponent(std::shared_ptr<styles::SkinStyle> style) : UIComponent(std::move(style)) {}

void SkinnableComponent::onMade()
{
    UIComponent::onMade();
    skinStyle().addEventListener(events::StyleEvent::SKIN_CHANGE,
                                 Function::of(this, &SkinnableComponent::skinChangeHandler));
}

std::shared_ptr<styles::SkinStyle> SkinnableComponent::styleProp()
{
    return make<styles::SkinStyle>();
}

// The cast is unchecked. It holds because construction takes a SkinStyle; another kind of style in
// its place would make the result undefined.
styles::SkinStyle& SkinnableComponent::skinStyle() const
{
    return static_cast<styles::SkinStyle&>(*style());
}

void SkinnableComponent::skin(const std::shared_ptr<DisplayObject>& value)
{
    if (value == m_skin) {
        return;
    }
    // The style is written first. Should that already install the skin through SKIN_CHANGE, the
    // setSkin below finds the same object and returns.
    style()->setStyle("skin", Value(value));
    setSkin(value);
}

void SkinnableComponent::stopAtFrame(const Value& frame, const Value& scene)
{
    safeStopAtFrame(m_skin, frame, scene);
}

void SkinnableComponent::playFromFrame(const Value& frame, const Value& scene)
{
    safePlayFromFrame(m_skin, frame, scene);
}

// Returns false only when a clip rejects the frame with a platform Error. A null target, or one
// that is not a MovieClip, counts as done, since no other frame would help; other exceptions pass
// through.
bool SkinnableComponent::goToFrame(const std::shared_ptr<DisplayObject>& target, const Value& frame, bool play)
{
    auto clip = std::dynamic_pointer_cast<platform::display::MovieClip>(target);
    if (!clip) {
        return true;
    }
    try {
        if (frame.isNumber()) {
            play ? clip->gotoAndPlay(frame.toInt()) : clip->gotoAndStop(frame.toInt());
        } else {
            play ? clip->gotoAndPlay(frame.toText()) : clip->gotoAndStop(frame.toText());
        }
        return true;
    } catch (const platform::core::Error&) {
        return false;  // the caller falls back
    }
}

// Falls back only for labels; a frame number that fails leaves the clip alone. A missing "over"
// goes to UP, while a missing "selectedOver" contains "selected" and goes to SELECTED_UP. The
// scene argument is not used.
void SkinnableComponent::safeStopAtFrame(const std::shared_ptr<DisplayObject>& target, const Value& frame,
                                         const Value&)
{
    if (goToFrame(target, frame, false) || !frame.isText()) {
        return;
    }
    bool selected = frame.toText().find("selected") != std::string::npos;
    // A clip without the fallback frame either stays where it is.
    goToFrame(target, Value(selected ? types::StateType::SELECTED_UP : types::StateType::UP), false);
}

void SkinnableComponent::safePlayFromFrame(const std::shared_ptr<DisplayObject>& target, const Value& frame,
                                           const Value&)
{
    if (goToFrame(target, frame, true) || !frame.isText()) {
        return;
    }
    bool selected = frame.toText().find("selected") != std::string::npos;
    goToFrame(target, Value(selected ? types::StateType::SELECTED_UP : types::StateType::UP), true);
}

std::shared_ptr<DisplayObject> SkinnableComponent::getChildAt(int index) const
{
    // Raw access has to be read before RawChildScope turns it on. Inside the scope, overridden
    // methods that the base class may call work on real indexes and do not add the offset a second
    // time. With a skin, index 0 here is raw index 1.
    bool outer = !isRawChildAccess();
    RawChildScope raw(*this);
    return UIComponent::getChildAt(outer ? index + skinOffset() : index);
}

std::shared_ptr<DisplayObject> SkinnableComponent::removeChildAt(int index)
{
    bool outer = !isRawChildAccess();
    RawChildScope raw(*this);
    return UIComponent::removeChildAt(outer ? index + skinOffset() : index);
}

void SkinnableComponent::setChildIndex(const std::shared_ptr<DisplayObject>& child, int index)
{
    bool outer = !isRawChildAccess();
    RawChildScope raw(*this);
    UIComponent::setChildIndex(child, outer ? index + skinOffset() : index);
}

std::shared_ptr<DisplayObject> SkinnableComponent::addChildAt(const std::shared_ptr<DisplayObject>& child, int index)
{
    if (isRawChildAccess()) {
        return UIComponent::addChildAt(child, index);
    }
    {
        // The scope closes before childAdded runs, so code called from there counts children
        // without the skin again.
        RawChildScope raw(*this);
        UIComponent::addChildAt(child, index + skinOffset());
    }
    childAdded(child);
    return child;
}

// With a skin, raw index 3 becomes 2, and the skin itself comes out as -1.
int SkinnableComponent::getChildIndex(const std::shared_ptr<DisplayObject>& child) const
{
    int index = UIComponent::getChildIndex(child);
    return isRawChildAccess() ? index : index - skinOffset();
}

int SkinnableComponent::numChildren() const
{
    int count = UIComponent::numChildren();
    return isRawChildAccess() ? count : count - skinOffset();
}

void SkinnableComponent::styleChangeHandler(const std::shared_ptr<platform::events::Event>& event)
{
    UIComponent::styleChangeHandler(event);
    if (skinStyle().loadSkin()) {
        skinStyle().loadSkins();
    }
}

void SkinnableComponent::commitProperties()
{
    UIComponent::commitProperties();
    if (skinStyle().skinChanged()) {
        // Cleared before the commit, so a change flagged during it is kept for the next pass.
        skinStyle().skinChanged(false);
        commitEnabled();
    }
}

// The enabled state uses frame 1 by number, so it needs no label. A skin clip without a "disabled"
// label falls back to UP.
void SkinnableComponent::commitEnabled()
{
    stopAtFrame(enabled() ? Value(1) : Value(types::StateType::DISABLED));
}

// A new size raises the skin flag, so commitProperties puts the state frame in place again.
void SkinnableComponent::commitWidth()
{
    skinStyle().skinChanged(true);
}

void SkinnableComponent::commitHeight()
{
    skinStyle().skinChanged(true);
}

void SkinnableComponent::updateDisplayList(double width, double height)
{
    UIComponent::updateDisplayList(width, height);
    if (m_skin) {
        m_skin->width(width);
        m_skin->height(height);
    }
}

void SkinnableComponent::setSkin(const std::shared_ptr<DisplayObject>& value)
{
    if (value == m_skin) {
        return;
    }
    // The old skin may have moved to another parent since, and then it must stay there.
    if (m_skin && m_skin->parent().get() == this) {
        DisplayObjectContainer::removeChild(m_skin);
    }
    m_skin = value;
    skinStyle().skinChanged(true);
    if (!m_skin) {
        removeEventHandler();
        return;
    }
    if (auto clip = std::dynamic_pointer_cast<platform::display::MovieClip>(m_skin)) {
        // Stopped at once, or the clip could run through its state frames by itself. Handlers are
        // added only for a clip with an "up" label, the frame that plain states fall back to.
        clip->stop();
        // A skin clip keeps its labels itself; other clips have them on their timeline.
        auto skinClip = std::dynamic_pointer_cast<display::SkinClip>(clip);
        auto labels = skinClip ? skinClip->currentLabels() : clip->currentLabels();
        bool hasUp = std::any_of(labels.begin(), labels.end(),
                                 [](const auto& label) { return label.name == types::StateType::UP; });
        if (hasUp) {
            addEventHandler();
        }
    }
    {
        // m_skin is already set, so outside raw access numChildren would count one child too few
        // until the insert is done.
        RawChildScope raw(*this);
        DisplayObjectContainer::addChildAt(m_skin, 0);
    }
    invalidateProperties();
    invalidateDisplayList();
}

void SkinnableComponent::skinChangeHandler(const std::shared_ptr<platform::events::Event>&)
{
    setSkin(skinStyle().skin());
}

void SkinnableComponent::addEventHandler()
{
    addEventListener(MouseEvent::ROLL_OVER, Function::of(this, &SkinnableComponent::rollOverHandler), false,
                     MouseHandlerPriority);
    addEventListener(MouseEvent::ROLL_OUT, Function::of(this, &SkinnableComponent::rollOutHandler), false,
                     MouseHandlerPriority);
    addEventListener(MouseEvent::MOUSE_DOWN, Function::of(this, &SkinnableComponent::mouseDownHandler), false,
                     MouseHandlerPriority);
    addEventListener(MouseEvent::MOUSE_UP, Function::of(this, &SkinnableComponent::mouseUpHandler), false,
                     MouseHandlerPriority);
    addEventListener(MouseEvent::CLICK, Function::of(this, &SkinnableComponent::clickHandler), false,
                     MouseHandlerPriority);
}

// Removal builds new Function objects, so it depends on their comparing equal to the ones added
// for the same object and method.
void SkinnableComponent::removeEventHandler()
{
    removeEventListener(MouseEvent::ROLL_OVER, Function::of(this, &SkinnableComponent::rollOverHandler));
    removeEventListener(MouseEvent::ROLL_OUT, Function::of(this, &SkinnableComponent::rollOutHandler));
    removeEventListener(MouseEvent::MOUSE_DOWN, Function::of(this, &SkinnableComponent::mouseDownHandler));
    removeEventListener(MouseEvent::MOUSE_UP, Function::of(this, &SkinnableComponent::mouseUpHandler));
    removeEventListener(MouseEvent::CLICK, Function::of(this, &SkinnableComponent::clickHandler));
}

bool SkinnableComponent::stopWhenDisabled(MouseEvent& event)
{
    if (enabled()) {
        return false;
    }
    event.stopImmediatePropagation();
    return true;
}

void SkinnableComponent::rollOverHandler(MouseEvent& event)
{
    // Recorded even while disabled, so that a mouse-up after enabling picks the right frame.
    m_isOver = true;
    if (stopWhenDisabled(event)) {
        return;
    }
    if (m_skin) {
        stopAtFrame(Value(types::StateType::OVER));
    } else {
        drawRollOverBackground();
    }
}

void SkinnableComponent::rollOutHandler(MouseEvent& event)
{
    m_isOver = false;
    if (stopWhenDisabled(event)) {
        return;
    }
    if (m_skin) {
        stopAtFrame(Value(types::StateType::UP));
    } else {
        drawBackground();
    }
}

void SkinnableComponent::mouseDownHandler(MouseEvent& event)
{
    if (!stopWhenDisabled(event)) {
        stopAtFrame(Value(types::StateType::DOWN));
    }
}

// The pressed look ends in OVER if the pointer is still inside, otherwise in UP.
void SkinnableComponent::mouseUpHandler(MouseEvent& event)
{
    if (!stopWhenDisabled(event)) {
        stopAtFrame(Value(m_isOver ? types::StateType::OVER : types::StateType::UP));
    }
}

// Changes no frame; it is there to hold back clicks while disabled.
void SkinnableComponent::clickHandler(MouseEvent& event)
{
    stopWhenDisabled(event);
}

void SkinnableComponent::drawRollOverBackground()
{
    const auto& style = skinStyle();
    // The roll-over look fills only when the style has a non-zero background colour, with the roll-over colour
    // (grey when that is missing or zero).
    double background = style.backgroundColor();
    double rollOverColor = style.backgroundRollOverColor();
    double color = std::isnan(rollOverColor) || rollOverColor == 0 ? 13421772 : rollOverColor;
    double alpha = style.backgroundRollOverAlpha();
    // NaN != 0 is true, so a missing colour needs its own test. Without a background colour the
    // paint call gets no fill, even if a roll-over colour is set.
    bool filled = !std::isnan(background) && background != 0;
    paintBackground(style,
                    {.color = filled ? std::optional<std::uint32_t>(Value(color).toUint()) : std::nullopt,
                     .alpha = std::isnan(alpha) ? 1 : alpha,
                     .alphas = style.backgroundRollOverAlphas()},
                    width(), height());
}

}  // namespace components
