#pragma once

#include "runtime/events/DataBaseEvent.h"

#include <cstdint>
#include <string>

namespace components::events {

// "collection_change": data is the element concerned, kind a CollectionEventKind word, index its position (-1
// when none applies). Its copy is the base event's: kind and index are not copied.
class CollectionEvent : public runtime::events::DataBaseEvent {
public:
    static inline const std::string COLLECTION_CHANGE = "collection_change";

    using DataBaseEvent::DataBaseEvent;

    const std::string& kind() const { return m_kind; }
    void kind(std::string value) { m_kind = std::move(value); }

    std::int32_t index = -1;

    std::string toString() const override;

private:
    std::string m_kind;
};

}  // namespace components::events
