#pragma once

#include "runtime/events/DataBaseEvent.h"

#include <string>

namespace native::libraries::gree::events {

// What the GREE service reports; list results carry a list of result records.
class GreeDataEvent final : public runtime::events::DataBaseEvent {
public:
    static inline const std::string ACHIEVEMENT_LIST_COMPLETE = "GreeDataEvent/achievement_list_complete";
    static inline const std::string ACHIEVEMENT_UNLOCK_COMPLETE = "GreeDataEvent/achievement_unlock_complete";
    static inline const std::string CONNECT_FAIL = "GreeDataEvent/connect_fail";
    static inline const std::string FRIENDS_LIST_COMPLETE = "GreeDataEvent/friends_list_complete";
    static inline const std::string INVITE_COMPLETE = "GreeDataEvent/invite_complete";
    static inline const std::string LEADERBOARD_LIST_COMPLETE = "GreeDataEvent/leaderboard_list_complete";
    static inline const std::string LEADERBOARD_SET_SCORE_COMPLETE = "GreeDataEvent/leaderboard_set_score_complete";
    static inline const std::string LOGIN_COMPLETE = "GreeDataEvent/login_complete";

    using DataBaseEvent::DataBaseEvent;
};

}  // namespace native::libraries::gree::events
