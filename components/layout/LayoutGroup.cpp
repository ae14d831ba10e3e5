/*
 * Positions a shared list of display objects inside a target container, driven by a style set that
 * holds the gaps, paddings, alignments and layout word. A property setter, a new list or the
 * removal of one member leads to updateDisplayList, which measures the largest member, picks the
 * layout and places the members. The tile list layout then goes back over a finished row to align
 * it. Each of the four layouts closes with endHandler, so listeners find the members already
 * placed.
 */
#include "components/layout/LayoutGroup.h"

#include "components/events/ViewEvent.h"
#include "components/layout/StyleProperties.h"
#include "platform/core/Error.h"
#include "platform/events/Event.h"
#include "runtime/types/Align.h"
#include "runtime/types/Layout.h"

#include <algorithm>
#include <cmath>

namespace components::layout {

using platform::core::make;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using platform::display::Rectangle;
using runtime::types::Align;
using runtime::types::Layout;

namespace {

// A position that the alignment word does not give (NaN) leaves the member where it is.
void placeX(DisplayObject& member, double x)
{
    if (!std::isnan(x)) {
        member.x(x);
    }
}

void placeY(DisplayObject& member, double y)
{
    if (!std::isnan(y)) {
        member.y(y);
    }
}

}  // namespace

// Nothing is added or placed here. That waits for onMade, since a group that is its own target
// needs an owning shared pointer to itself, which does not exist until the constructor has
// finished.
LayoutGroup::LayoutGroup(std::shared_ptr<ILayout> styles, std::shared_ptr<Members> members,
                         const std::shared_ptr<DisplayObjectContainer>& target, bool addMembers, bool useRect)
    : m_styles(styles ? std::move(styles) : make<StyleProperties>()),
      m_members(members ? std::move(members) : std::make_shared<Members>()),
      m_target(target),
      m_targetIsSelf(!target),
      m_addMembers(addMembers),
      m_useRect(useRect)
{
}

void LayoutGroup::onMade()
{
    DisplayObjectContainer::onMade();
    if (m_addMembers) {
        addMembersToTarget();
        updateDisplayList();
    } else if (!m_members->empty()) {
        updateDisplayList();
    }
}

std::shared_ptr<LayoutGroup> LayoutGroup::setLayout(std::shared_ptr<ILayout> styles, std::shared_ptr<Members> members,
                                                    const std::shared_ptr<DisplayObjectContainer>& target,
                                                    bool addMembers, bool useRect)
{
    return make<LayoutGroup>(std::move(styles), std::move(members), target, addMembers, useRect);
}

// m_targetIsSelf separates a group made without a target from one whose target has since been
// destroyed: the first yields the group itself, the second null. Callers must handle the null.
std::shared_ptr<DisplayObjectContainer> LayoutGroup::target() const
{
    if (m_targetIsSelf) {
        return std::const_pointer_cast<LayoutGroup>(self<LayoutGroup>());
    }
    return m_target.lock();
}

void LayoutGroup::addMembersToTarget()
{
    auto container = target();
    if (!container) {
        return;
    }
    // A copy: adding a member may run code that changes the list.
    auto members = *m_members;
    for (const auto& member : members) {
        if (member && member->parent() != container) {
            container->addChild(member);
        }
    }
}

LayoutGroup::Members LayoutGroup::children() const
{
    return *m_members;
}

// The old list is emptied in place, so a caller that shares it sees it empty afterwards. The new
// list must be a different object: the current one would be cleared before it is taken.
void LayoutGroup::children(std::shared_ptr<Members> value)
{
    removeAllChildren();
    m_members = value ? std::move(value) : std::make_shared<Members>();
    addMembersToTarget();
    updateDisplayList();
    updateDisplayList();
}

// Like the setters below, this lays out even when the style set refuses the value or already holds
// it. Writing straight to the style set skips that step, and the members wait for the next
// updateDisplayList.
void LayoutGroup::columnCount(std::uint32_t value)
{
    m_styles->columnCount(value);
    updateDisplayList();
}

void LayoutGroup::horizontalAlign(const std::string& value)
{
    m_styles->horizontalAlign(value);
    updateDisplayList();
}

void LayoutGroup::horizontalGap(double value)
{
    m_styles->horizontalGap(value);
    updateDisplayList();
}

void LayoutGroup::layout(const std::string& value)
{
    m_styles->layout(value);
    updateDisplayList();
}

void LayoutGroup::paddingBottom(double value)
{
    m_styles->paddingBottom(value);
    updateDisplayList();
}

void LayoutGroup::paddingLeft(double value)
{
    m_styles->paddingLeft(value);
    updateDisplayList();
}

void LayoutGroup::paddingRight(double value)
{
    m_styles->paddingRight(value);
    updateDisplayList();
}

void LayoutGroup::paddingTop(double value)
{
    m_styles->paddingTop(value);
    updateDisplayList();
}

void LayoutGroup::verticalAlign(const std::string& value)
{
    m_styles->verticalAlign(value);
    updateDisplayList();
}

void LayoutGroup::verticalGap(double value)
{
    m_styles->verticalGap(value);
    updateDisplayList();
}

void LayoutGroup::removeAllChildren()
{
    auto container = target();
    while (!m_members->empty()) {
        auto member = m_members->back();
        m_members->pop_back();
        if (container) {
            container->removeChild(member);
        }
    }
}

void LayoutGroup::removeAllChildrenInContainer()
{
    auto container = target();
    if (!container) {
        return;
    }
    int count = container->numChildren();
    for (int i = 0; i < count; ++i) {
        try {
            // The index stays 0 because the remaining children move down after a removal; counting
            // up would skip every second one. m_members is not changed.
            container->removeChildAt(0);
        } catch (const platform::core::Error&) {
            // A child that cannot be removed stays; the rest still go.
        }
    }
}

void LayoutGroup::removeInContainer(const std::shared_ptr<DisplayObject>& child)
{
    if (auto container = target()) {
        container->removeChild(child);
    }
    auto found = std::find(m_members->begin(), m_members->end(), child);
    if (found != m_members->end()) {
        m_members->erase(found);
    }
    updateDisplayList();
}

// The index counts positions in the member list, not children of the container. With 3 members, 0
// to 2 are accepted; anything else throws before the list or the container changes.
void LayoutGroup::removeInContainerAt(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_members->size()) {
        throw platform::core::RangeError("LayoutGroup.removeInContainerAt: index " + std::to_string(index) +
                                         " is outside the " + std::to_string(m_members->size()) + " members");
    }
    auto member = (*m_members)[static_cast<std::size_t>(index)];
    m_members->erase(m_members->begin() + index);
    if (auto container = target()) {
        container->removeChild(member);
    }
    updateDisplayList();
}

// A NaN containerWidth means the target's present width, or 0 when the target is gone. A member
// 100 wide in 300 gets 100 for centre and 200 for right; padding counts in the left case alone.
// setYPosition follows the same rule with heights.
double LayoutGroup::setXPosition(double width, double containerWidth) const
{
    if (std::isnan(containerWidth)) {
        auto container = target();
        containerWidth = container ? container->width() : 0;
    }
    const auto& align = m_styles->horizontalAlign();
    if (align == Align::HORIZONTAL_LEFT) {
        return m_styles->paddingLeft();
    }
    if (align == Align::HORIZONTAL_CENTER) {
        return (containerWidth - width) / 2;
    }
    if (align == Align::HORIZONTAL_RIGHT) {
        return containerWidth - width;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

double LayoutGroup::setYPosition(double height, double containerHeight) const
{
    if (std::isnan(containerHeight)) {
        auto container = target();
        containerHeight = container ? container->height() : 0;
    }
    const auto& align = m_styles->verticalAlign();
    if (align == Align::VERTICAL_TOP) {
        return m_styles->paddingTop();
    }
    if (align == Align::VERTICAL_MIDDLE) {
        return (containerHeight - height) / 2;
    }
    if (align == Align::VERTICAL_BOTTOM) {
        return containerHeight - height;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

void LayoutGroup::updateDisplayList(const std::string& position)
{
    if (m_useRect) {
        m_rects.clear();
    }
    // Measured before the layout is chosen, because setTileLayout takes its cell size from these
    // two.
    m_largestWidth = 0;
    m_largestHeight = 0;
    for (const auto& member : *m_members) {
        m_largestWidth = std::max(m_largestWidth, member->width());
        m_largestHeight = std::max(m_largestHeight, member->height());
    }
    // A word that matches none of the four places nothing and sends no event. The position
    // argument does not reach the two tile layouts.
    const auto& kind = m_styles->layout();
    if (kind == Layout::HORIZONTAL) {
        setHorizontalLayout(position);
    } else if (kind == Layout::VERTICAL) {
        setVerticalLayout(position);
    } else if (kind == Layout::TILE) {
        setTileLayout();
    } else if (kind == Layout::TILE_LIST) {
        setTileListLayout();
    }
}

// Null keeps the current style set or list. Unlike children(), a new list is just swapped in: old
// members stay in the target and new ones are not added to it.
void LayoutGroup::updateLayout(std::shared_ptr<ILayout> styles, std::shared_ptr<Members> members)
{
    if (styles) {
        m_styles = std::move(styles);
    }
    if (members) {
        m_members = std::move(members);
    }
    updateDisplayList();
}

// Called in list order after a member is placed, so entry i of m_rects belongs to member i.
// setTileListAlign relies on that match.
void LayoutGroup::record(const DisplayObject& member)
{
    if (m_useRect) {
        m_rects.emplace_back(member.x(), member.y(), member.width(), member.height());
    }
}

// With paddingLeft 10, gap 5 and widths 30 and 20, the members get x 10 and 45. A pass limited to
// "y" leaves x and the cursor alone.
void LayoutGroup::setHorizontalLayout(const std::string& position)
{
    bool both = position.empty();
    if (both || position == "x" || position == "y") {
        double cursor = m_styles->paddingLeft();
        for (const auto& member : *m_members) {
            if (both || position == "x") {
                member->x(cursor);
                cursor = cursor + member->width() + m_styles->horizontalGap();
            }
            if (both || position == "y") {
                placeY(*member, setYPosition(member->height()));
            }
            record(*member);
        }
    }
    endHandler();
}

void LayoutGroup::setVerticalLayout(const std::string& position)
{
    bool both = position.empty();
    if (both || position == "x" || position == "y") {
        double cursor = m_styles->paddingTop();
        for (const auto& member : *m_members) {
            if (both || position == "y") {
                member->y(cursor);
                cursor = cursor + member->height() + m_styles->verticalGap();
            }
            if (both || position == "x") {
                placeX(*member, setXPosition(member->width()));
            }
            record(*member);
        }
    }
    endHandler();
}

// Cells are as large as the widest and the tallest member. With largest width 50, horizontal gap
// 5, paddingLeft 0 and 3 columns, corners fall at x 0, 55 and 110. After the third member (i = 2,
// 3 % 3 = 0) the corner returns to the left, one cell further down.
void LayoutGroup::setTileLayout()
{
    double cornerX = m_styles->paddingLeft();
    double cornerY = m_styles->paddingTop();
    std::uint32_t columns = m_styles->columnCount();
    for (std::size_t i = 0; i < m_members->size(); ++i) {
        auto& member = *(*m_members)[i];
        member.x(cornerX);
        member.y(cornerY);
        // A column count of 0 never wraps.
        if (columns > 0 && (i + 1) % columns == 0) {
            cornerX = m_styles->paddingLeft();
            cornerY = cornerY + m_largestHeight + m_styles->verticalGap();
        } else {
            cornerX = cornerX + m_largestWidth + m_styles->horizontalGap();
        }
        // The corner already belongs to the next cell, so the shift is added to the member's own
        // position. A NaN shift makes the sum NaN, which leaves the member at its corner.
        double shiftX = setXPosition(member.width());
        double shiftY = setYPosition(member.height());
        placeX(member, member.x() + shiftX);
        placeY(member, member.y() + shiftY);
        record(member);
    }
    endHandler();
}

void LayoutGroup::setTileListLayout()
{
    auto container = target();
    double x = m_styles->paddingLeft();
    double y = m_styles->paddingTop();
    std::size_t rowStart = 0;
    const auto& members = *m_members;
    for (std::size_t i = 0; i < members.size(); ++i) {
        auto& member = *members[i];
        member.x(x);
        member.y(y);
        record(member);
        x += member.width() + m_styles->horizontalGap();
        double width = container ? container->width() : 0;
        // Looks ahead to the next member, testing the bound first so that nothing past the end is
        // read. In a width of 100 with gap 5 and no padding, members 40 wide get x 0 and 45; the
        // third would reach 130 and wraps. An exact fit stays in the row.
        if (i + 1 < members.size() && x + members[i + 1]->width() > width) {
            x = m_styles->paddingLeft();
            // The row advances by its last member's height, not its tallest.
            y += member.height() + m_styles->verticalGap();
            setTileListAlign(rowStart, i);
            rowStart = i + 1;
        }
    }
    // No wrap closes the last row, so it is aligned here. The check keeps size() - 1 from
    // underflowing on an empty list.
    if (!members.empty()) {
        setTileListAlign(rowStart, members.size() - 1);
    }
    endHandler();
}

void LayoutGroup::setTileListAlign(std::size_t first, std::size_t last)
{
    auto container = target();
    double available = container ? container->width() : 0;
    const auto& members = *m_members;
    double rowWidth = 0;
    for (std::size_t i = first; i <= last; ++i) {
        rowWidth += members[i]->width();
    }
    // A group that does not own its members moves the recorded rectangles instead of the members.
    bool moveRects = !m_addMembers;
    // Without the rectangle flag m_rects is empty, so the row keeps the x values it was given.
    if (moveRects && m_rects.size() <= last) {
        return;
    }
    auto xOf = [&](std::size_t i) { return moveRects ? m_rects[i].x : members[i]->x(); };
    auto setX = [&](std::size_t i, double value) {
        if (moveRects) {
            m_rects[i].x = value;
        } else {
            members[i]->x(value);
        }
    };
    const auto& align = m_styles->horizontalAlign();
    if (align == Align::HORIZONTAL_CENTER || align == Align::HORIZONTAL_RIGHT) {
        double shift = align == Align::HORIZONTAL_CENTER ? (available - rowWidth) / 2 : available - rowWidth;
        for (std::size_t i = first; i <= last; ++i) {
            setX(i, xOf(i) + shift);
        }
    } else if (align == Align::HORIZONTAL_BOTH) {
        // Leftover width is shared between neighbours: three members 40 wide in 200 leave 80, so
        // space is 40 and x becomes 0, 80 and 160. A row of one gets space 0, which avoids
        // dividing by zero.
        double space = last > first ? (available - rowWidth) / static_cast<double>(last - first) : 0;
        double x = 0;
        for (std::size_t i = first; i <= last; ++i) {
            setX(i, x);
            x += members[i]->width() + space;
        }
    }
}

void LayoutGroup::endHandler()
{
    if (auto container = target(); container && container->hasEventListener(events::ViewEvent::UPDATED)) {
        container->dispatchEvent(make<events::ViewEvent>(events::ViewEvent::UPDATED));
    }
    dispatchEvent(make<platform::events::Event>(platform::events::Event::COMPLETE));
}

// A non-bubbling event without a listener here is dropped and reported as false. A bubbling one
// goes on, because an ancestor may be listening.
bool LayoutGroup::dispatchEvent(const std::shared_ptr<platform::events::Event>& event)
{
    if (event && !event->bubbles() && !hasEventListener(event->type())) {
        return false;
    }
    return DisplayObjectContainer::dispatchEvent(event);
}

}  // namespace components::layout
