/*
 * Checks the device-services wrapper from both ends: what it passes to the native side and what it
 * makes of answers, statuses and failures coming back. onSystem() picks the system and registers a
 * FakeDeviceSide, which records calls into the test's NativeScript and answers from it. Statuses
 * travel the other way, from sendStatus() through the stored sink to the wrapper. The system name
 * decides which path is tested: native calls, network interfaces or the desktop variant.
 */
#include "runtime/basic/Basic.h"

#include "runtime/basic/BasicWeb.h"
#include "runtime/basic/events/NativeAlertEvent.h"

#include "tests/runtime/RuntimeFixture.h"

#include "platform/net/NetworkInfo.h"
#include "platform/system/Capabilities.h"
#include "platform/system/NativeSides.h"

#include <gtest/gtest.h>

namespace runtime::basic {
namespace {

using platform::core::Arguments;
using platform::core::make;
using platform::core::Value;
using platform::system::NativeSides;

// What the fake native side saw and how it answers.
struct NativeScript {
    std::vector<std::pair<std::string, Arguments>> calls;
    std::map<std::string, Value> answers;
    std::string failing;  // a function that throws
    // Filled when the factory in onSystem() builds the side, so the tests that send a status call
    // initialize() first.
    platform::system::StatusSink status;
};

// Works on the test's script by reference, so a test can change answers or failing between two
// calls and the next call follows the change.
class FakeDeviceSide final : public platform::system::NativeSide {
public:
    explicit FakeDeviceSide(NativeScript& script) : m_script(script) {}

    std::optional<Value> call(const std::string& name, const Arguments& args) override
    {
        // Recorded before the failure check, so a call that throws still shows up in calls.
        m_script.calls.emplace_back(name, args);
        if (name == m_script.failing) {
            throw platform::core::Error("native " + name + " failed");
        }
        // A function without a scripted answer gets a default Value, which the wrapper's flags
        // read as false.
        auto found = m_script.answers.find(name);
        return found != m_script.answers.end() ? found->second : Value();
    }

private:
    NativeScript& m_script;
};

// Gives a record with each field present and only the model filled in; tests that need a malformed
// answer pass a plain Value instead.
Value fullRecord(const std::string& model)
{
    platform::core::ValueRecord fields;
    for (const char* name : {"model", "version", "uuid", "name", "systemName", "advertisingIdentifier", "device",
                             "product", "manufacturer", "hardware", "versionSDK", "androidID", "serial"}) {
        fields[name] = "";
    }
    fields["model"] = model;
    return Value::record(std::move(fields));
}

platform::net::NetworkInterface networkInterface(const std::string& name, bool active)
{
    platform::net::NetworkInterface interface;
    interface.name = name;
    interface.active = active;
    return interface;
}

class BasicTest : public runtime::testing::RuntimeTest {
protected:
    BasicTest() { reset(); }
    // Runs while script is still alive. The base destructor resets as well, but only after the
    // members are gone, and the fake side refers to script.
    ~BasicTest() override { reset(); }

    static void reset()
    {
        testing::resetBasic();
        platform::system::testing::resetNativeSides();
        platform::system::testing::resetCapabilities();
        platform::net::testing::resetNetworkInfo();
    }

    // Runs as the given system, with the fake native side registered when `native` is true.
    std::shared_ptr<Basic> onSystem(const std::string& os, bool native = true)
    {
        // Comes before Basic::to(), whose result depends on the system: "Mac OS 10.8" yields a
        // BasicWeb, a device name the native wrapper.
        platform::system::Capabilities::override({.os = os});
        if (native) {
            NativeSides::add(Basic::EXTENSION_ID, [this](const std::string&, const platform::system::StatusSink& sink) {
                script.status = sink;
                return std::make_unique<FakeDeviceSide>(script);
            });
        }
        return Basic::to();
    }

    void sendStatus(const std::string& code, const std::string& level)
    {
        script.status(code, level);
        // Lets the loop take a step, so that a status delivered through it has arrived before the
        // test looks.
        advance(1);
    }

    std::shared_ptr<runtime::testing::CallLog> logged = make<runtime::testing::CallLog>();
    NativeScript script;
};

// The labels reach the native side as one comma-joined string, with "OK" when none are given, and
// the message goes before the title although showAlert() takes the title first.
TEST_F(BasicTest, ShowAlertPassesMessageTitleAndJoinedLabelsAndTheClosingComesBackAsAnEvent)
{
    auto basic = onSystem("iPhone OS 6.1 iPad2,1");
    basic->initialize();
    std::vector<std::uint32_t> pressed;
    basic->addEventListener(events::NativeAlertEvent::CLOSED,
                            platform::core::Function::of(logged, "closed", [&](std::shared_ptr<platform::events::Event> e) {
                                pressed.push_back(std::static_pointer_cast<events::NativeAlertEvent>(e)->buttonIndex());
                            }));
    basic->showAlert("Alert", "text", {"Yes", "No"});
    basic->showAlert("Title", "only");
    // The first of the three calls is the one made by initialize(), so the alerts sit at indices 1
    // and 2.
    ASSERT_EQ(script.calls.size(), 3u);
    EXPECT_EQ(script.calls[1], (std::pair<std::string, Arguments>{"showAlert", {"text", "Alert", "Yes,No"}}));
    EXPECT_EQ(script.calls[2], (std::pair<std::string, Arguments>{"showAlert", {"only", "Title", "OK"}}));
    // Only plain digits count as a button index: "12" gives 12, while "-1", "2.5" and " 3" are not
    // parsed in part but fall back to 0. The event is still sent, so each level adds one entry to
    // pressed.
    for (const char* level : {"1", "0", "12", "abc", "-1", "2.5", "", " 3"}) {
        sendStatus("CLOSED_ALERT", level);
    }
    EXPECT_EQ(pressed, (std::vector<std::uint32_t>{1, 0, 12, 0, 0, 0, 0, 0}));
}

// The level may carry a token, so its text must stay out of both outputs; "token=secret-1" appears
// only as 14 bytes.
TEST_F(BasicTest, EveryStatusReachesTheDebugOutputAndTheLogFunctionAsItsCodeAndTheSizeOfItsLevel)
{
    auto basic = onSystem("Linux 6.1");
    basic->initialize(logged->function());
    sendStatus("LOG", "token=secret-1");
    sendStatus("LOGIN_SUCCESS", "secret-22");
    sendStatus("TOKEN_RECEIVED", "");
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{"StatusEvent : LOG (level: 14 bytes)",
                                                       "StatusEvent : LOGIN_SUCCESS (level: 9 bytes)",
                                                       "StatusEvent : TOKEN_RECEIVED (level: 0 bytes)"}));
    EXPECT_EQ(logged->calls, (std::vector<Arguments>{{"LOG", "(level: 14 bytes)"},
                                                     {"LOGIN_SUCCESS", "(level: 9 bytes)"},
                                                     {"TOKEN_RECEIVED", "(level: 0 bytes)"}}));
}

// The second logFunc() call is ignored, so "a" goes to the first log. initialize(second) then
// replaces it for "b", and initialize() without an argument removes it, so "c" reaches neither
// log.
TEST_F(BasicTest, TheLogFunctionIsSetOnceButInitializeReplacesIt)
{
    auto basic = onSystem("Linux 6.1");
    auto second = make<runtime::testing::CallLog>();
    basic->logFunc(logged->function());
    basic->logFunc(second->function());
    basic->showLog("a");
    basic->initialize(second->function());
    basic->showLog("b");
    basic->initialize();
    basic->showLog("c");
    EXPECT_EQ(logged->firstArguments(), std::vector<std::string>{"a"});
    EXPECT_EQ(second->firstArguments(), std::vector<std::string>{"b"});
}

// The third interface, "wifi" in lower case, is active in each case yet must not count: with WIFI
// and mobile both off, all three flags are false.
TEST_F(BasicTest, AndroidNetworkFlagsComeFromTheInterfacesNamedWifiAndMobile)
{
    struct Case {
        bool wifi;
        bool mobile;
        bool network;
    };
    auto basic = onSystem("Linux 6.1");
    basic->initialize();
    for (auto c : {Case{false, true, true}, Case{true, false, true}, Case{false, false, false}}) {
        SCOPED_TRACE(::testing::Message() << c.wifi << c.mobile);
        platform::net::NetworkInfo::networkInfo()->interfaceSource([c] {
            return std::vector<platform::net::NetworkInterface>{networkInterface("WIFI", c.wifi),
                                                                networkInterface("mobile", c.mobile),
                                                                networkInterface("wifi", true)};
        });
        EXPECT_EQ(basic->enableWIFI(), c.wifi);
        EXPECT_EQ(basic->enableCellularData(), c.mobile);
        EXPECT_EQ(basic->enableNetwork(), c.network);
    }
}

// Answers are fetched anew on each request, so swapping the scripted device record between two
// calls changes the result; a value that is not a record gives an empty optional instead of an
// error.
TEST_F(BasicTest, IOSFlagsAndDeviceRecordComeFromNativeCalls)
{
    auto basic = onSystem("iPhone OS 6.1 iPhone4,1");
    script.answers = {{"enableNetwork", false}, {"enableWIFI", true}, {"deviceInfo", fullRecord("KFTT")}};
    basic->initialize();
    EXPECT_FALSE(basic->enableNetwork());
    EXPECT_TRUE(basic->enableWIFI());
    EXPECT_FALSE(basic->enableCellularData());  // undefined answer reads as false
    auto info = basic->deviceInfo();
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->model, "KFTT");
    script.answers["deviceInfo"] = Value("not a record");
    EXPECT_FALSE(basic->deviceInfo().has_value());
}

// A thrown error and an undefined answer differ: enableNetwork() falls back to true when the call
// throws, but a flag reads as false when the side answers with nothing. Each error ends as one
// debug line and does not reach the caller.
TEST_F(BasicTest, AFailingNativeCallIsLoggedAndGivesTheDefault)
{
    auto basic = onSystem("iPhone OS 6.1");
    script.failing = "initialize";
    basic->initialize();
    script.failing = "enableNetwork";
    EXPECT_TRUE(basic->enableNetwork());
    script.failing = "deviceInfo";
    EXPECT_FALSE(basic->deviceInfo().has_value());
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{"native initialize failed", "native enableNetwork failed",
                                                       "native deviceInfo failed"}));
}

// The flags default to true here, but deviceInfo() is an empty optional, whereas BasicWeb returns
// a blank record.
TEST_F(BasicTest, WithoutANativeSideTheDeviceWrapperAnswersAsTheDesktopDoes)
{
    auto basic = onSystem("iPhone OS 6.1", false);
    basic->initialize();
    EXPECT_TRUE(trace.contains("Basic: no native side for kr.quillvane.extension.Basic"));
    EXPECT_FALSE(basic->deviceInfo().has_value());
    EXPECT_TRUE(basic->enableNetwork());
    EXPECT_TRUE(basic->enableWIFI());
    EXPECT_TRUE(basic->enableCellularData());
    basic->showAlert("t", "m");  // nothing to call, nothing thrown
}

// The fake side is registered here too, so the empty call list shows that the desktop variant
// leaves it alone. The exact trace also shows that showAlert() writes no debug line.
TEST_F(BasicTest, OnADesktopTheWrapperIsTheWebVariant)
{
    auto basic = onSystem("Mac OS 10.8");
    ASSERT_NE(std::dynamic_pointer_cast<BasicWeb>(basic), nullptr);
    basic->initialize(logged->function());
    basic->showAlert("t", "m");
    EXPECT_EQ(basic->deviceInfo(), data::DeviceInfo{});
    EXPECT_TRUE(basic->enableNetwork());
    EXPECT_TRUE(script.calls.empty());
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{"BasicWeb construct", "Basic initialized"}));
}

}  // namespace
}  // namespace runtime::basic
