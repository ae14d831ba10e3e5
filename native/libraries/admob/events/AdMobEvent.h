#pragma once

#include "runtime/events/DataBaseEvent.h"

#include <string>

namespace native::libraries::admob::events {

// What the banner advert service reports (Android only); it never carries a payload.
class AdMobEvent final : public runtime::events::DataBaseEvent {
public:
    static inline const std::string CLICKED = "AdMobEvent.clicked";
    static inline const std::string ERROR = "AdMobEvent.error";
    static inline const std::string RECEIVED = "AdMobEvent.received";

    using DataBaseEvent::DataBaseEvent;
};

}  // namespace native::libraries::admob::events
