/*
 * Checks the device extension as a script would use it: by creating a context and calling its
 * functions by name. Tests first write the system files they need, then call context(), which
 * registers the services with those folders and an optional alert presenter. Queries return their
 * values directly. Alerts answer later through a status event, so those tests must add a listener
 * and step a frame before looking at the result.
 */
#include "platform/system/DeviceServices.h"

#include "platform/events/StatusEvent.h"
#include "platform/system/ExtensionContext.h"
#include "tests/support/TempFolder.h"
#include "tests/platform/system/SystemFixture.h"

#include <filesystem>
#include <fstream>

using platform::events::StatusEvent;
using platform::system::DeviceServices;
using platform::system::ExtensionContext;
using platform::system::registerDeviceServices;

namespace {

// A /sys and an /etc of the test's own making.
class DeviceServicesTest : public support::SystemTest {
protected:
    // The members below are initialised before this body runs, so root is already usable here.
    DeviceServicesTest()
    {
        std::filesystem::create_directories(root / "etc");
        std::filesystem::create_directories(root / "sys/class/net");
    }

    // Replaces a file that already exists. The stream is a temporary that closes at the end of its
    // statement, so the text is on disk when this returns.
    void write(const std::string& relative, const std::string& text)
    {
        auto path = root / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    // The cases fill this by position and leave off the tail, so the order of the fields matters:
    // {"eth0", "up"} means a wired interface with a carrier.
    struct Interface {
        std::string name = {};
        std::string operstate = {};
        bool wireless = false;
        std::string uevent = {};
        std::string carrier = "1";
    };
    void addInterface(const Interface& interface)
    {
        std::string base = "sys/class/net/" + interface.name + "/";
        write(base + "operstate", interface.operstate + "\n");
        write(base + "carrier", interface.carrier + "\n");
        write(base + "uevent", interface.uevent);
        // A wireless interface is marked by the mere presence of this folder, which stays empty.
        if (interface.wireless) {
            std::filesystem::create_directories(root / (base + "wireless"));
        }
    }

    // Registration must come before creation so that the new context gets these folders and this
    // presenter. Registering again replaces the earlier settings, which lets a test call this once
    // for each case.
    std::shared_ptr<ExtensionContext> context(DeviceServices::AlertPresenter alert = {})
    {
        registerDeviceServices({.sysRoot = (root / "sys").string(), .etcRoot = (root / "etc").string(),
                                .alert = std::move(alert)});
        return ExtensionContext::createExtensionContext(DeviceServices::ExtensionID, "");
    }

    support::TempFolder tempFolder{"qv-system"};
    // Must stay below tempFolder: members are initialised in the order they are declared, and this
    // one refers to that one's path.
    const std::filesystem::path& root = tempFolder.path();
};

}  // namespace

TEST_F(DeviceServicesTest, TheDeviceRecordHasThirteenTextFieldsFromTheSystem)
{
    write("sys/class/dmi/id/product_name", "KFTT\n");
    write("sys/class/dmi/id/product_family", "Tablet Family\n");
    write("sys/class/dmi/id/sys_vendor", "Maker Inc.\n");
    write("sys/class/dmi/id/board_name", "board-7\n");
    // The system name is taken from NAME even though PRETTY_NAME comes first, and the quotes
    // around the values are removed.
    write("etc/os-release", "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian GNU/Linux\"\nVERSION_ID=\"12\"\n");
    auto services = context();
    ASSERT_TRUE(services);
    EXPECT_TRUE(services->call("initialize").isUndefined());
    auto info = services->call("deviceInfo");
    ASSERT_TRUE(info.isRecord());
    EXPECT_EQ(info.asRecord()->size(), 13u);
    // Every listed field must be text, including those the system gave no value for, so a script
    // can read them all without checking.
    for (const auto& field : DeviceServices::deviceInfoFields()) {
        EXPECT_TRUE(info.get(field).isText()) << field;
    }
    EXPECT_EQ(info.get("model").toText(), "KFTT");
    EXPECT_EQ(info.get("product").toText(), "Tablet Family");
    EXPECT_EQ(info.get("manufacturer").toText(), "Maker Inc.");
    EXPECT_EQ(info.get("device").toText(), "board-7");
    EXPECT_EQ(info.get("systemName").toText(), "Debian GNU/Linux");
    EXPECT_EQ(info.get("version").toText(), "12");
    EXPECT_EQ(info.get("serial").toText(), "");  // not readable here
    EXPECT_EQ(info.get("advertisingIdentifier").toText(), "");
    // No file written above sets this field, so its value depends on the machine and only its
    // presence can be checked.
    EXPECT_FALSE(info.get("hardware").toText().empty());
}

TEST_F(DeviceServicesTest, NetworkStateComesFromTheInterfaces)
{
    struct Case {
        const char* what;
        std::vector<Interface> interfaces;
        bool network;
        bool wifi;
        bool cellular;
    };
    // The state "unknown" is not enough to decide: tun0 counts when its carrier is 1, while lo is
    // left out although its carrier is 1 too. "dormant" does not count as up. The name usb0 says
    // nothing about a modem, so there the DEVTYPE line alone makes it cellular.
    const Case cases[] = {
        {"only loopback", {{"lo", "unknown"}}, false, false, false},
        {"wired up", {{"lo", "unknown"}, {"eth0", "up"}}, true, false, false},
        {"wired down, wireless up", {{"eth0", "down"}, {"wlan0", "up", true}}, true, true, false},
        {"wireless down", {{"wlan0", "dormant", true}}, false, false, false},
        {"modem up", {{"wwan0", "up", false, "DEVTYPE=wwan\n"}}, true, false, true},
        {"modem by type", {{"usb0", "up", false, "DEVTYPE=wwan\n"}}, true, false, true},
        {"tunnel with carrier", {{"tun0", "unknown"}}, true, false, false},
        {"tunnel without carrier", {{"tun0", "unknown", false, "", "0"}}, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Interfaces left over from the previous case would otherwise count in this one.
        std::filesystem::remove_all(root / "sys/class/net");
        std::filesystem::create_directories(root / "sys/class/net");
        for (const auto& interface : c.interfaces) {
            addInterface(interface);
        }
        auto services = context();
        EXPECT_EQ(services->call("enableNetwork").toBool(), c.network);
        EXPECT_EQ(services->call("enableWIFI").toBool(), c.wifi);
        EXPECT_EQ(services->call("enableCellularData").toBool(), c.cellular);
    }
    // With the whole tree gone the answer is a plain false and not an error.
    std::filesystem::remove_all(root / "sys");
    EXPECT_FALSE(context()->call("enableNetwork").toBool());
}

TEST_F(DeviceServicesTest, ShowAlertPassesTitleMessageAndButtonsAndReportsThePressedIndexLater)
{
    struct Shown {
        std::string title;
        std::string message;
        std::vector<std::string> buttons;
    };
    std::vector<Shown> shown;
    // The presenter captures this by reference, so assigning to it later changes what the next
    // alert returns.
    int answer = 1;
    auto services = context([&](const std::string& title, const std::string& message,
                                const std::vector<std::string>& buttons) {
        shown.push_back({title, message, buttons});
        return answer;
    });
    std::vector<std::string> levels;
    services->addEventListener(StatusEvent::STATUS, platform::core::Function::from([&](StatusEvent& event) {
                                   EXPECT_EQ(event.code(), "CLOSED_ALERT");
                                   levels.push_back(event.level());
                               }));
    // The script passes the message before the title, while the presenter receives the title
    // first. The buttons travel as one string and are split at the comma.
    services->call("showAlert", "Network is off", "Alert", "Yes,No");
    // The presenter's answer is not reported during the call itself; the event arrives with the
    // next frame.
    EXPECT_TRUE(levels.empty());
    stepFrames(1);
    // The level is the index of the pressed button as text, so "1" stands for No.
    EXPECT_EQ(levels, std::vector<std::string>{"1"});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Alert");
    EXPECT_EQ(shown[0].message, "Network is off");
    EXPECT_EQ(shown[0].buttons, (std::vector<std::string>{"Yes", "No"}));

    answer = 7;  // out of range: kept within the buttons shown
    services->call("showAlert", "m", "t", "OK");
    stepFrames(1);
    // One button leaves 0 as the only valid index, so 7 becomes 0.
    EXPECT_EQ(levels.back(), "0");
}

TEST_F(DeviceServicesTest, TheHeadlessAnswerIsFixedAndKeptWithinTheButtons)
{
    struct Case {
        int answer;
        const char* labels;
        std::string level;
    };
    // An answer past the last button is lowered to it: 5 with two buttons reports "1".
    const Case cases[] = {{0, "Yes,No", "0"}, {1, "Yes,No", "1"}, {5, "Yes,No", "1"}, {3, "", "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.labels);
        auto services = context(DeviceServices::fixedAlert(c.answer));
        std::string level;
        services->addEventListener(StatusEvent::STATUS, platform::core::Function::from(
                                                            [&](StatusEvent& event) { level = event.level(); }));
        services->call("showAlert", "message", "title", c.labels);
        stepFrames(1);
        EXPECT_EQ(level, c.level);
    }
    // A function name the extension does not know raises an error instead of returning undefined.
    EXPECT_THROW(context()->call("vibrate"), platform::core::ArgumentError);
}
