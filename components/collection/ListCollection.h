#pragma once

#include "components/collection/IListCollection.h"
#include "platform/events/EventDispatcher.h"

#include <memory>
#include <string>

namespace components::collection {

// The base of the list collections: it only announces, for subclasses that change the list first. It never
// makes its element list; a subclass supplies it, which is why it cannot be made on its own.
class ListCollection : public platform::events::EventDispatcher, public IListCollection {
public:
    void addAll(const platform::core::Value& items) override;
    void addAllAt(const platform::core::Value& items, double index) override;
    void addItem(const platform::core::Value& item) override;
    void addItemAt(const platform::core::Value& item, double index) override;
    platform::core::Value getItemAt(std::int32_t index) const override;
    std::int32_t getItemIndex(const platform::core::Value& item) const override;
    const std::shared_ptr<platform::core::ValueList>& array() const override { return m_data; }
    bool isEmpty() const override { return false; }
    void removeItem(const platform::core::Value& item) override;
    void removeItemAt(double index) override;
    void refresh() override {}
    std::uint32_t length() const override;
    // Writes the named property of the item (only with a name); the base announces nothing.
    virtual void itemUpdated(const platform::core::Value& item, const std::string& property = {},
                             const platform::core::Value& value = nullptr);

protected:
    explicit ListCollection(const std::shared_ptr<platform::events::EventDispatcher>& target = nullptr);

    void dispatchCollectionEvent(const std::string& kind, const platform::core::Value& data = nullptr,
                                 std::int32_t index = -1);

    std::shared_ptr<platform::core::ValueList> m_data;  // `_data`: supplied by the subclass
};

}  // namespace components::collection
