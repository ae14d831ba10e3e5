/*
 * Makes the one Kakao wrapper on the first at() and returns the same one until the test reset
 * disposes and drops it. The private Enforcer keeps outside code from using the constructor, which
 * is public for make().
 */
#include "native/android/kakao/KakaoAndroid.h"

namespace native::android::kakao {

struct KakaoAndroid::Enforcer {};

namespace {

std::shared_ptr<KakaoAndroid>& instanceSlot()
{
    static std::shared_ptr<KakaoAndroid> instance;
    return instance;
}

}  // namespace

KakaoAndroid::KakaoAndroid(Enforcer) : KakaoExtension(EXTENSION_ID) {}

const std::shared_ptr<KakaoAndroid>& KakaoAndroid::at()
{
    auto& instance = instanceSlot();
    if (!instance) {
        instance = platform::core::make<KakaoAndroid>(Enforcer{});
    }
    return instance;
}

namespace testing {

void resetKakaoAndroid()
{
    auto& instance = instanceSlot();
    if (instance) {
        instance->dispose();
        instance.reset();
    }
}

}  // namespace testing

}  // namespace native::android::kakao
