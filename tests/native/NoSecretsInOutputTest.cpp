// A known token and a known name go through every native service (device services, banner adverts, Kakao,
// GREE, the social network) by every road that carries them: statuses of every code, answers of native calls,
// replies that parse and replies that do not, stored records and an old token file. Neither may appear in the
// debug output (with every log function set and every event's text form written by a listener, as a caller's
// debug code would) nor in any file written in the clear.

#include "native/android/AdMobConnector.h"
#include "native/facebook/Facebook.h"
#include "native/facebook/events/FacebookEvent.h"
#include "native/libraries/admob/AdMobAndroid.h"
#include "native/libraries/admob/data/AdMobSize.h"
#include "native/libraries/admob/events/AdMobEvent.h"
#include "native/libraries/gree/Gree.h"
#include "native/libraries/gree/GreePlatform.h"
#include "native/libraries/gree/data/GreeInitData.h"
#include "native/libraries/gree/events/GreeDataEvent.h"
#include "native/libraries/kakao/Kakao.h"
#include "native/libraries/kakao/events/KakaoEvent.h"

#include "tests/native/NativeFixture.h"

#include "platform/core/Trace.h"
#include "platform/fs/FileIO.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace native {
namespace {

using libraries::gree::GreePlatform;
using libraries::kakao::events::KakaoEvent;
using platform::core::Function;
using platform::core::make;
using platform::core::Value;

const std::string Token = "tok-7f3a9c55e1";
const std::string Name = "Gildong-Hong-4821";

class NoSecretsInOutputTest : public nativetest::NativeTest {
protected:
    NoSecretsInOutputTest()
    {
        system("iPhone OS 6.1 iPhone4,1");
        for (const auto& [id, script] :
             std::vector<std::pair<std::string, nativetest::NativeScript*>>{
                 {runtime::basic::Basic::EXTENSION_ID, &device},
                 {android::AdMobConnector::EXTENSION_ID, &adverts},
                 {ios::kakao::KakaoiOS::EXTENSION_ID, &kakao},
                 {GreePlatform::EXTENSION_ID, &gree},
                 {facebook::Facebook::EXTENSION_ID, &social}}) {
            registerSide(id, *script);
        }
    }

    // A listener that writes each event's text form, as a caller's debug code would.
    Function writesEvents()
    {
        return Function::of(heard, "write", [](std::shared_ptr<platform::events::Event> event) {
            platform::core::trace(event->toString());
        });
    }
    // A log function that writes what it is given.
    Function writesLog()
    {
        return Function::of(heard, "log", [](const platform::core::Arguments& parts) {
            std::string line;
            for (const auto& part : parts) {
                line += part.toText() + " ";
            }
            platform::core::traceLine(line);
        });
    }
    // Every status code a service reads, each with a level that carries both the token and the name.
    void sendEveryStatus(nativetest::NativeScript& script, const std::vector<std::string>& codes)
    {
        for (const auto& code : codes) {
            sendStatus(script, code, "{\"token\":\"" + Token + "\",\"name\":\"" + Name + "\"}");
        }
    }

    nativetest::NativeScript device;
    nativetest::NativeScript adverts;
    nativetest::NativeScript kakao;
    nativetest::NativeScript gree;
    nativetest::NativeScript social;
};

TEST_F(NoSecretsInOutputTest, NoServiceWritesATokenOrANameToTheDebugOutputOrToAFileInTheClear)
{
    // Device services: the device record names its owner; every status carries both.
    auto basic = runtime::basic::Basic::to();
    platform::core::ValueRecord fields;
    for (const char* field : {"model", "version", "uuid", "name", "systemName", "advertisingIdentifier", "device",
                              "product", "manufacturer", "hardware", "versionSDK", "androidID", "serial"}) {
        fields[field] = Token;
    }
    fields["name"] = Name;
    device.answers["deviceInfo"] = Value::record(std::move(fields));
    basic->initialize(writesLog());
    ASSERT_EQ(basic->deviceInfo()->name, Name);
    sendEveryStatus(device, {"LOG", "CLOSED_ALERT", "LOGIN_SUCCESS", "TOKEN_RECEIVED"});

    // Banner adverts: the connector sets no log function, so only the base's debug line shows its statuses.
    auto banner = make<libraries::admob::AdMobAndroid>();
    banner->addEventListener(libraries::admob::events::AdMobEvent::ERROR, writesEvents());
    banner->initializie("unit", libraries::admob::data::AdMobSize::BANNER());
    sendEveryStatus(adverts, {"LOG", "AD_ERROR", "AD_RECEIVED"});

    // Kakao, with the app's log as its log function: an old token file, a stored record, every code.
    std::string record = R"({"accessToken":")" + Token + R"(","refreshToken":")" + Token + R"("})";
    auto oldFile = platform::fs::ApplicationFolders::storageFolder() / "KAKAO_STORAGE" / "info.txt";
    platform::fs::FileIO::writeAtomically(oldFile, record);
    auto account = make<libraries::kakao::Kakao>();
    kakao.answers["getUserInfo"] = Value::record({{"nickName", Name}, {"userID", Token}});
    kakao.answers["getFriends"] = Value::list({Value::record({{"nickName", Name}})});
    account->initialize("first", "second", true);
    for (const auto& code : {KakaoEvent::LOGIN_SUCCESS, KakaoEvent::LOGIN_FAILED, KakaoEvent::TOKEN_RECEIVED,
                             KakaoEvent::LOAD_USER_INFO_SUCCESS, KakaoEvent::LOAD_FRIENDS_SUCCESS,
                             KakaoEvent::SEND_MESSAGE_FAILED}) {
        account->addEventListener(code, writesEvents());
    }
    sendEveryStatus(kakao, {"LOG", KakaoEvent::LOGIN_SUCCESS, KakaoEvent::LOGIN_FAILED, KakaoEvent::LOAD_USER_INFO_SUCCESS,
                            KakaoEvent::LOAD_FRIENDS_SUCCESS, KakaoEvent::SEND_MESSAGE_FAILED, "OTHER"});
    sendStatus(kakao, KakaoEvent::TOKEN_RECEIVED, record);
    EXPECT_FALSE(std::filesystem::exists(oldFile));
    EXPECT_EQ(platform::fs::EncryptedLocalStore::getText(libraries::kakao::Kakao::KAKAO_STORAGE), record);

    // GREE: the consumer key and secret, a friends list, and answers that do not parse.
    auto platformService = make<libraries::gree::Gree>();
    for (const auto& type : {libraries::gree::events::GreeDataEvent::CONNECT_FAIL,
                             libraries::gree::events::GreeDataEvent::FRIENDS_LIST_COMPLETE}) {
        platformService->addEventListener(type, writesEvents());
    }
    libraries::gree::data::GreeInitData init;
    init.key = Token;
    init.scecret = Token;
    init.appName = Name;
    platformService->initialize(init);
    gree.answers["isAuthorized"] = true;
    gree.answers["getLocalUser"] = Value::record({{"id", Token}});
    platformService->friendsList();
    sendStatus(gree, GreePlatform::LOAD_FRIENDS,
               R"({"result":1,"values":[{"displayName":")" + Name + R"(","userHash":")" + Token + R"("}]})");
    sendEveryStatus(gree, {GreePlatform::LOGIN, GreePlatform::LOAD_FRIENDS});
    // An unended text: a parser's message would quote it.
    sendStatus(gree, GreePlatform::LOAD_FRIENDS, R"({"result":1,"values":[{"displayName":")" + Name + " " + Token);

    // The social network: a failed login whose error names the token, a profile, a reply that does not
    // parse, a native request error with the token in its URL, and every other code.
    auto network = facebook::Facebook::to();
    network->addEventListener(facebook::events::FacebookEvent::RESULT, writesEvents());
    network->addEventListener(facebook::events::FacebookEvent::FAULT, writesEvents());
    network->logFunc(writesLog());
    network->initialize("app");
    social.answers["getAccessToken"] = Token;
    network->loadUserInfo();
    sendStatus(social, "SESSION_OPEN_ERROR", "bad token " + Token);
    network->loadUserInfo();
    sendStatus(social, "SESSION_OPEN_SUCCESS", "");
    sendStatus(social, social.last("requestWithGraphPath")->at(4).toText(),
               R"({"id":"1","name":")" + Name + R"(","link":"https://graph.test/)" + Token + R"("})");
    social.answers["isSessionOpen"] = true;
    network->loadFriends();
    sendStatus(social, social.last("requestWithGraphPath")->at(4).toText(), R"({"name":")" + Name + " " + Token);
    sendStatus(social, "LOGGING",
               "Request error: https://" + Name + ":" + Token + "@graph.test/me?access_token=" + Token + "&name=" + Name);
    sendEveryStatus(social, {"LOG", "SESSION_CHANGED", "OTHER"});

    ASSERT_TRUE(trace.contains("StatusEvent : LOGIN_SUCCESS (level: "));
    ASSERT_TRUE(trace.contains("[object AdMobAndroid] AdMob State Change : AdMobConnectEvent.error"));
    for (const auto& line : trace.lines()) {
        EXPECT_EQ(line.find(Token), std::string::npos) << line;
        EXPECT_EQ(line.find(Name), std::string::npos) << line;
    }
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        ++files;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes.find(Token), std::string::npos) << entry.path();
        EXPECT_EQ(bytes.find(Name), std::string::npos) << entry.path();
    }
    EXPECT_GT(files, 0) << "the protected store wrote its files";
}

}  // namespace
}  // namespace native
