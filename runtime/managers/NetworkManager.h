#pragma once

#include "runtime/interfaces/IPausable.h"

#include "platform/events/EventDispatcher.h"
#include "platform/net/URLRequest.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::events {
class Event;
class HTTPStatusEvent;
}  // namespace platform::events
namespace platform::net {
class HttpProbe;
}
namespace runtime::core::data {
class NetworkConnectonInfo;
}
namespace runtime::interfaces {
class INetworkResponser;
}

namespace runtime::managers {

namespace testing {
// Drops the instance, every running check and the last answer.
void resetNetworkManager();
}  // namespace testing

// Probes whether the internet answers (HEAD to the probe address; any status but 0 is connected), once when it
// is made, on resume and on every network change, one probe at a time. Each answer becomes the class-wide last
// answer and, while enabled, goes to the responders in order and then out as "NetworkEvent.changed".
// Responders of the singleton are held weakly, and one that is gone drops out with a debug line. The singleton
// lives as long as the application; a check's temporary probe is held by the class from `checkNetwork` until its
// one answer, and holds its responder until then (so `check(make<R>())` is heard), then lets go of everything.
class NetworkManager final : public platform::events::EventDispatcher, public interfaces::IPausable {
    struct Enforcer;

public:
    NetworkManager(Enforcer, bool temporary);
    ~NetworkManager() override;
    void onMade() override;

    static const std::shared_ptr<NetworkManager>& at();
    // Makes the instance (and so sends its first probe) when there is none.
    static void init();
    // The last answer of the singleton or of any check; null before the first.
    static std::shared_ptr<core::data::NetworkConnectonInfo> info();
    static bool regist(const std::shared_ptr<interfaces::INetworkResponser>& responder);
    static void check(const std::shared_ptr<interfaces::INetworkResponser>& responder);

    // Probes `url` from now on; then as resume(). A probe in flight still reports for the old address.
    void changeTargetURL(const std::string& url);
    void play() override;
    // Enables and sends a probe unless one is in flight.
    void resume() override;
    // Sends a probe now, in place of one in flight; whether enabled stays as it is.
    void probeAgain();
    // Answers are still kept as the last answer, but reach no responder and no listener.
    void pause() override;

    // Appends a responder that is not listed and returns true; a listed one returns false. Either way a
    // responder of the singleton gets the last answer at once when there is one.
    bool registResponser(const std::shared_ptr<interfaces::INetworkResponser>& responder);
    // A temporary probe of its own, sent at once, whose one answer goes to the responder.
    void checkNetwork(const std::shared_ptr<interfaces::INetworkResponser>& responder);
    bool remove(const std::shared_ptr<interfaces::INetworkResponser>& responder);

    bool enabled() const { return m_enabled; }
    bool isProbing() const { return m_inFlight; }
    const std::string& targetURL() const { return m_request.url(); }

private:
    struct Responder {
        std::weak_ptr<interfaces::INetworkResponser> responder;
        const interfaces::INetworkResponser* address = nullptr;
    };

    void sendProbe();
    void onProbeStatus(platform::events::HTTPStatusEvent& event);
    void onNetworkChange(platform::events::Event& event);
    void answer(const std::shared_ptr<core::data::NetworkConnectonInfo>& info);
    void release();
    int indexOf(const interfaces::INetworkResponser* responder) const;

    std::shared_ptr<platform::net::HttpProbe> m_probe;
    platform::net::URLRequest m_request;
    std::vector<Responder> m_responders;
    // A check's responder, held until its answer.
    std::shared_ptr<interfaces::INetworkResponser> m_checkResponder;
    bool m_enabled = true;
    bool m_inFlight = false;
    bool m_temporary = false;
};

}  // namespace runtime::managers
