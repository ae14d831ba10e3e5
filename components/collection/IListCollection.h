#pragma once

#include "platform/core/Value.h"

#include <cstdint>
#include <memory>

namespace components::collection {

// The list contract of the toolkit's collections; implementations are event dispatchers that announce changes
// with "collection_change".
class IListCollection {
public:
    virtual ~IListCollection() = default;

    virtual void addAll(const platform::core::Value& items) = 0;
    virtual void addAllAt(const platform::core::Value& items, double index) = 0;
    virtual void addItem(const platform::core::Value& item) = 0;
    virtual void addItemAt(const platform::core::Value& item, double index) = 0;
    // Null when there is no element at the index.
    virtual platform::core::Value getItemAt(std::int32_t index) const = 0;
    // -1 when the item is absent.
    virtual std::int32_t getItemIndex(const platform::core::Value& item) const = 0;
    // The element list itself, not a copy.
    virtual const std::shared_ptr<platform::core::ValueList>& array() const = 0;
    virtual bool isEmpty() const = 0;
    virtual void removeItem(const platform::core::Value& item) = 0;
    virtual void removeItemAt(double index) = 0;
    virtual void refresh() = 0;
    virtual std::uint32_t length() const = 0;
};

}  // namespace components::collection
