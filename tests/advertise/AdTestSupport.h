/*
 * Runs a real banner against HTTP servers on loopback and controls its surroundings from the test.
 * The handlers of AdServers run on server threads, so they guard the list reply and the recorded
 * forms with a mutex. BannerTest points the banner's settings at those servers before start()
 * makes one, and resets process-wide settings afterwards. A test sets the list and the holds
 * first, calls start(), then pumps until the banner has reached the state to check.
 */
#pragma once

#include "advertise/Banner.h"
#include "advertise/Data/DataLoader.h"

#include "tests/platform/net/NetTestSupport.h"
#include "tests/support/display/StageFixture.h"

#include "platform/display/BitmapData.h"
#include "platform/net/Browser.h"
#include "platform/net/HttpClient.h"
#include "platform/net/NetworkInfo.h"
#include "platform/net/TextDecoding.h"
#include "platform/system/Capabilities.h"
#include "platform/system/NativeApplication.h"

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace adtest {

// The maker's servers on loopback: the probe page (a server of its own, so that stopping it takes the banner
// offline), the advert list (held at the gate while `holdFirstList` is set, the first request only), PNG
// images "/img/N.png" and "/page", which is no image.
class AdServers {
public:
    AdServers()
    {
        probe.routes().Get("/", [](const httplib::Request&, httplib::Response& response) { response.status = 200; });
        probe.start();
        // The form is recorded before the wait, and the lock is released first: a test can then
        // see the held request through listForms() and have a second one answered while the first
        // still waits. The reply is read only after the gate, so a held request gets the list as
        // it stands on release.
        ads.routes().Post(advertise::data::DataLoader::LIST_PATH,
                          [this](const httplib::Request& request, httplib::Response& response) {
                              int number = 0;
                              {
                                  std::lock_guard lock(m_mutex);
                                  m_listForms.push_back(request.get_param_value("sType") + "/" +
                                                        request.get_param_value("sLang"));
                                  number = static_cast<int>(m_listForms.size());
                              }
                              if (number == 1 && holdFirstList) {
                                  ads.gate.wait();
                              }
                              std::lock_guard lock(m_mutex);
                              response.set_content(listReply, "text/xml");
                          });
        ads.routes().Get("/img/(\\d+).png", [this](const httplib::Request& request, httplib::Response& response) {
            // The pattern admits digits only, so a heldImage of -1 holds nothing. The index goes
            // into the low bits of the fill colour: image 2 is a 4 by 4 square of 0xFF000002.
            const int index = std::stoi(request.matches[1]);
            if (index == heldImage) {
                ads.gate.wait();
            }
            auto png = platform::core::make<platform::display::BitmapData>(4, 4, false, 0xFF000000u + index)->encodePng();
            response.set_content(std::string(png.begin(), png.end()), "image/png");
        });
        // A page the loader reads as a movie: content, but no image.
        ads.routes().Get("/page", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(R"({"format": "quillvane-movie", "version": 1, "frameRate": 24, )"
                                 R"("stage": {"width": 4, "height": 4}, "symbols": {}})",
                                 "text/html");
        });
        ads.start();
    }

    // A list of the given entries, each {name, store page, image} written as the server writes them.
    void list(const std::vector<std::array<std::string, 3>>& entries)
    {
        // Names and addresses go in without XML escaping, so an entry with "&" or "<" would break
        // the document. Bytes stay as given, which lets a test send a name in another code page.
        std::string xml = "<list>";
        for (const auto& [name, store, image] : entries) {
            xml += "<app name=\"" + name + "\"><app_store_url>" + store + "</app_store_url><image_url>" + image +
                   "</image_url></app>";
        }
        std::lock_guard lock(m_mutex);
        listReply = xml + "</list>";
    }
    std::string image(int index) const { return ads.url("/img/" + std::to_string(index) + ".png"); }
    std::vector<std::string> listForms()
    {
        std::lock_guard lock(m_mutex);
        return m_listForms;
    }

    nettest::LoopbackServer probe;
    nettest::LoopbackServer ads;
    // A well-formed list without entries, until list() or a test replaces it.
    std::string listReply = "<list/>";
    std::atomic<bool> holdFirstList = false;
    std::atomic<int> heldImage = -1;

private:
    std::mutex m_mutex;
    std::vector<std::string> m_listForms;
};

// A headless stage, fixed network interfaces, the servers above as the banner's settings, the browser replaced
// by a log, and the random source at 0.5.
class BannerTest : public support::StageTest {
protected:
    BannerTest()
    {
        platform::net::NetworkInfo::networkInfo()->interfaceSource(
            [] { return std::vector<platform::net::NetworkInterface>{{"lo", true, true, "", {"127.0.0.1"}}}; });
        platform::system::Capabilities::override({.os = "Linux 6.1", .language = "ko"});
        advertise::Banner::probeURL(servers.probe.url("/"));
        advertise::data::DataLoader::serverURL(servers.ads.url(""));
        platform::net::browserLauncher([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        loop().randomSource([] { return 0.5; });
    }
    ~BannerTest() override
    {
        // The gate opens first so that a handler still waiting there can return before the servers
        // are destroyed with the other members.
        servers.ads.gate.open();
        // The launcher holds a pointer to this fixture and must not outlive it.
        platform::net::browserLauncher(nullptr);
        advertise::testing::resetBannerSettings();
        platform::net::testing::resetHttp();
        platform::net::testing::resetNetworkInfo();
        platform::net::testing::resetTextDecoding();
        platform::system::testing::resetCapabilities();
        platform::system::testing::resetNativeApplication();
    }

    // An empty kind leaves the device type to the system text and the screen width.
    std::shared_ptr<advertise::Banner> start(const std::string& kind = {})
    {
        auto banner = platform::core::make<advertise::Banner>(kind);
        stage->addChild(banner);
        return banner;
    }
    static void landscape()
    {
        platform::system::ApplicationDescriptor descriptor;
        descriptor.initialWindow.aspectRatio = "landscape";
        platform::system::NativeApplication::nativeApplication()->applicationDescriptor(descriptor);
    }
    static void networkChanges()
    {
        platform::net::NetworkInfo::networkInfo()->dispatchEvent(
            platform::core::make<platform::events::Event>(platform::net::NetworkInfo::NETWORK_CHANGE));
    }
    // The probe stops before the event, because the banner learns that it is offline only from the
    // new probe the event sets off. A failed ASSERT here ends this helper alone; the calling test
    // runs on.
    void goOffline(const std::shared_ptr<advertise::Banner>& banner)
    {
        servers.probe.stop();
        networkChanges();
        ASSERT_TRUE(pumpUntil([&] { return !banner->isNetWork(); }));
    }
    bool pumpUntil(const std::function<bool()>& done) { return platform::net::testing::pumpUntil(done); }
    // Frames enough for the running fades (0.3 s) to end.
    void fade() { stepFrames(15); }

    AdServers servers;
    std::vector<std::string> opened;
};

}  // namespace adtest
