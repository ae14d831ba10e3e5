#include "native/libraries/kakao/Kakao.h"

#include "native/android/kakao/KakaoAndroid.h"
#include "native/ios/kakao/KakaoiOS.h"
#include "native/libraries/kakao/events/KakaoEvent.h"

#include "tests/native/NativeFixture.h"

#include "platform/fs/EncryptedLocalStore.h"
#include "platform/fs/FileIO.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace native::libraries::kakao {
namespace {

using events::KakaoEvent;
using nativetest::Call;
using platform::core::make;
using platform::fs::EncryptedLocalStore;

const std::string Record = R"({"accessToken":"secret-access-1","refreshToken":"secret-refresh-1"})";

class KakaoTest : public nativetest::NativeTest {
protected:
    // The facade on iOS (or Android) with the fake Kakao side registered.
    std::shared_ptr<Kakao> facade(const std::string& os = "iPhone OS 6.1 iPhone4,1")
    {
        system(os);
        registerSide(ios::kakao::KakaoiOS::EXTENSION_ID, script);
        registerSide(android::kakao::KakaoAndroid::EXTENSION_ID, script);
        return make<Kakao>();
    }

    std::filesystem::path oldTokenFile() const
    {
        return platform::fs::ApplicationFolders::storageFolder() / "KAKAO_STORAGE" / "info.txt";
    }

    nativetest::NativeScript script;
};

TEST_F(KakaoTest, AnOldTokenFileIsMovedIntoTheProtectedStoreAndDeleted)
{
    EncryptedLocalStore::setText(Kakao::KAKAO_STORAGE, R"({"accessToken":"old","refreshToken":"old"})");
    platform::fs::FileIO::writeAtomically(oldTokenFile(), Record);
    auto kakao = facade();
    EXPECT_FALSE(std::filesystem::exists(oldTokenFile()));
    EXPECT_EQ(EncryptedLocalStore::getText(Kakao::KAKAO_STORAGE), Record);
    EXPECT_TRUE(kakao->authed());
    std::ifstream store(EncryptedLocalStore::storePath(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(store)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.find("secret-access-1"), std::string::npos);
}

TEST_F(KakaoTest, InitializeHandsTheStoredTokensOverOnceAndLogsInWhenBothAreThere)
{
    EncryptedLocalStore::setText(Kakao::KAKAO_STORAGE, Record);
    auto kakao = facade();
    kakao->initialize("app-key", "secret-key");
    kakao->initialize("other", "other");
    EXPECT_EQ(script.calls, (std::vector<Call>{{"initialize", {"app-key", "secret-key", "secret-access-1",
                                                               "secret-refresh-1"}}}));
    EXPECT_TRUE(kakao->logined());
}

TEST_F(KakaoTest, IncompleteOrDamagedRecordsGiveNoLogin)
{
    struct Case {
        const char* record;
        const char* access;
        const char* refresh;
    };
    const Case cases[] = {
        {R"({"accessToken":"a","refreshToken":""})", "a", ""},
        {R"({"accessToken":"a"})", "a", ""},
        {R"(["a","b"])", "", ""},
        {R"({"accessToken":"a",)", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        reset();
        script = {};
        EncryptedLocalStore::setText(Kakao::KAKAO_STORAGE, c.record);
        auto kakao = facade();
        kakao->initialize("first", "second");
        EXPECT_EQ(script.calls, (std::vector<Call>{{"initialize", {"first", "second", c.access, c.refresh}}}));
        EXPECT_FALSE(kakao->logined());
        EXPECT_TRUE(kakao->authed());
        kakao->dispose();
    }
}

TEST_F(KakaoTest, StatusCodesBecomeEventsAfterTheFacadeHasReacted)
{
    auto kakao = facade();
    kakao->initialize("first", "second");
    script.answers["getUserInfo"] = "user-record";
    bool loginedWhenHeard = false;
    kakao->addEventListener(KakaoEvent::TOKEN_RECEIVED,
                            platform::core::Function::of(heard, "token", [&] { loginedWhenHeard = kakao->logined(); }),
                            false, 1000);
    kakao->addEventListener(KakaoEvent::LOGIN_SUCCESS, heard->listener());
    kakao->addEventListener(KakaoEvent::LOAD_USER_INFO_SUCCESS, heard->listener());
    kakao->addEventListener(KakaoEvent::LOGOUT_SUCCESS, heard->listener());

    sendStatus(script, "LOGIN_SUCCESS", "ok");
    EXPECT_FALSE(kakao->logined());  // no record stored yet
    sendStatus(script, "TOKEN_RECEIVED", Record);
    EXPECT_TRUE(loginedWhenHeard);
    EXPECT_EQ(EncryptedLocalStore::getText(Kakao::KAKAO_STORAGE), Record);
    sendStatus(script, "LOAD_USER_INFO_SUCCESS", "ignored");
    sendStatus(script, "NOT_A_KAKAO_CODE", "x");
    sendStatus(script, "LOGOUT_SUCCESS", "bye");
    EXPECT_FALSE(kakao->authed());

    ASSERT_EQ(heard->types(), (std::vector<std::string>{"LOGIN_SUCCESS", "LOAD_USER_INFO_SUCCESS", "LOGOUT_SUCCESS"}));
    EXPECT_EQ(std::static_pointer_cast<KakaoEvent>(heard->events[0])->data(), "ok");
    EXPECT_EQ(std::static_pointer_cast<KakaoEvent>(heard->events[1])->data(), "user-record");
}

TEST_F(KakaoTest, TokensAreNeverWrittenToTheDebugOutputOrTheLog)
{
    auto kakao = facade();
    kakao->initialize("first", "second", true);
    kakao->addEventListener(KakaoEvent::TOKEN_RECEIVED, heard->listener());
    sendStatus(script, "TOKEN_RECEIVED", Record);
    sendStatus(script, "SEND_MESSAGE_SUCCESS", "sent");
    ASSERT_EQ(heard->events.size(), 1u);
    for (const auto& line : trace.lines()) {
        EXPECT_EQ(line.find("secret-"), std::string::npos) << line;
    }
    EXPECT_EQ(heard->events[0]->toString().find("secret-"), std::string::npos);
    EXPECT_TRUE(trace.contains("TOKEN_RECEIVED"));
    // The app's log receives code and the level's size, as the debug line does.
    EXPECT_EQ(std::count(trace.lines().begin(), trace.lines().end(), "SEND_MESSAGE_SUCCESS (level: 4 bytes)"), 1);
}

TEST_F(KakaoTest, LogoutAndUnregisterDeleteTheRecordAtOnce)
{
    for (auto operation : {&Kakao::logout, &Kakao::unregister}) {
        EncryptedLocalStore::setText(Kakao::KAKAO_STORAGE, Record);
        auto kakao = facade();
        kakao->initialize("first", "second");
        ASSERT_TRUE(kakao->logined());
        ((*kakao).*operation)();
        EXPECT_FALSE(kakao->logined());
        EXPECT_FALSE(kakao->authed());
        kakao->dispose();
        reset();
    }
}

TEST_F(KakaoTest, OnlyKakaoInvocationsReachTheIosNativeSide)
{
    auto kakao = facade();
    kakao->login();  // creates the context, which starts the invoke listener
    auto application = platform::system::NativeApplication::nativeApplication();
    application->invoke({"kakao123://oauth?code=1"});
    application->invoke({"https://example.com"});
    application->invoke({});
    stepFrames(1);
    EXPECT_EQ(script.calls, (std::vector<Call>{{"login", {}}, {"handleURL", {"kakao123://oauth?code=1"}}}));
}

TEST_F(KakaoTest, AnExtraTextStartsTheIosSideWithoutLoginAndIsUnusedOnAndroid)
{
    auto kakao = facade();
    kakao->initialize("first", "second", false, "extra");
    EXPECT_EQ(script.calls, (std::vector<Call>{{"initializeNotLogin", {"first", "second", "", "", "extra"}}}));
    kakao->dispose();
    reset();
    script = {};
    auto onAndroid = facade("Linux 3.4 Android");
    EXPECT_EQ(onAndroid->wrapper(), android::kakao::KakaoAndroid::at());
    onAndroid->initialize("first", "second", false, "extra");
    EXPECT_EQ(script.calls, (std::vector<Call>{{"initialize", {"first", "second", "", ""}}}));
}

TEST_F(KakaoTest, WithoutANativeSideCallsDoNothing)
{
    system("Mac OS 10.8");
    auto kakao = make<Kakao>();
    kakao->initialize("first", "second");
    kakao->login();
    EXPECT_TRUE(trace.contains("Kakao: no native side for kr.quillvane.extension.KakaoiOS"));
    kakao->dispose();
    kakao->login();
    EXPECT_FALSE(kakao->hasEventListener(KakaoEvent::LOGIN_SUCCESS));
}

}  // namespace
}  // namespace native::libraries::kakao
