/*
 * Keeps an ordered child list and both sides of the parent link in step, and sends the notices
 * when objects join or leave. An addition is checked first, then either reorders an own child or
 * takes the child from its previous parent, inserts it and notifies. Removals go through
 * removeChild, which notifies while the child is still linked and detaches it afterwards.
 * Listeners run in the middle of both paths and may change the tree, so positions and stage
 * membership are looked up again after a dispatch, and walks go over copies.
 */
#include "platform/display/DisplayObjectContainer.h"

#include "platform/core/Error.h"
#include "platform/display/Stage.h"

#include <algorithm>

namespace platform::display {

namespace {

const char* const NullChild = "Error #2007: Parameter child must be non-null.";
const char* const NotAChild = "Error #2025: The supplied DisplayObject must be a child of the caller.";
const char* const OutOfBounds = "Error #2006: The supplied index is out of bounds.";

// The object first, then everything below it, bottom child first. The shared pointers in `into`
// keep the objects alive while listeners change the tree.
void collectSubtree(const std::shared_ptr<DisplayObject>& object, std::vector<std::shared_ptr<DisplayObject>>& into)
{
    into.push_back(object);
    if (object->isContainer()) {
        for (const auto& child : static_cast<DisplayObjectContainer&>(*object).childList()) {
            collectSubtree(child, into);
        }
    }
}

}  // namespace

DisplayObjectContainer::DisplayObjectContainer() : InteractiveObject(DisplayKind::Container) {}

DisplayObjectContainer::~DisplayObjectContainer()
{
    // A child held elsewhere outlives its container. Its weak parent would expire by itself, but
    // the raw address would go on pointing at the destroyed container. No notices are sent here.
    for (const auto& child : m_children) {
        child->m_parent.reset();
        child->m_parentAddress = nullptr;
    }
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChild(const std::shared_ptr<DisplayObject>& child)
{
    if (!child) {
        throw core::TypeError(NullChild, 2007);
    }
    int size = numChildren();
    // Moving an own child does not lengthen the list, so its top index is size - 1: with three
    // children it goes to 2, while a newcomer goes to 3.
    return addChildAt(child, child->m_parentAddress == this ? size - 1 : size);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChildAt(const std::shared_ptr<DisplayObject>& child,
                                                                  int index)
{
    checkCanAdopt(child);
    if (child->m_parentAddress == this) {
        // An own child is only reordered: it never leaves the tree, so no notices are sent.
        setChildIndex(child, index);
        return child;
    }
    // One more than the present size, so that index == numChildren() appends. Checked before the
    // previous parent gives the child up, so a bad index changes nothing.
    checkedIndex(index, numChildren() + 1);
    if (auto previous = child->parent()) {
        previous->removeChild(child);
    }
    // A listener of the removal may have changed this list: keep the index in range.
    insert(child, std::min(index, numChildren()));
    notifyAdded(child);
    return child;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(const std::shared_ptr<DisplayObject>& child)
{
    if (!child) {
        throw core::TypeError(NullChild, 2007);
    }
    if (child->m_parentAddress != this) {
        throw core::ArgumentError(NotAChild, 2025);
    }
    // Must come before detach: the notices need the parent link, without which stage() would no
    // longer find the stage.
    notifyRemoved(child);
    // A listener of the notices may already have moved the child elsewhere.
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it != m_children.end()) {
        detach(static_cast<int>(it - m_children.begin()));
    }
    return child;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index)
{
    checkedIndex(index, numChildren());
    return removeChild(m_children[index]);
}

void DisplayObjectContainer::removeChildren(int beginIndex, int endIndex)
{
    int size = numChildren();
    if (endIndex == std::numeric_limits<int>::max()) {
        endIndex = size - 1;
    }
    // With the defaults an empty container gets endIndex -1 here, which is no error. Any other
    // range on an empty container throws below.
    if (size == 0 && beginIndex == 0 && endIndex < 0) {
        return;
    }
    if (beginIndex < 0 || endIndex < 0 || beginIndex > endIndex || endIndex >= size) {
        throw core::RangeError(OutOfBounds, 2006);
    }
    // Listeners of the notices run between removals: remove the chosen children, not whatever sits at the
    // indices by then.
    std::vector<std::shared_ptr<DisplayObject>> chosen(m_children.begin() + beginIndex,
                                                       m_children.begin() + endIndex + 1);
    // With five children, removeChildren(1, 3) has chosen 1, 2 and 3, leaving 0 and 4. A chosen
    // child that a listener has already taken away is passed over, since removeChild would throw
    // for it.
    for (const auto& child : chosen) {
        if (child->m_parentAddress == this) {
            removeChild(child);
        }
    }
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildAt(int index) const
{
    checkedIndex(index, numChildren());
    return m_children[index];
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(const std::string& name) const
{
    for (const auto& child : m_children) {
        if (child->name() == name) {
            return child;
        }
    }
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const std::shared_ptr<DisplayObject>& child) const
{
    if (!child) {
        throw core::TypeError(NullChild, 2007);
    }
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) {
        throw core::ArgumentError(NotAChild, 2025);
    }
    return static_cast<int>(it - m_children.begin());
}

void DisplayObjectContainer::setChildIndex(const std::shared_ptr<DisplayObject>& child, int index)
{
    int current = getChildIndex(child);
    checkedIndex(index, numChildren());
    if (current == index) {
        return;
    }
    // The index is the final position, counted after the erase: moving A to 2 in A B C D gives B C
    // D, then B C A D.
    m_children.erase(m_children.begin() + current);
    m_children.insert(m_children.begin() + index, child);
    lookChanged();
}

void DisplayObjectContainer::swapChildren(const std::shared_ptr<DisplayObject>& child1,
                                          const std::shared_ptr<DisplayObject>& child2)
{
    swapChildrenAt(getChildIndex(child1), getChildIndex(child2));
}

void DisplayObjectContainer::swapChildrenAt(int index1, int index2)
{
    checkedIndex(index1, numChildren());
    checkedIndex(index2, numChildren());
    if (index1 != index2) {
        std::swap(m_children[index1], m_children[index2]);
        lookChanged();
    }
}

bool DisplayObjectContainer::contains(const std::shared_ptr<DisplayObject>& child) const
{
    // Climbs from the object instead of searching the subtree, so the cost is the object's depth.
    // Null never enters the loop and gives false.
    for (const DisplayObject* object = child.get(); object != nullptr; object = object->m_parentAddress) {
        if (object == this) {
            return true;
        }
    }
    return false;
}

void DisplayObjectContainer::checkCanAdopt(const std::shared_ptr<DisplayObject>& child) const
{
    if (!child) {
        throw core::TypeError(NullChild, 2007);
    }
    if (child.get() == this) {
        throw core::ArgumentError("Error #2024: An object cannot be added as a child of itself.", 2024);
    }
    bool isAncestor = false;
    // Adopting an ancestor would close the parent chain into a ring, and upward walks such as
    // contains would not end.
    for (const DisplayObject* up = m_parentAddress; up != nullptr; up = up->m_parentAddress) {
        isAncestor = isAncestor || up == child.get();
    }
    if (isAncestor) {
        throw core::ArgumentError(
            "Error #2150: An object cannot be added as a child to one of it's children (or children's children, etc.).",
            2150);
    }
    if (dynamic_cast<const Stage*>(child.get()) != nullptr) {
        throw core::IllegalOperationError("The stage cannot be added as a child of " + toString() + ".");
    }
}

// The size is one past the last index allowed: numChildren() to address a child, one more for an
// insertion.
int DisplayObjectContainer::checkedIndex(int index, int size) const
{
    if (index < 0 || index >= size) {
        throw core::RangeError(OutOfBounds, 2006);
    }
    return index;
}

void DisplayObjectContainer::insert(const std::shared_ptr<DisplayObject>& child, int index)
{
    m_children.insert(m_children.begin() + index, child);
    // Both parent links are set together, as detach clears them together. The child reports the
    // change only once it is linked.
    child->m_parent = self<DisplayObjectContainer>();
    child->m_parentAddress = this;
    child->lookChanged();
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::detach(int index)
{
    auto child = m_children[index];
    m_children.erase(m_children.begin() + index);
    child->m_parent.reset();
    child->m_parentAddress = nullptr;
    // The child has no parent any more, so the container reports the change itself.
    lookChanged();
    return child;
}

void DisplayObjectContainer::notifyAdded(const std::shared_ptr<DisplayObject>& child)
{
    child->beforeAddedNotice();
    child->dispatchEvent(core::make<events::Event>(events::Event::ADDED, true));
    // Asked after the dispatch, because a listener may have taken the child off again.
    if (!child->stage()) {
        return;
    }
    // Listeners may change the tree: notify the subtree as it was, each object only while it is still on stage.
    std::vector<std::shared_ptr<DisplayObject>> subtree;
    collectSubtree(child, subtree);
    for (const auto& object : subtree) {
        if (object->stage()) {
            object->beforeAddedToStageNotice();
            object->dispatchToSelf(core::make<events::Event>(events::Event::ADDED_TO_STAGE));
        }
    }
}

void DisplayObjectContainer::notifyRemoved(const std::shared_ptr<DisplayObject>& child)
{
    child->beforeRemovedNotice();
    child->dispatchEvent(core::make<events::Event>(events::Event::REMOVED, true));
    if (!child->stage()) {
        return;
    }
    std::vector<std::shared_ptr<DisplayObject>> subtree;
    collectSubtree(child, subtree);
    for (const auto& object : subtree) {
        // Nothing is detached yet, so an object without a stage here was taken off by a listener,
        // and that removal has sent its own notice.
        if (object->stage()) {
            object->beforeRemovedFromStageNotice();
            object->dispatchToSelf(core::make<events::Event>(events::Event::REMOVED_FROM_STAGE));
        }
    }
}

}  // namespace platform::display
