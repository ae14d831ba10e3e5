#pragma once

#include <string>

namespace native::libraries::kakao::data {

// One friend of the account as the native side describes it; the service fills none of these.
struct KakaoFriendData {
    std::string userID;
    std::string friendNickName;
    std::string hashedUserID;
    std::string messageBlocked;
    std::string profileImgURL;
    std::string nickName;
    std::string supportedDevice;

    bool operator==(const KakaoFriendData&) const = default;
};

}  // namespace native::libraries::kakao::data
