/*
 * Defines the type strings of the life-cycle events; construction and data handling come unchanged
 * from DataBaseEvent.
 */
#pragma once

#include "runtime/events/DataBaseEvent.h"

#include <string>

namespace components::events {

// The components' life-cycle notices.
class FlaxEvent : public runtime::events::DataBaseEvent {
public:
    static inline const std::string PREINITIALIZE = "preinitialize";
    static inline const std::string INITIALIZE = "initialize";
    // Spelled in camel case, unlike the underscored types in ViewEvent.
    static inline const std::string CREATION_COMPLETE = "creationComplete";
    static inline const std::string UPDATE_COMPLETE = "updateComplete";

    using DataBaseEvent::DataBaseEvent;
};

}  // namespace components::events
