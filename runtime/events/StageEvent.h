#pragma once

#include "runtime/events/DataBaseEvent.h"

#include <string>

namespace runtime::events {

// Sent by the stage manager with the stage as its payload once the stage is kept. Adds only its type constant.
class StageEvent : public DataBaseEvent {
public:
    static inline const std::string SETTED = "StageEvent.setted";

    using DataBaseEvent::DataBaseEvent;
};

}  // namespace runtime::events
