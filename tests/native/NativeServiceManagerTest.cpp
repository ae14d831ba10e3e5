#include "native/NativeServiceManager.h"

#include "native/android/kakao/KakaoAndroid.h"
#include "native/interfaces/IAdMob.h"
#include "native/interfaces/IGree.h"
#include "native/interfaces/IGyroscope.h"
#include "native/interfaces/IVibration.h"
#include "native/libraries/admob/AdMobAndroid.h"
#include "native/libraries/admob/AdMobDebug.h"
#include "native/libraries/admob/AdMobIOS.h"
#include "native/libraries/gree/Gree.h"
#include "native/libraries/gree/GreePlatform.h"
#include "native/libraries/kakao/Kakao.h"

#include "tests/native/NativeFixture.h"

#include <gtest/gtest.h>

namespace native {
namespace {

using platform::core::make;

class NativeServiceManagerTest : public nativetest::NativeTest {};

TEST_F(NativeServiceManagerTest, AdMobIsChosenForThePlatformOnFirstRead)
{
    struct Case {
        const char* os;
        bool debugger;
        const char* expected;
    };
    const Case cases[] = {{"Mac OS 10.8", true, "debug"},
                          {"Linux 3.4 Android", false, "android"},
                          {"iPhone OS 6.1 iPhone4,1", false, "ios"},
                          {"Mac OS 10.8", false, "ios"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.os);
        reset();
        platform::system::Capabilities::override({.os = c.os, .isDebugger = c.debugger});
        auto adMob = NativeServiceManager::adMob();
        EXPECT_EQ(NativeServiceManager::adMob(), adMob);
        std::string kind = std::dynamic_pointer_cast<libraries::admob::AdMobDebug>(adMob)     ? "debug"
                           : std::dynamic_pointer_cast<libraries::admob::AdMobAndroid>(adMob) ? "android"
                           : std::dynamic_pointer_cast<libraries::admob::AdMobIOS>(adMob)     ? "ios"
                                                                                              : "none";
        EXPECT_EQ(kind, c.expected);
    }
}

TEST_F(NativeServiceManagerTest, ANewKakaoFacadeDisposesTheOldOneAndItsContext)
{
    system("Linux 3.4 Android");
    nativetest::NativeScript script;
    registerSide(android::kakao::KakaoAndroid::EXTENSION_ID, script);
    auto first = NativeServiceManager::kakao();
    first->login();
    EXPECT_EQ(script.contexts, 1);
    auto second = make<libraries::kakao::Kakao>();
    NativeServiceManager::kakao(second);
    EXPECT_EQ(first->wrapper(), nullptr);
    EXPECT_EQ(NativeServiceManager::kakao(), second);
    second->login();
    EXPECT_EQ(script.contexts, 2);

    NativeServiceManager::kakao(nullptr);
    EXPECT_NE(NativeServiceManager::kakao(), second);
}

TEST_F(NativeServiceManagerTest, WritingTheStoredServiceAgainKeepsIt)
{
    nativetest::NativeScript script;
    registerSide(libraries::gree::GreePlatform::EXTENSION_ID, script);
    auto gree = NativeServiceManager::gree();
    gree->requestDialog();
    NativeServiceManager::gree(gree);
    EXPECT_EQ(NativeServiceManager::gree(), gree);
    EXPECT_EQ(script.last("shutdown"), std::nullopt);
    NativeServiceManager::gree(make<libraries::gree::Gree>());
    EXPECT_TRUE(script.last("shutdown"));
    EXPECT_EQ(NativeServiceManager::gyroscpe, nullptr);
    EXPECT_EQ(NativeServiceManager::vibration, nullptr);
}

}  // namespace
}  // namespace native
