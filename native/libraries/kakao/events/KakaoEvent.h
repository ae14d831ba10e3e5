#pragma once

#include "platform/core/Value.h"
#include "platform/events/Event.h"

#include <memory>
#include <string>

namespace native::libraries::kakao::events {

// A Kakao result: the type is the native status code; the data is the status level, or the fetched result of
// a successful load. The data is kept out of the text form: levels carry the account's tokens (token record,
// login answers) and loads carry profiles and friends.
class KakaoEvent final : public platform::events::Event {
public:
    static inline const std::string LOGIN_FAILED = "LOGIN_FAILED";
    static inline const std::string LOGIN_SUCCESS = "LOGIN_SUCCESS";
    static inline const std::string LOGOUT_SUCCESS = "LOGOUT_SUCCESS";
    static inline const std::string LOGOUT_FAILED = "LOGOUT_FAILED";
    static inline const std::string TOKEN_REMOVE = "TOKEN_REMOVE";
    static inline const std::string TOKEN_RECEIVED = "TOKEN_RECEIVED";
    static inline const std::string LOAD_USER_INFO_FAILED = "LOAD_USER_INFO_FAILED";
    static inline const std::string LOAD_USER_INFO_SUCCESS = "LOAD_USER_INFO_SUCCESS";
    static inline const std::string LOAD_FRIENDS_SUCCESS = "LOAD_FRIENDS_SUCCESS";
    static inline const std::string LOAD_FRIENDS_FAILED = "LOAD_FRIENDS_FAILED";
    static inline const std::string SEND_MESSAGE_SUCCESS = "SEND_MESSAGE_SUCCESS";
    static inline const std::string SEND_MESSAGE_FAILED = "SEND_MESSAGE_FAILED";
    static inline const std::string UNREGISTER_SUCCESS = "UNREGISTER_SUCCESS";
    static inline const std::string UNREGISTER_FAILED = "UNREGISTER_FAILED";

    // Whether a status code is one of the fourteen above.
    static bool isKakaoCode(const std::string& code);

    explicit KakaoEvent(std::string type, platform::core::Value data = nullptr, bool bubbles = false,
                        bool cancelable = false);

    const platform::core::Value& data() const { return m_data; }

    [[nodiscard]] std::shared_ptr<platform::events::Event> clone() const override;
    std::string toString() const override;

private:
    platform::core::Value m_data;
};

}  // namespace native::libraries::kakao::events
