/*
 * Builds, styles, sizes and draws a component in deferred steps: a setter stores its value, raises
 * a flag and queues the object with LayoutManager, and the matching validate method later does the
 * work and lowers the flag. Building starts when the object is added to a parent: initialize()
 * creates the children, marks the three phases and resolves the style. Properties redraw the
 * background, the size phase passes marks up to the parent, and the display list phase lays out
 * and then measures. A percentage size marks a component parent for layout, while under a plain
 * parent the component follows RESIZE itself.
 */
#include "components/UIComponent.h"

#include "components/events/FlaxEvent.h"
#include "components/events/StyleEvent.h"
#include "components/events/ViewEvent.h"
#include "components/managers/LayoutManager.h"
#include "components/managers/StyleManager.h"
#include "components/styles/properties/BackgroundStyle.h"
#include "components/types/BorderStyle.h"
#include "platform/display/Stage.h"
#include "platform/events/Event.h"
#include "runtime/managers/StageManager.h"
#include "runtime/managers/ValidateManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace components {

using managers::LayoutManager;
using managers::StyleManager;
using platform::core::Function;
using platform::core::make;
using platform::core::Value;
using platform::display::DisplayObject;
using platform::events::Event;

namespace {

// NaN stands for an unset size and never equals itself, so a plain == would take every repeated
// write of "unset" for a change and invalidate again.
bool sameSize(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

}  // namespace

UIComponent::UIComponent() : UIComponent(styleProp()) {}

UIComponent::UIComponent(std::shared_ptr<styles::BackgroundStyle> style) : m_style(std::move(style))
{
    // Hides through setVisible(), not visible(), so that m_settedVisible stays false and
    // initialized(true) may show the component later.
    setVisible(false);
    // The drawn size of the container as it is now (nothing is drawn yet); not the virtual stored size.
    m_width = DisplayObjectContainer::width();
    m_height = DisplayObjectContainer::height();
}

void UIComponent::onMade()
{
    Sprite::onMade();
    StyleManager::it().addEventListener(events::StyleEvent::CSS_LOAD_COMPLETE,
                                        Function::of(this, &UIComponent::styleChangeHandler));
    // Invalidations made while the object was being built reach the manager now that it can be queued.
    auto self = selfComponent();
    if (m_invalidatePropertiesFlag) {
        LayoutManager::it().invalidateProperties(self);
    }
    if (m_invalidateSizeFlag) {
        LayoutManager::it().invalidateSize(self);
    }
    if (m_invalidateDisplayListFlag) {
        LayoutManager::it().invalidateDisplayList(self);
    }
    // A setAsApplication() call made in a constructor could only store its arguments, because
    // there was no shared owner to register a listener with. It is repeated here with the stored
    // values.
    if (m_appSetData) {
        setAsApplication(m_appSetData->scaleMode, m_appSetData->align);
    }
}

std::shared_ptr<styles::BackgroundStyle> UIComponent::styleProp()
{
    return make<styles::BackgroundStyle>();
}

// Null while the constructor runs, since no shared owner exists yet. Callers test for that and
// leave the flag raised for onMade() to pick up.
std::shared_ptr<UIComponent> UIComponent::selfComponent()
{
    return platform::core::sharedOf(this);
}

// Null both without a parent and under a parent that is a plain container. The size code uses this
// to tell whether a parent can be marked for layout or must be listened to.
std::shared_ptr<UIComponent> UIComponent::parentComponent() const
{
    return std::dynamic_pointer_cast<UIComponent>(parent());
}

void UIComponent::visible(bool value)
{
    m_settedVisible = true;
    Sprite::visible(value);
}

void UIComponent::setVisible(bool value)
{
    if (!m_settedVisible) {
        Sprite::visible(value);
    }
}

// The manager is called directly because invalidateProperties() and its siblings return early when
// their flag is already up, so they would not queue the component again under its new level.
void UIComponent::nestLevel(std::uint32_t value)
{
    m_nestLevel = value;
    auto self = selfComponent();
    if (!self) {
        return;
    }
    if (m_invalidatePropertiesFlag) {
        LayoutManager::it().invalidateProperties(self);
    }
    if (m_invalidateSizeFlag) {
        LayoutManager::it().invalidateSize(self);
    }
    if (m_invalidateDisplayListFlag) {
        LayoutManager::it().invalidateDisplayList(self);
    }
}

// Only the first addition gets through: addedHandler() clears m_waitingForAdded, so later moves to
// another parent skip it.
void UIComponent::beforeAddedNotice()
{
    Sprite::beforeAddedNotice();
    if (m_waitingForAdded) {
        addedHandler();
    }
}

void UIComponent::addedHandler()
{
    m_waitingForAdded = false;
    if (parentComponent()) {
        return;  // the component parent's addChild initialises and sets the level
    }
    // Under a plain parent this component is the root of its tree, hence level 0. initialize()
    // raises the phase flags, and the level write that follows queues the component again for each
    // of them.
    initialize();
    nestLevel(0);
}

void UIComponent::styleChangeHandler(const std::shared_ptr<Event>& event)
{
    // The selector stays empty when there is no event, as in the call from
    // initializationComplete(), or when the event carries no data. An empty selector means the
    // change concerns every component.
    std::string selector;
    if (auto styleEvent = std::dynamic_pointer_cast<runtime::events::DataBaseEvent>(event)) {
        if (!styleEvent->data().isNullish()) {
            selector = styleEvent->data().toText();
        }
    }
    // A named selector matters only if it is one of the names this component merges below. For
    // example, a reload of a style that is neither "global", a class name nor the styleName ends
    // here without invalidating anything.
    if (!selector.empty() && selector != "global" && selector != baseClassName() && selector != className() &&
        selector != m_style->styleName()) {
        return;
    }

    // Weakest first: each later declaration overwrites the same name in the merge. With a
    // borderThickness of 1 in "global", 3 under the class name and NaN inline, the result is 3.
    std::vector<std::shared_ptr<styles::CSSStyleDeclaration>> declarations;
    declarations.push_back(StyleManager::getStyleDeclaration("global"));
    if (m_useBaseStyle) {
        declarations.push_back(StyleManager::getStyleDeclaration(baseClassName()));
    }
    // When the two names are equal, the base entry already covers the class, so the declaration is
    // not merged twice and m_useBaseStyle alone decides whether it counts.
    if (className() != baseClassName() && m_useClassStyle) {
        declarations.push_back(StyleManager::getStyleDeclaration(className()));
    }
    if (!m_style->styleName().empty()) {
        declarations.push_back(StyleManager::getStyleDeclaration(m_style->styleName()));
    }
    declarations.push_back(m_style);

    // Merging into a separate record keeps the property list of m_style unchanged while it is
    // being iterated; the result is written back only after the loop.
    platform::core::ValueRecord merged;
    for (const auto& declaration : declarations) {
        if (!declaration || !declaration->settedProperties()) {
            continue;
        }
        for (const auto& [name, value] : *declaration->settedProperties()) {
            if (value.isNumber() && std::isnan(value.toNumber())) {
                continue;  // an unset number never hides an earlier value
            }
            merged[name] = value;
        }
    }
    m_style->setProperties(merged);
    invalidateProperties();
    invalidateSize();
    invalidateDisplayList();
}

void UIComponent::enabled(bool value)
{
    if (value == m_enabled) {
        return;
    }
    m_enabled = value;
    m_enabledChanged = true;
    mouseEnabled(value);
    invalidateProperties();
    // Sent past the filter because dispatchEvent() drops everything while m_enabled is false,
    // which would lose the very event that reports the disabling. The children follow later, in
    // commitProperties().
    dispatchUnfiltered(make<Event>("enabledChanged"));
}

// Raises a width that is now too small but never shrinks one: with a width of 20, a minimum of 50
// gives 50, and a later minimum of 10 leaves it at 50. An unset (NaN) width compares false and
// stays unset.
void UIComponent::minWidth(double value)
{
    if (sameSize(value, m_minWidth)) {
        return;
    }
    m_minWidth = value;
    if (m_width < value) {
        setWidth(value);
    }
}

void UIComponent::minHeight(double value)
{
    if (sameSize(value, m_minHeight)) {
        return;
    }
    m_minHeight = value;
    if (m_height < value) {
        setHeight(value);
    }
}

void UIComponent::width(double value)
{
    if (value < m_minWidth) {
        value = m_minWidth;
    }
    // Must come before the next line, because percentWidth() writes m_setWidth too and would
    // otherwise mark a width just given as unfixed. NaN passes the minimum test above and so
    // unfixes the axis.
    percentWidth(Unset);
    m_setWidth = !std::isnan(value);
    setWidth(value);
}

void UIComponent::height(double value)
{
    if (value < m_minHeight) {
        value = m_minHeight;
    }
    percentHeight(Unset);
    m_setHeight = !std::isnan(value);
    setHeight(value);
}

// Clamps before comparing, so asking for 5 when the minimum and the current width are both 10
// changes nothing. m_setWidth is left alone, which lets layouts size the component without fixing
// it. The new width is stored at once; background, commitWidth() and the parent's layout wait for
// validation.
void UIComponent::setWidth(double value)
{
    if (value < m_minWidth) {
        value = m_minWidth;
    }
    if (sameSize(value, m_width)) {
        return;
    }
    m_measuredSizeChanged = true;
    m_width = value;
    m_widthChanged = true;
    m_style->backgroundChanged(true);
    invalidateProperties();
    invalidateDisplayList();
    invalidateParentSizeAndDisplayList();
    // Goes through the delivery filter, so a disabled component changes size without announcing
    // it.
    dispatchEvent(make<events::ViewEvent>(events::ViewEvent::WIDTH_CHANGED));
}

void UIComponent::setHeight(double value)
{
    if (value < m_minHeight) {
        value = m_minHeight;
    }
    if (sameSize(value, m_height)) {
        return;
    }
    m_measuredSizeChanged = true;
    m_height = value;
    m_heightChanged = true;
    m_style->backgroundChanged(true);
    invalidateProperties();
    invalidateDisplayList();
    invalidateParentSizeAndDisplayList();
    dispatchEvent(make<events::ViewEvent>(events::ViewEvent::HEIGHT_CHANGED));
}

void UIComponent::percentWidth(double value)
{
    if (sameSize(value, m_percentWidth)) {
        return;
    }
    // A negative percentage means none, and more than 100 is cut: -5 becomes NaN, 150 becomes 100.
    // NaN fails both tests and passes unchanged.
    if (value < 0) {
        value = Unset;
    } else if (value > 100) {
        value = 100;
    }
    m_percentWidth = value;
    m_setWidth = !std::isnan(value);
    auto container = parent();
    // A component parent is marked so that its own layout can use the percentage. A plain parent
    // has no such layout, so its RESIZE is followed instead. Without a parent the value is only
    // stored.
    if (parentComponent()) {
        invalidateParentSizeAndDisplayList();
    } else if (container) {
        listenForParentResize(!std::isnan(m_percentWidth) || !std::isnan(m_percentHeight));
    }
}

void UIComponent::percentHeight(double value)
{
    if (sameSize(value, m_percentHeight)) {
        return;
    }
    if (value < 0) {
        value = Unset;
    } else if (value > 100) {
        value = 100;
    }
    m_percentHeight = value;
    m_setHeight = !std::isnan(value);
    auto container = parent();
    if (parentComponent()) {
        invalidateParentSizeAndDisplayList();
    } else if (container) {
        // One listener serves both axes, so it stays as long as either of them has a percentage.
        listenForParentResize(!std::isnan(m_percentWidth) || !std::isnan(m_percentHeight));
    }
}

// Drops the old registration before adding one, so at most one parent is followed and repeated
// calls do not pile up listeners. m_resizeSource is weak and does not keep a former parent alive.
void UIComponent::listenForParentResize(bool listen)
{
    auto handler = Function::of(this, &UIComponent::resizeHandler);
    if (auto previous = m_resizeSource.lock()) {
        previous->removeEventListener(Event::RESIZE, handler);
    }
    m_resizeSource.reset();
    auto container = parent();
    if (listen && container) {
        container->addEventListener(Event::RESIZE, handler, false, 0, true);
        m_resizeSource = container;
    }
}

void UIComponent::resizeHandler(const std::shared_ptr<Event>& event)
{
    auto container = parent();
    auto sender = event ? std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(event->currentTarget())
                        : nullptr;
    if (!container || sender != container) {
        // A former parent: stop following it.
        if (sender) {
            sender->removeEventListener(Event::RESIZE, Function::of(this, &UIComponent::resizeHandler));
        }
        return;
    }
    // For the stage the size of the viewing area counts, not the width and height it reports as a
    // container.
    auto stage = std::dynamic_pointer_cast<platform::display::Stage>(container);
    double parentWidth = stage ? stage->stageWidth() : container->width();
    double parentHeight = stage ? stage->stageHeight() : container->height();
    if (!std::isnan(m_percentWidth)) {
        // setWidth() is used because width() would clear the percentage being applied. A parent
        // width of 800 at 50 percent gives 800 * 50 * 0.01 = 400.
        setWidth(parentWidth * m_percentWidth * 0.01);
    }
    if (!std::isnan(m_percentHeight)) {
        setHeight(parentHeight * m_percentHeight * 0.01);
    }
    invalidateProperties();
}

double UIComponent::measuredWidth()
{
    // The flag is forced up because measure() returns early without it, and m_measuredSize would
    // then still be empty when it is read below. Once a measurement exists it is returned as it is
    // until the next measure().
    if (!m_measuredSize) {
        m_measuredSizeChanged = true;
        measure();
    }
    return m_measuredSize->width;
}

double UIComponent::measuredHeight()
{
    if (!m_measuredSize) {
        m_measuredSizeChanged = true;
        measure();
    }
    return m_measuredSize->height;
}

void UIComponent::initialized(bool value)
{
    m_initialized = value;
    if (!value) {
        return;
    }
    // The order matters: setVisible() has to see whether visibility was set explicitly before that
    // record is cleared, or a component hidden on purpose would appear here.
    setVisible(true);
    m_settedVisible = false;
    if (hasEventListener(events::FlaxEvent::CREATION_COMPLETE)) {
        // Past the filter, so that a disabled component also reports its completion; the
        // component's own hook runs after the listeners.
        dispatchUnfiltered(make<events::FlaxEvent>(events::FlaxEvent::CREATION_COMPLETE));
    }
    creationCompleteHandler();
}

// A snapshot, so callers may add or remove children while walking it.
std::vector<std::shared_ptr<DisplayObject>> UIComponent::children() const
{
    std::vector<std::shared_ptr<DisplayObject>> list;
    int count = numChildren();
    list.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        list.push_back(getChildAt(i));
    }
    return list;
}

std::shared_ptr<DisplayObject> UIComponent::addChild(const std::shared_ptr<DisplayObject>& child)
{
    std::shared_ptr<DisplayObject> added;
    {
        // The scope ends before the level is set and childAdded() runs, so these see the
        // subclass's own child indexes again.
        RawChildScope raw(*this);
        added = Sprite::addChild(child);
    }
    if (auto component = std::dynamic_pointer_cast<UIComponent>(child)) {
        // Set before childAdded() initialises the child, because the child hands its own level + 1
        // to the children it creates. Under a parent at level 2 the child gets 3 and its children
        // 4.
        component->nestLevel(m_nestLevel + 1);
    }
    childAdded(child);
    return added;
}

void UIComponent::childAdded(const std::shared_ptr<DisplayObject>& child)
{
    auto component = std::dynamic_pointer_cast<UIComponent>(child);
    if (component && !component->initialized()) {
        component->initialize();
    }
    // Lets a child ask for an immediate layout of this component instead of waiting for the next
    // pass.
    child->addEventListener(events::ViewEvent::UPDATE_LAYOUT, Function::of(this, &UIComponent::updateDisplayNow));
    m_measuredSizeChanged = true;
    invalidateSize();
    invalidateDisplayList();
}

void UIComponent::updateDisplayNow(const std::shared_ptr<Event>&)
{
    // Leaves the display list flag as it is, so a layout that is already queued still takes place.
    updateDisplayList(m_width, m_height);
}

void UIComponent::initialize()
{
    // Once only: a component moved to another parent before its first cycle ended is not built twice.
    if (m_initialized || m_initializeStarted) {
        return;
    }
    // Raised before any listener or hook runs, so a nested call returns at once. m_initialized
    // cannot serve for this, as it is still false here and is written only through initialized().
    m_initializeStarted = true;
    dispatchUnfiltered(make<events::FlaxEvent>(events::FlaxEvent::PREINITIALIZE));
    // Children come before the style, so styleChangeHandler() in initializationComplete() already
    // finds them in place.
    createChildren();
    childrenCreated();
    initializeAccessibility();
    initializationComplete();
}

void UIComponent::childrenCreated()
{
    invalidateProperties();
    invalidateSize();
    invalidateDisplayList();
}

// The flag goes up even when there is no shared owner yet, and onMade() queues the component from
// it. While it is up, further calls cost nothing and do not queue twice. The size and display list
// versions work the same way.
void UIComponent::invalidateProperties()
{
    if (m_invalidatePropertiesFlag) {
        return;
    }
    m_invalidatePropertiesFlag = true;
    if (auto self = selfComponent()) {
        LayoutManager::it().invalidateProperties(self);
    }
}

void UIComponent::invalidateSize()
{
    if (m_invalidateSizeFlag) {
        return;
    }
    m_invalidateSizeFlag = true;
    if (auto self = selfComponent()) {
        LayoutManager::it().invalidateSize(self);
    }
}

void UIComponent::invalidateDisplayList()
{
    if (m_invalidateDisplayListFlag) {
        return;
    }
    m_invalidateDisplayListFlag = true;
    if (auto self = selfComponent()) {
        LayoutManager::it().invalidateDisplayList(self);
    }
}

void UIComponent::invalidateParentSizeAndDisplayList()
{
    if (auto parentUi = parentComponent()) {
        parentUi->invalidateSize();
        parentUi->invalidateDisplayList();
    }
}

void UIComponent::initializationComplete()
{
    styleChangeHandler();
}

void UIComponent::validateNow()
{
    LayoutManager::it().validateClient(selfComponent());
}

void UIComponent::validateProperties()
{
    if (m_invalidatePropertiesFlag) {
        commitProperties();
        // Lowered only after the commit, so an invalidateProperties() made from within it returns
        // early and does not queue another properties pass.
        m_invalidatePropertiesFlag = false;
    }
}

void UIComponent::commitProperties()
{
    if (m_enabledChanged) {
        // Each change flag here is lowered before its hook runs, so a change made inside the hook
        // stays recorded instead of being wiped afterwards.
        m_enabledChanged = false;
        for (const auto& child : children()) {
            if (auto component = std::dynamic_pointer_cast<UIComponent>(child)) {
                component->enabled(m_enabled);
            }
        }
        commitEnabled();
    }
    if (m_style->backgroundChanged()) {
        m_style->backgroundChanged(false);
        // Draws with the width and height already stored by the setters, so it does not depend on
        // commitHeight() and commitWidth() below.
        drawBackground();
    }
    if (m_heightChanged) {
        m_heightChanged = false;
        commitHeight();
    }
    if (m_widthChanged) {
        m_widthChanged = false;
        commitWidth();
    }
}

// Measures nothing itself; it turns a size mark into a display list mark here and both marks on
// the parent. Children go first, so a marked child raises this component's flag before it is
// tested below and the change climbs the tree in one recursive call.
void UIComponent::validateSize(bool recursive)
{
    if (recursive) {
        for (const auto& child : children()) {
            if (auto component = std::dynamic_pointer_cast<UIComponent>(child)) {
                component->validateSize(true);
            }
        }
    }
    if (m_invalidateSizeFlag) {
        invalidateDisplayList();
        invalidateParentSizeAndDisplayList();
        m_invalidateSizeFlag = false;
    }
}

void UIComponent::validateDisplayList()
{
    if (m_invalidateDisplayListFlag) {
        // Layout comes before measuring because it may move or resize children. A child resized
        // here invalidates this component in turn; the display list flag, still up, swallows that
        // request, so layout does not queue itself again.
        updateDisplayList(m_width, m_height);
        measure();
        m_invalidateDisplayListFlag = false;
    }
}

void UIComponent::updateDisplayList(double, double) {}

void UIComponent::measure(const std::shared_ptr<Event>&)
{
    if (!m_measuredSizeChanged) {
        return;
    }
    // Lowered before RESIZE goes out, so a listener that marks the size as changed again is not
    // overruled.
    m_measuredSizeChanged = false;
    // Starting from 0 keeps the origin inside the extent. Children at x -10 with width 50 and at x
    // 30 with width 100 give a left of -10 and a right of 130.
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    for (const auto& child : children()) {
        left = std::min(left, child->x());
        top = std::min(top, child->y());
        right = std::max(right, child->x() + child->width());
        bottom = std::max(bottom, child->y() + child->height());
    }
    // The running value must be the first argument: std::max returns it when the other one is NaN,
    // so an unset width leaves the children's extent as it is.
    right = std::max(right, m_width);
    bottom = std::max(bottom, m_height);
    m_measuredSize = platform::display::Rectangle(left, top, right, bottom);
    dispatchEvent(make<Event>(Event::RESIZE));
}

void UIComponent::drawBackground()
{
    const auto& style = *m_style;
    double color = style.backgroundColor();
    double alpha = style.backgroundAlpha();
    // An unset colour becomes "no fill" rather than some colour, and an unset alpha becomes fully
    // opaque.
    paintBackground(style,
                    {.color = std::isnan(color) ? std::nullopt : std::optional<std::uint32_t>(Value(color).toUint()),
                     .alpha = std::isnan(alpha) ? 1 : alpha,
                     .alphas = style.backgroundAlphas()},
                    m_width, m_height);
}

void UIComponent::paintBackground(const styles::BackgroundStyle& style, const BackgroundFill& fill, double width,
                                  double height)
{
    auto& canvas = graphics();
    // Clearing comes before the border test, so switching away from a solid border also removes
    // what was drawn earlier.
    canvas.clear();
    if (style.borderStyle() != types::BorderStyle::SOLID) {
        return;
    }
    auto orDefault = [](double value, double fallback) { return std::isnan(value) ? fallback : value; };
    double thickness = orDefault(style.borderThickness(), 1);

    // The thickness doubles as the line's opacity up to 1: 0 gives an invisible line, 0.5 half
    // opacity, 2 a full one.
    canvas.lineStyle(thickness, 0, std::clamp(thickness, 0.0, 1.0), true);
    if (const auto& colors = style.backgroundColors()) {
        std::size_t count = colors->size();
        std::vector<std::uint32_t> stops;
        std::vector<double> alphas;
        std::vector<double> ratios;
        for (std::size_t i = 0; i < count; ++i) {
            stops.push_back((*colors)[i].toUint());
            // A list of alphas takes precedence over the single alpha, and colours beyond its end
            // are opaque: one alpha of 0 for three colours gives 0, 1, 1.
            alphas.push_back(fill.alphas ? (i < fill.alphas->size() ? (*fill.alphas)[i].toNumber() : 1.0) : fill.alpha);
            // A single colour stands at ratio 0.
            ratios.push_back(count > 1 ? static_cast<double>(i) * 255.0 / static_cast<double>(count - 1) : 0.0);
        }
        platform::display::Matrix box;
        // The quarter turn makes the colours run from top to bottom instead of left to right.
        box.createGradientBox(width, height, std::numbers::pi / 2);
        canvas.beginGradientFill("linear", stops, alphas, ratios, box);
    } else if (fill.color) {
        canvas.beginFill(*fill.color, fill.alpha);
    }
    // A stroke is centred on its path, so the box is inset by half the thickness. At width 100 and
    // thickness 2 the path runs from 1 to 99 and the stroke fills 0 to 100.
    canvas.drawRoundRectComplex(thickness / 2, thickness / 2, width - thickness, height - thickness,
                                orDefault(style.cornerRadiusLeftTop(), 0), orDefault(style.cornerRadiusRightTop(), 0),
                                orDefault(style.cornerRadiusLeftBottom(), 0),
                                orDefault(style.cornerRadiusRightBottom(), 0));
    canvas.endFill();
}

std::shared_ptr<DisplayObject> UIComponent::removeChild(const std::shared_ptr<DisplayObject>& child)
{
    auto removed = Sprite::removeChild(child);
    m_measuredSizeChanged = true;
    invalidateProperties();
    invalidateSize();
    invalidateDisplayList();
    return removed;
}

void UIComponent::removeAllChildren()
{
    // Walks the copied list, since removal shifts the indexes of the live one. Each child goes
    // through the virtual removeChild(), so a subclass's override applies here too.
    for (const auto& child : children()) {
        removeChild(child);
    }
}

void UIComponent::setStyle(const std::string& name, const Value& value)
{
    m_style->setStyle(name, value);
    styleChanged(name);
}

void UIComponent::styleChanged(const std::string& name)
{
    invalidateProperties();
    invalidateSize();
    invalidateDisplayList();
    // The parent is marked only for style names that StyleManager lists as affecting its size;
    // other styles stay a matter of this component.
    if (StyleManager::isParentSizeInvalidatingStyle(name)) {
        invalidateParentSizeAndDisplayList();
    }
}

bool UIComponent::dispatchEvent(const std::shared_ptr<Event>& event)
{
    // A bubbling event passes even without a listener here, because one further up may want it. A
    // null event skips the filter and is left to Sprite.
    if (event && (!m_enabled || (!event->bubbles() && !hasEventListener(event->type())))) {
        return false;
    }
    return Sprite::dispatchEvent(event);
}

bool UIComponent::dispatchUnfiltered(const std::shared_ptr<Event>& event)
{
    // The qualified call avoids the virtual dispatchEvent() and with it the test for enabled and
    // for listeners.
    return Sprite::dispatchEvent(event);
}

std::string UIComponent::toString() const
{
    return "[object " + className() + "]";
}

void UIComponent::setAsApplication(const std::string& scaleMode, const std::string& align)
{
    // paintBackground() fills nothing without a solid border, so the border is solid with
    // thickness 0: the background is drawn and the line stays invisible.
    m_style->borderStyle(types::BorderStyle::SOLID);
    m_style->borderThickness(0);
    m_style->backgroundAlphas(std::make_shared<platform::core::ValueList>(platform::core::ValueList{0, 1}));
    // onMade() passes references into m_appSetData itself. The temporary copies both strings
    // before the assignment replaces them.
    m_appSetData = AppSetData{scaleMode, align};
    if (!selfComponent()) {
        return;  // called from a constructor: onMade finishes the set-up
    }
    if (stage()) {
        configureApplication();
    } else {
        addEventListener(Event::ADDED_TO_STAGE, Function::of(this, &UIComponent::applicationAddedToStage), false, 0,
                         true);
    }
}

void UIComponent::applicationAddedToStage(const std::shared_ptr<Event>&)
{
    // Configures once: a later return to the stage does not set it up again through this listener.
    removeEventListener(Event::ADDED_TO_STAGE, Function::of(this, &UIComponent::applicationAddedToStage));
    configureApplication();
}

void UIComponent::configureApplication()
{
    auto currentStage = stage();
    if (!currentStage || !m_appSetData) {
        return;
    }
    // An axis that has a percentage is raised to the full 100, for example from 50; an axis
    // without one keeps its size.
    if (!std::isnan(m_percentWidth)) {
        percentWidth(100);
    }
    if (!std::isnan(m_percentHeight)) {
        percentHeight(100);
    }
    runtime::managers::StageManager::setStage(currentStage);
    currentStage->scaleMode(m_appSetData->scaleMode);
    currentStage->align(m_appSetData->align);
    // A RESIZE on the stage makes resizeHandler() apply the percentages when the stage is the
    // parent, without waiting for the window to change size.
    runtime::managers::ValidateManager::registFrame(Function::of(this, &UIComponent::sendStageResize));
    stageInitialized();
}

void UIComponent::sendStageResize()
{
    // The stage is looked up again because the component may have left it between registration and
    // this call.
    if (auto currentStage = stage()) {
        currentStage->dispatchEvent(make<Event>(Event::RESIZE));
    }
}

}  // namespace components
