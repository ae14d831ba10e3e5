#include "native/libraries/kakao/events/KakaoEvent.h"

#include <utility>

namespace native::libraries::kakao::events {

bool KakaoEvent::isKakaoCode(const std::string& code)
{
    for (const auto* known :
         {&LOGIN_FAILED, &LOGIN_SUCCESS, &LOGOUT_SUCCESS, &LOGOUT_FAILED, &TOKEN_REMOVE, &TOKEN_RECEIVED,
          &LOAD_USER_INFO_FAILED, &LOAD_USER_INFO_SUCCESS, &LOAD_FRIENDS_SUCCESS, &LOAD_FRIENDS_FAILED,
          &SEND_MESSAGE_SUCCESS, &SEND_MESSAGE_FAILED, &UNREGISTER_SUCCESS, &UNREGISTER_FAILED}) {
        if (code == *known) {
            return true;
        }
    }
    return false;
}

KakaoEvent::KakaoEvent(std::string type, platform::core::Value data, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable), m_data(std::move(data))
{
}

std::shared_ptr<platform::events::Event> KakaoEvent::clone() const
{
    return platform::core::make<KakaoEvent>(type(), m_data, bubbles(), cancelable());
}

std::string KakaoEvent::toString() const
{
    return formatToString("KakaoEvent", "data=[hidden]");
}

}  // namespace native::libraries::kakao::events
