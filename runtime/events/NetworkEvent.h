#pragma once

#include "runtime/events/DataBaseEvent.h"

#include <string>

namespace runtime::events {

// Sent by the reachability manager after each answer that its responders heard; its payload is the answer's
// NetworkConnectonInfo. Adds only its type constant.
class NetworkEvent : public DataBaseEvent {
public:
    static inline const std::string CHANGED = "NetworkEvent.changed";

    using DataBaseEvent::DataBaseEvent;
};

}  // namespace runtime::events
