#pragma once

#include "runtime/events/DataBaseEvent.h"

#include <string>

namespace components::events {

// The style notices: "change" per parsed selector, "css_load_complete" after each loaded style text,
// "skin_change" when a skin style's display object is ready. A loaded skin file is announced under its URL.
class StyleEvent : public runtime::events::DataBaseEvent {
public:
    static inline const std::string CHANGE = "change";
    static inline const std::string CSS_LOAD_COMPLETE = "css_load_complete";
    static inline const std::string ICON_CHANGE = "icon_change";
    static inline const std::string SKIN_CHANGE = "skin_change";

    using DataBaseEvent::DataBaseEvent;
};

}  // namespace components::events
