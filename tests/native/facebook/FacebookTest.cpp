#include "native/facebook/Facebook.h"

#include "native/facebook/FacebookWeb.h"
#include "native/facebook/data/FacebookUserData.h"
#include "native/facebook/events/FacebookEvent.h"
#include "native/interfaces/ReplacedRequest.h"

#include "tests/native/NativeFixture.h"

#include <gtest/gtest.h>

namespace native::facebook {
namespace {

using events::FacebookEvent;
using nativetest::Call;
using platform::core::Function;
using platform::core::make;
using platform::core::Value;

class FacebookTest : public nativetest::NativeTest {
protected:
    std::shared_ptr<Facebook> onDevice(const std::string& os = "iPhone OS 6.1 iPhone4,1")
    {
        system(os);
        registerSide(Facebook::EXTENSION_ID, script);
        auto facebook = Facebook::to();
        facebook->addEventListener(FacebookEvent::RESULT, heard->listener());
        facebook->addEventListener(FacebookEvent::FAULT, heard->listener());
        return facebook;
    }

    std::shared_ptr<FacebookEvent> event(std::size_t index) const
    {
        return std::static_pointer_cast<FacebookEvent>(heard->events.at(index));
    }
    // The callback name of the last graph request or dialog.
    std::string lastCallbackName(const std::string& function, std::size_t position) const
    {
        return script.last(function)->at(position).toText();
    }

    nativetest::NativeScript script;
};

TEST_F(FacebookTest, TheAccessorChoosesByPlatformAndASecondConstructionThrows)
{
    system("Mac OS 10.8");
    auto web = Facebook::to();
    EXPECT_NE(std::dynamic_pointer_cast<FacebookWeb>(web), nullptr);
    EXPECT_EQ(Facebook::to(), web);
    try {
        (void)make<Facebook>();
        FAIL() << "a second Facebook was built";
    } catch (const platform::core::Error& error) {
        EXPECT_EQ(error.message(), "This is a singleton, use getInstance(), do not call the constructor directly.");
    }
    EXPECT_FALSE(web->openedSession());
    web->login();
    web->loadFriends();
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{"login", "loadOpenGraph"}));

    reset();
    auto device = onDevice("Linux 3.4 Android");
    EXPECT_EQ(std::dynamic_pointer_cast<FacebookWeb>(device), nullptr);
    EXPECT_EQ(script.contexts, 1);
}

TEST_F(FacebookTest, LoginWithAnOpenSessionAnswersOneFrameLaterOnce)
{
    auto facebook = onDevice();
    script.answers["isSessionOpen"] = true;
    facebook->login();
    facebook->login();
    EXPECT_TRUE(heard->events.empty());
    stepFrames(2);
    EXPECT_EQ(heard->types(), (std::vector<std::string>{"result"}));
}

TEST_F(FacebookTest, LoginOpensASessionWithThePermissionsAndReportsItsAnswer)
{
    auto facebook = onDevice();
    facebook->initialize("app-id");
    facebook->initialize("other");
    EXPECT_EQ(script.calls.front(), (Call{"init", {"app-id", nullptr}}));
    facebook->login();
    auto open = *script.last("openSessionWithPermissions");
    EXPECT_EQ(open[0].asList()->size(), 2u);
    EXPECT_EQ(open[1], "readAndPublish");
    sendStatus(script, "SESSION_OPEN_CANCEL", "");
    facebook->login();
    sendStatus(script, "SESSION_OPEN_ERROR", "no network");
    facebook->login();
    sendStatus(script, "SESSION_OPEN_SUCCESS", "");
    ASSERT_EQ(heard->types(), (std::vector<std::string>{"fault", "fault", "result"}));
    EXPECT_TRUE(event(0)->cancelled());
    EXPECT_EQ(event(1)->errorMessage(), "no network");
    EXPECT_FALSE(event(1)->cancelled());
}

TEST_F(FacebookTest, UserInfoAsksForTheFieldsAfterLoginAndBecomesAProfile)
{
    auto facebook = onDevice();
    script.answers["getAccessToken"] = "token-1";
    facebook->loadUserInfo({"email"});
    EXPECT_FALSE(script.last("requestWithGraphPath"));
    sendStatus(script, "SESSION_OPEN_SUCCESS", "");
    auto request = *script.last("requestWithGraphPath");
    EXPECT_EQ(request[0], "me");
    EXPECT_EQ(request[1].asList()->at(0), "fields");
    EXPECT_EQ(request[2].asList()->at(0), Facebook::USER_FIELDS + ",email");
    EXPECT_EQ(request[3], "GET");
    sendStatus(script, request[4].toText(),
               R"({"id":"42","first_name":"Ha","verified":true,"picture":{"data":{"url":"http://p/42.png"}}})");
    ASSERT_EQ(heard->types(), (std::vector<std::string>{"result"}));
    auto user = event(0)->userData();
    ASSERT_TRUE(user);
    EXPECT_EQ(user->id, "42");
    EXPECT_EQ(user->firstName, "Ha");
    EXPECT_EQ(user->picture, "http://p/42.png");
    EXPECT_EQ(user->accessToken, "token-1");
    EXPECT_TRUE(user->verified);
    EXPECT_EQ(user->getPictureWithSize(platform::display::Rectangle(0, 0, 50, 60.5)),
              data::FacebookUserData::graphURL() + "42/picture?width=50&height=60.5");
    EXPECT_FALSE(facebook->hasCallback(request[4].toText()));
    for (const auto& line : trace.lines()) {
        EXPECT_EQ(line.find("token-1"), std::string::npos) << line;
    }
}

TEST_F(FacebookTest, GraphRequestsKeepTheirMethodsAndEachHasANameOfItsOwnWithinOneMillisecond)
{
    auto facebook = onDevice();
    script.answers["isSessionOpen"] = true;
    facebook->loadOpenGraph("me", nullptr, "PUT");
    EXPECT_EQ(script.names(), (std::vector<std::string>{}));

    std::vector<std::string> replies;
    auto first = Function::of(heard, "first", [&](Value reply) { replies.push_back("first " + reply.get("n").toText()); });
    auto second = Function::of(heard, "second", [&](Value reply) { replies.push_back("second " + reply.get("n").toText()); });
    facebook->loadOpenGraph("a", Value::record({{"k", "v"}}), "POST", first);
    std::string firstName = lastCallbackName("requestWithGraphPath", 4);
    facebook->loadOpenGraph("b", nullptr, "DELETE", second);
    std::string secondName = lastCallbackName("requestWithGraphPath", 4);
    EXPECT_NE(firstName, secondName);
    // Both replies arrive in one frame, the later request's first.
    script.status(secondName, R"({"n":2})");
    script.status(firstName, R"({"n":1})");
    script.status(firstName, R"({"n":3})");
    advance(1);
    EXPECT_EQ(replies, (std::vector<std::string>{"second 2", "first 1"}));
    EXPECT_FALSE(facebook->hasCallback(firstName) || facebook->hasCallback(secondName));
}

TEST_F(FacebookTest, ARequestWaitingForALoginHoldsTheWrapperWeaklyAndStillRunsAfterTheLogin)
{
    auto facebook = onDevice();
    const auto held = facebook.use_count();
    // A graph request and a dialog, each waiting for its login.
    const std::vector<std::pair<std::string, std::function<void()>>> requests = {
        {"requestWithGraphPath", [&] { facebook->loadUserInfo(); }},
        {"dialog", [&] { facebook->post(); }},
    };
    for (const auto& [native, ask] : requests) {
        SCOPED_TRACE(native);
        ask();
        EXPECT_FALSE(script.last(native));
        EXPECT_EQ(facebook.use_count(), held) << "the stored call does not hold the wrapper";
        sendStatus(script, "SESSION_OPEN_SUCCESS", "");
        EXPECT_TRUE(script.last(native)) << "the stored call ran";
    }
}

TEST_F(FacebookTest, ARequestWaitingForALoginFailsAtOnceWhenALaterRequestOrLoginReplacesIt)
{
    auto facebook = onDevice();
    facebook->loadFriends();
    facebook->post();
    ASSERT_EQ(heard->types(), (std::vector<std::string>{"fault"}));
    EXPECT_EQ(event(0)->errorMessage(), "The graph request was replaced by a later request before the login answered");
    EXPECT_EQ(event(0)->data().get("code"), interfaces::REQUEST_REPLACED);
    facebook->login();
    ASSERT_EQ(heard->types(), (std::vector<std::string>{"fault", "fault"}));
    EXPECT_EQ(event(1)->errorMessage(), "The feed dialog was replaced by a later request before the login answered");
    sendStatus(script, "SESSION_OPEN_SUCCESS", "");
    EXPECT_EQ(heard->types(), (std::vector<std::string>{"fault", "fault", "result"}));
    EXPECT_FALSE(script.last("dialog") || script.last("requestWithGraphPath"));
}

TEST_F(FacebookTest, BadRepliesAndRequestErrorsBecomeFaults)
{
    auto facebook = onDevice();
    script.answers["isSessionOpen"] = true;
    facebook->loadFriends();
    std::string name = lastCallbackName("requestWithGraphPath", 4);
    sendStatus(script, name, R"({"name":"Private Person)");
    sendStatus(script, "LOGGING", "Request error: 400");
    sendStatus(script, "LOGGING", "all fine");
    sendStatus(script, "LOGGING", "Request error: https://me:secret@graph.test/me?access_token=secret#me");
    sendStatus(script, "LOGGING", "Request error: (#200) Requires extended permission: publish_actions. Why?");
    sendStatus(script, "LOGGING", "Request error: (#100) see me:pa'ss@graph.test/x?sig=secret. Why?");
    ASSERT_EQ(heard->types(), (std::vector<std::string>{"fault", "fault", "fault", "fault", "fault"}));
    // The fault names the reply, never quotes it.
    EXPECT_EQ(event(0)->errorMessage(), "The reply to " + name + " is no valid JSON (23 bytes)");
    EXPECT_EQ(event(1)->errorMessage(), "Request error: 400");
    // An address in a native text shows neither user and password nor query and fragment.
    EXPECT_EQ(event(2)->errorMessage(), "Request error: https://graph.test/me");
    // The network's own words stay whole; only the addresses in them are scrubbed.
    EXPECT_EQ(event(3)->errorMessage(), "Request error: (#200) Requires extended permission: publish_actions. Why?");
    EXPECT_EQ(event(4)->errorMessage(), "Request error: (#100) see graph.test/x Why?");

    heard->events.clear();
    advance(5);
    facebook->loadFriends();
    sendStatus(script, lastCallbackName("requestWithGraphPath", 4), R"({"data":[{"id":"1","name":"A"},{"id":"2"}]})");
    ASSERT_EQ(heard->types(), (std::vector<std::string>{"result"}));
    ASSERT_EQ(event(0)->friends()->size(), 2u);
    EXPECT_EQ(event(0)->friends()->at(0).as<data::FacebookUserData>()->name, "A");
}

TEST_F(FacebookTest, DialogsCarryTheirParametersAndRepliesDecideResultOrFault)
{
    auto facebook = onDevice();
    script.answers["isSessionOpen"] = true;
    std::vector<std::string> ids = {"7", "8"};
    facebook->inviteFriend(ids);
    EXPECT_EQ(ids.size(), 2u);
    auto invite = *script.last("dialog");
    EXPECT_EQ(invite[0], "apprequests");
    EXPECT_EQ(invite[1].asList()->size(), 3u);
    EXPECT_EQ(invite[4], false);
    sendStatus(script, invite[3].toText(), R"({"cancel":true})");

    advance(5);
    facebook->post();
    auto feed = *script.last("dialog");
    EXPECT_EQ(feed[0], "feed");
    std::map<std::string, std::string> params;
    for (std::size_t i = 0; i < feed[1].asList()->size(); ++i) {
        params[feed[1].asList()->at(i).toText()] = feed[2].asList()->at(i).toText();
    }
    EXPECT_EQ(params, (std::map<std::string, std::string>{{"name", "Hollowfen"},
                                                          {"caption", "This is Amazing Game!"},
                                                          {"description", "Play with me!"}}));
    EXPECT_EQ(feed[4], true);
    sendStatus(script, feed[3].toText(), R"({"error":"denied"})");

    advance(5);
    facebook->bragToFriend();
    sendStatus(script, lastCallbackName("dialog", 3), R"({"post_id":"1"})");

    ASSERT_EQ(heard->types(), (std::vector<std::string>{"fault", "fault", "result"}));
    EXPECT_TRUE(event(0)->cancelled());
    EXPECT_EQ(event(1)->errorMessage(), "denied");
}

TEST_F(FacebookTest, OpeningUrlsReachTheNativeSideOnIos)
{
    platform::system::Capabilities::override({.manufacturer = "Quillvane iOS"});
    auto facebook = onDevice();
    auto application = platform::system::NativeApplication::nativeApplication();
    application->invoke({}, {}, "fb123://authorize");
    application->invoke({});
    stepFrames(1);
    EXPECT_EQ(script.calls, (std::vector<Call>{{"handleOpenURL", {"fb123://authorize"}}}));
}

}  // namespace
}  // namespace native::facebook
