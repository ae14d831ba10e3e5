#include "native/libraries/gree/Gree.h"

#include "native/libraries/gree/GreePlatform.h"
#include "native/libraries/gree/data/GreeInitData.h"
#include "native/libraries/gree/data/GreeResultData.h"
#include "native/libraries/gree/events/GreeDataEvent.h"
#include "native/interfaces/ReplacedRequest.h"

#include "tests/native/NativeFixture.h"

#include <gtest/gtest.h>

namespace native::libraries::gree {
namespace {

using events::GreeDataEvent;
using nativetest::Call;
using platform::core::make;
using platform::core::Value;

const std::vector<std::string> AllEvents = {
    GreeDataEvent::ACHIEVEMENT_LIST_COMPLETE, GreeDataEvent::ACHIEVEMENT_UNLOCK_COMPLETE,
    GreeDataEvent::CONNECT_FAIL,              GreeDataEvent::FRIENDS_LIST_COMPLETE,
    GreeDataEvent::INVITE_COMPLETE,           GreeDataEvent::LEADERBOARD_LIST_COMPLETE,
    GreeDataEvent::LEADERBOARD_SET_SCORE_COMPLETE, GreeDataEvent::LOGIN_COMPLETE};

class GreeTest : public nativetest::NativeTest {
protected:
    GreeTest()
    {
        registerSide(GreePlatform::EXTENSION_ID, script);
        for (const auto& type : AllEvents) {
            gree->addEventListener(type, heard->listener());
        }
    }

    void answer(const std::string& kind, int result, const std::string& values = "[]")
    {
        sendStatus(script, kind, "{\"result\":" + std::to_string(result) + ",\"values\":" + values + "}");
    }

    nativetest::NativeScript script;
    std::shared_ptr<Gree> gree = make<Gree>();
};

TEST_F(GreeTest, GreeParamSettersWriteTheirKeys)
{
    data::GreeInitData data;
    EXPECT_EQ(data.greeParam().get("developmentMode"), "production");
    data.testMode(true);
    data.enableNotification(false);
    EXPECT_EQ(data.greeParam().get("developmentMode"), "sandbox");
    EXPECT_EQ(data.greeParam().get("notificationEnabled"), "false");
    const std::pair<std::uint32_t, double> levels[] = {{0, 0}, {49, 0}, {50, 50}, {99, 50}, {100, 100}, {500, 100}};
    for (auto [level, written] : levels) {
        data.logLevel(level);
        EXPECT_EQ(data.greeParam().get("logLevel").toNumber(), written) << level;
    }
}

TEST_F(GreeTest, InitializeUsesTheTestModeCredentialsThenLogsIn)
{
    data::GreeInitData data;
    data.appID = "app";
    data.appIDTestMode = "app-test";
    data.appName = "Hangul";
    data.key = "key";
    data.keyTestMode = "key-test";
    data.scecret = "secret";
    data.scecretTestMode = "secret-test";
    data.testMode(true);
    gree->initialize(data);
    ASSERT_EQ(script.names(), (std::vector<std::string>{"initialize", "isAuthorized", "login"}));
    auto args = *script.last("initialize");
    EXPECT_EQ((std::vector<Value>(args.begin(), args.begin() + 4)),
              (std::vector<Value>{"app-test", "Hangul", "key-test", "secret-test"}));
    EXPECT_EQ(args[4].get("developmentMode"), "sandbox");
    answer(GreePlatform::LOGIN, GreePlatform::SUCCEEDED);
    EXPECT_EQ(heard->types(), (std::vector<std::string>{GreeDataEvent::LOGIN_COMPLETE}));
    for (const auto& line : trace.lines()) {
        EXPECT_EQ(line.find("secret-test"), std::string::npos) << line;
    }
}

TEST_F(GreeTest, AnAuthorisedUserRunsTheOperationAtOnceWithDefaultRange)
{
    script.answers["isAuthorized"] = true;
    gree->achievementList();
    EXPECT_EQ(script.calls.back(), (Call{"loadAchievements", {1, 100}}));
    answer(GreePlatform::LOAD_ACHIEVEMENTS, GreePlatform::SUCCEEDED,
           R"([{"id":"a1","name":"First","score":10,"isUnlocked":true},{"id":"a2"}])");
    ASSERT_EQ(heard->types(), (std::vector<std::string>{GreeDataEvent::ACHIEVEMENT_LIST_COMPLETE}));
    auto list = std::static_pointer_cast<GreeDataEvent>(heard->events[0])->data().asList();
    ASSERT_EQ(list->size(), 2u);
    auto first = (*list)[0].as<data::GreeAchievementData>();
    EXPECT_EQ(first->name, "First");
    EXPECT_EQ(first->score, 10);
    EXPECT_TRUE(first->isUnlocked);
    EXPECT_EQ((*list)[1].as<data::GreeAchievementData>()->id, "a2");
}

TEST_F(GreeTest, AFailedLoginRaisesConnectFailAndDropsTheOperationWhileACancelledOneRunsIt)
{
    gree->leaderboradSetScore("board", "120");
    answer(GreePlatform::LOGIN, GreePlatform::FAILED);
    EXPECT_EQ(heard->types(), (std::vector<std::string>{GreeDataEvent::CONNECT_FAIL}));
    answer(GreePlatform::LOGIN, GreePlatform::SUCCEEDED);
    EXPECT_FALSE(script.last("createScore"));

    gree->leaderboradSetScore("board", "120");
    answer(GreePlatform::LOGIN, GreePlatform::CANCELLED);
    EXPECT_EQ(script.calls.back(), (Call{"createScore", {"board", "120"}}));
    answer(GreePlatform::CREATE_SCORE, GreePlatform::SUCCEEDED);
    answer(GreePlatform::CREATE_SCORE, GreePlatform::CANCELLED);
    EXPECT_EQ(heard->types(), (std::vector<std::string>{GreeDataEvent::CONNECT_FAIL,
                                                        GreeDataEvent::LEADERBOARD_SET_SCORE_COMPLETE}));
}

TEST_F(GreeTest, DialogAnswersTurnIntoEventsByKindAndCode)
{
    script.answers["isAuthorized"] = true;
    gree->inviteDialogShow({"u1", "u2"}, "http://x", "come");
    EXPECT_EQ(script.last("showInviteDialog")->at(0), "come");
    gree->requestDialog();
    EXPECT_EQ(script.last("showRequestDialog")->at(0).get("title"), "request title");
    gree->shareDialog();
    EXPECT_NE(script.last("showShareDialog")->at(2).toText().find("\"640\""), std::string::npos);
    struct Case {
        std::string kind;
        int code;
        std::vector<std::string> raised;
    };
    const Case cases[] = {
        {GreePlatform::SHOW_INVITE_DIALOG, GreePlatform::DIALOG_OPENED, {GreeDataEvent::INVITE_COMPLETE}},
        {GreePlatform::SHOW_INVITE_DIALOG, GreePlatform::DIALOG_CLOSED, {GreeDataEvent::CONNECT_FAIL}},
        {GreePlatform::SHOW_REQUEST_DIALOG, GreePlatform::DIALOG_OPENED, {}},
        {GreePlatform::SHOW_REQUEST_DIALOG, GreePlatform::DIALOG_CLOSED, {GreeDataEvent::CONNECT_FAIL}},
        {GreePlatform::SHOW_SHARE_DIALOG, GreePlatform::DIALOG_CLOSED, {}},
        {GreePlatform::LOAD_FRIENDS, GreePlatform::CANCELLED, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind + " " + std::to_string(c.code));
        heard->events.clear();
        answer(c.kind, c.code);
        EXPECT_EQ(heard->types(), c.raised);
    }
}

TEST_F(GreeTest, FriendsNeedALocalUserAndAMalformedAnswerIsAFailure)
{
    script.answers["isAuthorized"] = true;
    gree->friendsList(5, 9);
    EXPECT_FALSE(script.last("loadFriends"));
    EXPECT_EQ(heard->types(), (std::vector<std::string>{GreeDataEvent::CONNECT_FAIL}));

    heard->events.clear();
    script.answers["getLocalUser"] = Value::record({{"id", "me"}});
    gree->friendsList(5, 9);
    EXPECT_EQ(script.calls.back(), (Call{"loadFriends", {"me", 5, 9}}));
    sendStatus(script, GreePlatform::LOAD_FRIENDS, "{\"result\":1,\"values\":[");
    EXPECT_EQ(heard->types(), (std::vector<std::string>{GreeDataEvent::CONNECT_FAIL}));
    EXPECT_TRUE(trace.contains("Gree: the answer to loadFriends is no JSON record with a result code (22 bytes)"));
}

TEST_F(GreeTest, AWaitingOperationReplacedByALaterOneFailsAtOnce)
{
    gree->achievementUnlock("a1");
    gree->leaderboardShow("board");
    ASSERT_EQ(heard->types(), (std::vector<std::string>{GreeDataEvent::CONNECT_FAIL}));
    auto failure = std::static_pointer_cast<GreeDataEvent>(heard->events[0])->data();
    EXPECT_EQ(failure.get("code"), interfaces::REQUEST_REPLACED);
    EXPECT_EQ(failure.get("message"), "achievementUnlock was replaced by a later request before the login answered");
    heard->events.clear();
    answer(GreePlatform::LOGIN, GreePlatform::SUCCEEDED);
    EXPECT_TRUE(heard->events.empty());
    EXPECT_FALSE(script.last("unlockAchievement"));
    auto dashboard = *script.last("showDashboard");
    EXPECT_EQ(dashboard[0], 2);
    EXPECT_EQ(dashboard[1].get("leaderboard_id"), "board");
    gree->dispose();
    EXPECT_EQ(script.names().back(), "shutdown");
}

}  // namespace
}  // namespace native::libraries::gree
