/*
 * Defines the type strings of the size and layout events, and an event class that carries a data
 * value. Its clone builds a new ViewEvent, so a listener that casts a copy to this class still
 * succeeds.
 */
#pragma once

#include "runtime/events/DataBaseEvent.h"

#include <string>

namespace components::events {

// The components' size and layout notices. Unlike the other toolkit events its copy keeps its class.
class ViewEvent : public runtime::events::DataBaseEvent {
public:
    static inline const std::string FIRST = "first";
    static inline const std::string END = "end";
    static inline const std::string PRE = "pre";
    static inline const std::string NEXT = "next";
    static inline const std::string HEIGHT_CHANGED = "height_changed";
    static inline const std::string READY = "ready";
    static inline const std::string RESIZE = "resize";
    static inline const std::string UPDATE = "update";
    // A type of its own beside "update": a listener for one does not hear the other.
    static inline const std::string UPDATED = "updated";
    static inline const std::string UPDATE_LAYOUT = "update_layout";
    static inline const std::string WIDTH_CHANGED = "width_changed";

    using DataBaseEvent::DataBaseEvent;

    // A subclass that does not override this again is copied as a plain ViewEvent.
    [[nodiscard]] std::shared_ptr<platform::events::Event> clone() const override;
    std::string toString() const override;
};

}  // namespace components::events
