#pragma once

#include "runtime/events/DataBaseEvent.h"

#include <string>

namespace runtime::events {

// The sound player's events; the payload is given per type. Adds only type constants: its copy is the base's.
class SoundEvent : public DataBaseEvent {
public:
    static inline const std::string CURRENT_TIME = "SoundEvent.current_time";  // the channel's position, ms
    static inline const std::string LOAD_COMPLETE = "SoundEvent.load_complete";
    static inline const std::string LOAD_PROGRESS = "SoundEvent.load_progress";  // loaded fraction 0 .. 1
    static inline const std::string PLAY_COMPLETE = "SoundEvent.play_complete";
    static inline const std::string TOTAL_TIME_ESTIMATE = "SoundEvent.estimate_total_time";  // ms
    static inline const std::string TOTAL_TIME_SETTED = "SoundEvent.setted_total_time";      // ms

    using DataBaseEvent::DataBaseEvent;
};

}  // namespace runtime::events
