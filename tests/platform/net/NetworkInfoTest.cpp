/*
 * Feeds the network info a list of interfaces that the test owns, edits that list and steps the
 * loop clock to see which edits send a change event. The fixture installs the list and the
 * recorder before the test body runs. The last test leaves that list aside and asks the system for
 * its real interfaces.
 */
#include "platform/net/NetworkInfo.h"

#include "tests/support/EventRecorder.h"
#include "tests/support/LoopFixture.h"

#include <algorithm>

using namespace platform;
using net::NetworkInfo;
using net::NetworkInterface;

namespace {

class NetworkInfoTest : public support::LoopTest {
protected:
    NetworkInfoTest()
    {
        info = NetworkInfo::networkInfo();
        info->interfaceSource([this] { return interfaces; });
        recorder->listen(info, NetworkInfo::NETWORK_CHANGE, "info");
    }
    // The source lambda holds this fixture's pointer, so the reset runs here, before the members
    // are destroyed.
    ~NetworkInfoTest() override { net::testing::resetNetworkInfo(); }

    std::vector<NetworkInterface> interfaces{{"lo", true, true, "", {"127.0.0.1"}},
                                             {"wlan0", true, false, "aa:bb:cc:dd:ee:ff", {"192.168.0.2"}}};
    std::shared_ptr<NetworkInfo> info;
    std::shared_ptr<support::EventRecorder> recorder = core::make<support::EventRecorder>();
};

}  // namespace

TEST_F(NetworkInfoTest, AChangeOfTheInterfacesIsNoticedWithinASecond)
{
    advance(3000);
    stepFrames(1);
    EXPECT_TRUE(recorder->entries().empty()) << "no change, no notice";

    interfaces[1].active = false;
    // Ten frames are 333 ms of loop time, so 31 are about 1033 ms, just over a second.
    stepFrames(31);
    EXPECT_EQ(recorder->types(), (std::vector<std::string>{"networkChange"}));

    recorder->clear();
    interfaces[1].active = true;
    // State and address change together, yet one event is expected for both.
    interfaces[1].addresses = {"10.0.0.5"};
    stepFrames(31);
    EXPECT_EQ(recorder->types(), (std::vector<std::string>{"networkChange"}));

    recorder->clear();
    interfaces.pop_back();
    stepFrames(31);
    EXPECT_EQ(recorder->types(), (std::vector<std::string>{"networkChange"}));
    EXPECT_EQ(info->findInterfaces().size(), 1u);
}

TEST_F(NetworkInfoTest, TheSystemSourceListsTheLoopback)
{
    auto system = net::systemInterfaces();
    auto loopback = std::find_if(system.begin(), system.end(), [](const NetworkInterface& i) { return i.loopback; });
    ASSERT_NE(loopback, system.end());
    EXPECT_TRUE(std::find(loopback->addresses.begin(), loopback->addresses.end(), "127.0.0.1") !=
                loopback->addresses.end());
}
