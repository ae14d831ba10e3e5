#pragma once

#include "components/collection/ListCollection.h"

#include <optional>

namespace components::collection {

// A list collection over one element list. A list given to the constructor is shared, not copied: the caller
// sees every change and the collection sees the caller's. Each change sends exactly one "collection_change".
// addAll and addAllAt take the elements of a given list one by one (anything else as one element) and announce
// one "add" whose data is the items.
class ArrayCollection : public ListCollection {
public:
    explicit ArrayCollection(std::shared_ptr<platform::core::ValueList> array = nullptr);

    void addAll(const platform::core::Value& items) override;
    // Inserts before the element at index, when 0 <= index < length; otherwise nothing happens.
    void addAllAt(const platform::core::Value& items, double index) override;
    void addItem(const platform::core::Value& item) override;
    void addItemAt(const platform::core::Value& item, double index) override;
    bool isEmpty() const override { return m_data->empty(); }
    void removeItem(const platform::core::Value& item) override;
    void removeItemAt(double index) override;
    void refresh() override;
    // With a property name and the item in the list: writes the item's property, then announces "update".
    void itemUpdated(const platform::core::Value& item, const std::string& property = {},
                     const platform::core::Value& value = nullptr) override;

private:
    // The index as a position inside the list, or none.
    std::optional<std::size_t> positionOf(double index) const;
    static platform::core::ValueList elementsOf(const platform::core::Value& items);
};

}  // namespace components::collection
