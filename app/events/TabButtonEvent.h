#pragma once

#include "app/events/DataContainEvent.h"

namespace app::events {

// A tab chosen on the tab bar. A tab button sends {targetIndex: its tab number 1-5}; the bar sends the tab
// index 0-4 itself. The data has no default.
class TabButtonEvent final : public DataContainEvent {
public:
    static inline const std::string TAB_SELECTED = "TabButtonEvent.tab_selected";

    TabButtonEvent(std::string type, platform::core::Value data, bool bubbles = false, bool cancelable = false)
        : DataContainEvent(std::move(type), std::move(data), bubbles, cancelable)
    {
    }
};

}  // namespace app::events
