#pragma once

#include "native/libraries/kakao/KakaoExtension.h"

#include <memory>
#include <string>

namespace native::android::kakao {

namespace testing {
// Disposes the wrapper and drops it; the next at() makes a new one.
void resetKakaoAndroid();
}  // namespace testing

// The Android Kakao extension. One instance for the whole run, made by at().
class KakaoAndroid final : public libraries::kakao::KakaoExtension {
    struct Enforcer;

public:
    static inline const std::string EXTENSION_ID = "kr.quillvane.extension.KakaoAndroid";

    explicit KakaoAndroid(Enforcer);

    static const std::shared_ptr<KakaoAndroid>& at();
};

}  // namespace native::android::kakao
