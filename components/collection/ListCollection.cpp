/*
 * Answers the read queries on m_data and builds the change event; the add and remove methods here
 * touch no element and only announce. The list may be null at this level, and getItemAt,
 * getItemIndex and length then behave as for an empty one. An override that edits the list has to
 * do so before it announces.
 */
#include "components/collection/ListCollection.h"

#include "components/events/CollectionEvent.h"
#include "components/events/CollectionEventKind.h"

#include <algorithm>

namespace components::collection {

using components::events::CollectionEvent;
using components::events::CollectionEventKind;
using platform::core::Value;

ListCollection::ListCollection(const std::shared_ptr<platform::events::EventDispatcher>& target)
    : EventDispatcher(target)
{
}

void ListCollection::addAll(const Value& items)
{
    // Assumes the list has already grown, so that length minus one is the last position; an empty
    // or absent list gives -1.
    dispatchCollectionEvent(CollectionEventKind::ADD, items, static_cast<std::int32_t>(length()) - 1);
}

void ListCollection::addAllAt(const Value& items, double index)
{
    // The index is converted but not checked against the list.
    dispatchCollectionEvent(CollectionEventKind::ADD, items, Value(index).toInt());
}

void ListCollection::addItem(const Value& item)
{
    dispatchCollectionEvent(CollectionEventKind::ADD, item, static_cast<std::int32_t>(length()) - 1);
}

void ListCollection::addItemAt(const Value& item, double index)
{
    dispatchCollectionEvent(CollectionEventKind::ADD, item, Value(index).toInt());
}

Value ListCollection::getItemAt(std::int32_t index) const
{
    // The negative test must come before the cast, which would turn -1 into a huge unsigned
    // position.
    if (index < 0 || !m_data || static_cast<std::size_t>(index) >= m_data->size()) {
        return Value::null();
    }
    return (*m_data)[static_cast<std::size_t>(index)];
}

std::int32_t ListCollection::getItemIndex(const Value& item) const
{
    if (!m_data) {
        return -1;
    }
    // A linear search with Value's own equality; the first match wins when there are duplicates.
    auto found = std::find(m_data->begin(), m_data->end(), item);
    return found == m_data->end() ? -1 : static_cast<std::int32_t>(found - m_data->begin());
}

void ListCollection::removeItem(const Value& item)
{
    // The position is not looked up here, so -1 stands for unknown.
    dispatchCollectionEvent(CollectionEventKind::REMOVE, item, -1);
}

void ListCollection::removeItemAt(double index)
{
    dispatchCollectionEvent(CollectionEventKind::REMOVE, Value::null(), Value(index).toInt());
}

std::uint32_t ListCollection::length() const
{
    return m_data ? static_cast<std::uint32_t>(m_data->size()) : 0;
}

void ListCollection::itemUpdated(const Value&, const std::string&, const Value&) {}

void ListCollection::dispatchCollectionEvent(const std::string& kind, const Value& data, std::int32_t index)
{
    auto event = platform::core::make<CollectionEvent>(CollectionEvent::COLLECTION_CHANGE, data);
    // The constructor call passes only type and data. Kind and index have to be set before the
    // dispatch, or listeners would read an empty kind and -1.
    event->kind(kind);
    event->index = index;
    dispatchEvent(event);
}

}  // namespace components::collection
