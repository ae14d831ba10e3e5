#pragma once

#include <string>

namespace native::libraries::kakao::data {

// The account's own profile as the native side describes it; the service hands native results out unchanged
// and fills none of these.
struct KakaoUserData {
    std::string userID;
    std::string hashedUserID;
    std::string messageBlocked;
    std::string profileImgURL;
    std::string nickName;
    std::string status;

    bool operator==(const KakaoUserData&) const = default;
};

}  // namespace native::libraries::kakao::data
