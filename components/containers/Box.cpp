/*
 * Lays the children out during updateDisplayList, along the axis named by the layout style. Both
 * align methods keep the same order: share the free space among percentage children, let the
 * layout group place the stack, shift it by the alignment, fit the box to its content, then size
 * and place the children across the stack. Later steps read positions and sizes set by earlier
 * ones, so the order matters. With a layout kind other than the two tested, no child is moved
 * here.
 */
#include "components/containers/Box.h"

#include "components/layout/LayoutGroup.h"
#include "components/styles/properties/LayoutStyle.h"
#include "runtime/types/Align.h"
#include "runtime/types/Layout.h"

#include <algorithm>
#include <cmath>

namespace components::containers {

using platform::core::make;
using platform::core::Value;
using platform::display::DisplayObject;
using runtime::types::Align;
using runtime::types::Layout;

namespace {

// Gives null for a display object that is not a UIComponent; such a member has no percentage size
// and counts with its actual one.
std::shared_ptr<UIComponent> asComponent(const std::shared_ptr<DisplayObject>& member)
{
    return std::dynamic_pointer_cast<UIComponent>(member);
}

// The share of free space that a percentage takes among percentages summing to `sum`. A sum of 0 gives 0, so a
// set of 0 % members never turns into NaN sizes.
double shareOf(double percent, double sum)
{
    if (!(sum > 0)) {
        return 0;
    }
    double share = percent / sum;
    // Percentages of 30 and 60 take a third and two thirds, filling the free space between them. A
    // share of 1 means one member holds the whole sum, and then its percentage is taken literally:
    // a lone 50 gets half of the space, not all of it.
    return share == 1 ? percent / 100 : share;
}

}  // namespace

Box::Box() : Box(styleProp()) {}

// The base is initialised before the member, so it gets its copy of the pointer before the move
// empties the parameter; both then hold the same style object.
Box::Box(std::shared_ptr<styles::LayoutStyle> style) : SkinnableComponent(style), m_layoutStyle(std::move(style)) {}

// Until this has run m_layoutGroup is null, and both align methods use it without a check, so an
// override must call this one before any layout.
void Box::onMade()
{
    SkinnableComponent::onMade();
    auto members = std::make_shared<layout::LayoutGroup::Members>(children());
    m_layoutGroup = make<layout::LayoutGroup>(m_layoutStyle, members, self<Box>(), false);
}

std::shared_ptr<styles::LayoutStyle> Box::styleProp()
{
    return make<styles::LayoutStyle>();
}

void Box::setPadding(double left, double right, double top, double bottom)
{
    setStyle("paddingLeft", Value(left));
    setStyle("paddingRight", Value(right));
    setStyle("paddingTop", Value(top));
    setStyle("paddingBottom", Value(bottom));
}

void Box::updateDisplayList(double width, double height)
{
    SkinnableComponent::updateDisplayList(width, height);
    const auto& kind = m_layoutStyle->layout();
    if (kind == Layout::VERTICAL) {
        executeVerticalAlign(width, height);
    } else if (kind == Layout::HORIZONTAL) {
        executeHorizontalAlign(width, height);
    }
    markMeasuredSizeChanged();
}

// The width argument is unused, because the cross axis is settled from the box's own width after
// it has been fitted.
void Box::executeVerticalAlign(double, double height)
{
    const auto& style = *m_layoutStyle;
    auto members = std::make_shared<layout::LayoutGroup::Members>(children());
    double gap = style.verticalGap();
    double fixed = 0;
    double percentSum = 0;
    for (const auto& member : *members) {
        auto component = asComponent(member);
        if (component && !std::isnan(component->percentHeight())) {
            percentSum += component->percentHeight();
        } else {
            fixed += member->height();
        }
    }
    double count = static_cast<double>(members->size());
    // Height 200, paddings of 10 and 10, one fixed child of 50, two percentage children and a gap
    // of 5 leave 200 - 20 - 50 - 2 * 5 = 120 to share. Without children the gap term turns
    // negative, but the result is then not used.
    double free = height - style.paddingTop() - style.paddingBottom() - fixed - (count - 1) * gap;
    for (const auto& member : *members) {
        auto component = asComponent(member);
        if (!component || std::isnan(component->percentHeight())) {
            continue;
        }
        // When the fixed children already overfill the box, percentage children fall back to the
        // minimum height rather than a negative one.
        component->setHeight(free < 0 ? DEFAULT_MEASURED_MIN_HEIGHT
                                      : free * shareOf(component->percentHeight(), percentSum));
    }

    m_layoutGroup->updateLayout(m_layoutStyle, members);
    // The steps below call back() on the members, which is undefined for an empty list.
    if (members->empty()) {
        return;
    }

    // Evaluated anew at each call, because the shift below moves the last child before the height
    // fit asks again.
    auto bottomOfLast = [&] { return members->back()->y() + members->back()->height(); };
    double slack = this->height() - style.paddingBottom() - bottomOfLast();
    // Height 200 with a bottom padding of 10 and a stack ending at 150 leaves 40: middle moves
    // each child by 20, bottom by 40. A stack that overflows stays where it is.
    if (slack > 0) {
        double shift = style.verticalAlign() == Align::VERTICAL_MIDDLE   ? slack / 2
                       : style.verticalAlign() == Align::VERTICAL_BOTTOM ? slack
                                                                         : 0;
        for (const auto& member : *members) {
            member->y(member->y() + shift);
        }
    }
    // Percentage widths are applied further down, so those children count here with the width they
    // have now.
    if (!isWidthFixed()) {
        double widest = 0;
        for (const auto& member : *members) {
            widest = std::max(widest, member->width());
        }
        setWidth(style.paddingLeft() + style.paddingRight() + widest);
    }
    if (!isHeightFixed()) {
        // The stack starts at the top padding, so the last child's bottom edge includes it and
        // only the bottom padding is added.
        setHeight(style.paddingBottom() + bottomOfLast());
    }
    double inner = this->width() - style.paddingLeft() - style.paddingRight();
    for (const auto& member : *members) {
        auto component = asComponent(member);
        if (component && !std::isnan(component->percentWidth())) {
            // Across the stack a percentage is independent of the siblings: 50 of an inner width
            // of 180 gives 90. It has to be set before the placement below, which reads the
            // child's width.
            component->setWidth(inner * component->percentWidth() / 100);
        }
        double x = m_layoutGroup->setXPosition(member->width(), inner);
        // NaN means no position was given, and the child keeps its x.
        if (!std::isnan(x)) {
            member->x(x + style.paddingLeft());
        }
    }
}

// The same steps as executeVerticalAlign with the axes swapped; here the height argument is
// unused.
void Box::executeHorizontalAlign(double width, double)
{
    const auto& style = *m_layoutStyle;
    auto members = std::make_shared<layout::LayoutGroup::Members>(children());
    double gap = style.horizontalGap();
    double fixed = 0;
    double percentSum = 0;
    for (const auto& member : *members) {
        auto component = asComponent(member);
        if (component && !std::isnan(component->percentWidth())) {
            percentSum += component->percentWidth();
        } else {
            fixed += member->width();
        }
    }
    double count = static_cast<double>(members->size());
    // Width 300, paddings of 5 and 5, one fixed child of 90, two percentage children and a gap of
    // 10 leave 180; percentages of 25 and 75 then get 45 and 135.
    double free = width - style.paddingLeft() - style.paddingRight() - fixed - (count - 1) * gap;
    for (const auto& member : *members) {
        auto component = asComponent(member);
        if (!component || std::isnan(component->percentWidth())) {
            continue;
        }
        component->setWidth(free < 0 ? DEFAULT_MEASURED_MIN_WIDTH
                                     : free * shareOf(component->percentWidth(), percentSum));
    }

    m_layoutGroup->updateLayout(m_layoutStyle, members);
    if (members->empty()) {
        return;
    }

    auto rightOfLast = [&] { return members->back()->x() + members->back()->width(); };
    double slack = this->width() - style.paddingRight() - rightOfLast();
    if (slack > 0) {
        double shift = style.horizontalAlign() == Align::HORIZONTAL_CENTER  ? slack / 2
                       : style.horizontalAlign() == Align::HORIZONTAL_RIGHT ? slack
                                                                            : 0;
        for (const auto& member : *members) {
            member->x(member->x() + shift);
        }
    }
    if (!isWidthFixed()) {
        setWidth(style.paddingRight() + rightOfLast());
    }
    if (!isHeightFixed()) {
        double tallest = 0;
        for (const auto& member : *members) {
            tallest = std::max(tallest, member->height());
        }
        setHeight(style.paddingTop() + style.paddingBottom() + tallest);
    }
    // Read after the height fit above, so that percentage heights follow the fitted box.
    double inner = this->height() - style.paddingBottom() - style.paddingTop();
    for (const auto& member : *members) {
        auto component = asComponent(member);
        if (component && !std::isnan(component->percentHeight())) {
            component->setHeight(inner * component->percentHeight() / 100);
        }
        double y = m_layoutGroup->setYPosition(member->height(), inner);
        if (!std::isnan(y)) {
            member->y(y + style.paddingTop());
        }
    }
}

}  // namespace components::containers
