/*
 * Edits the element list in place and then announces the change through the base's
 * dispatchCollectionEvent. Edits by index first pass through positionOf and edits by item through
 * getItemIndex; when either finds no place, the method returns with the list untouched and no
 * event sent. The event goes out last, so a listener that reads the collection already sees the
 * new contents.
 */
#include "components/collection/ArrayCollection.h"

#include "components/events/CollectionEventKind.h"
#include "platform/core/Error.h"

#include <cmath>

namespace components::collection {

using components::events::CollectionEventKind;
using platform::core::Value;
using platform::core::ValueList;

ArrayCollection::ArrayCollection(std::shared_ptr<ValueList> array)
{
    // The list must not be null, because the methods below dereference m_data without a check.
    m_data = array ? std::move(array) : std::make_shared<ValueList>();
}

std::optional<std::size_t> ArrayCollection::positionOf(double index) const
{
    // Written as a negated test so that NaN is refused along with negative numbers. The size
    // itself is out of range: with 3 elements, 2.7 gives position 2 and 3 gives none, so an
    // indexed insert cannot append, nor add to an empty list.
    if (!(index >= 0) || index >= static_cast<double>(m_data->size())) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(std::floor(index));
}

ValueList ArrayCollection::elementsOf(const Value& items)
{
    if (auto list = items.asList()) {
        return *list;  // a copy, so that adding a list to itself stays finite
    }
    return {items};
}

void ArrayCollection::addAll(const Value& items)
{
    auto elements = elementsOf(items);
    m_data->insert(m_data->end(), elements.begin(), elements.end());
    // The index is that of the last element added: 3 elements plus 2 new ones announce 4, whereas
    // addAllAt announces the position of the first. An empty list of items still sends the event.
    dispatchCollectionEvent(CollectionEventKind::ADD, items, static_cast<std::int32_t>(m_data->size()) - 1);
}

void ArrayCollection::addAllAt(const Value& items, double index)
{
    auto at = positionOf(index);
    if (!at) {
        return;
    }
    auto elements = elementsOf(items);
    m_data->insert(m_data->begin() + static_cast<std::ptrdiff_t>(*at), elements.begin(), elements.end());
    dispatchCollectionEvent(CollectionEventKind::ADD, items, static_cast<std::int32_t>(*at));
}

void ArrayCollection::addItem(const Value& item)
{
    m_data->push_back(item);
    dispatchCollectionEvent(CollectionEventKind::ADD, item, static_cast<std::int32_t>(m_data->size()) - 1);
}

void ArrayCollection::addItemAt(const Value& item, double index)
{
    auto at = positionOf(index);
    if (!at) {
        return;
    }
    m_data->insert(m_data->begin() + static_cast<std::ptrdiff_t>(*at), item);
    dispatchCollectionEvent(CollectionEventKind::ADD, item, static_cast<std::int32_t>(*at));
}

void ArrayCollection::removeItem(const Value& item)
{
    // With equal elements in the list, one call removes the first of them only.
    auto index = getItemIndex(item);
    if (index < 0) {
        return;
    }
    // Taken before the erase, because the event still needs the value once its slot is gone.
    Value removed = (*m_data)[static_cast<std::size_t>(index)];
    m_data->erase(m_data->begin() + index);
    dispatchCollectionEvent(CollectionEventKind::REMOVE, removed, index);
}

void ArrayCollection::removeItemAt(double index)
{
    auto at = positionOf(index);
    if (!at) {
        return;
    }
    Value removed = (*m_data)[*at];
    m_data->erase(m_data->begin() + static_cast<std::ptrdiff_t>(*at));
    dispatchCollectionEvent(CollectionEventKind::REMOVE, removed, static_cast<std::int32_t>(*at));
}

void ArrayCollection::refresh()
{
    dispatchCollectionEvent(CollectionEventKind::REFRESH, Value::null(), -1);
}

void ArrayCollection::itemUpdated(const Value& item, const std::string& property, const Value& value)
{
    auto index = getItemIndex(item);
    if (index < 0) {
        return;
    }
    Value element = (*m_data)[static_cast<std::size_t>(index)];
    // Without a property name nothing is written, but the update is still announced.
    if (!property.empty()) {
        // The check comes before both the write and the event, so a refused element leaves no
        // trace for listeners.
        if (!element.isRecord()) {
            throw platform::core::TypeError("ArrayCollection.itemUpdated: cannot write property " + property +
                                            " of " + element.toText() + "; only record elements have properties");
        }
        element.set(property, value);
    }
    dispatchCollectionEvent(CollectionEventKind::UPDATE, element, index);
}

}  // namespace components::collection
