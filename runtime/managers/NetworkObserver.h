#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/net/URLRequest.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace platform::events {
class Event;
class HTTPStatusEvent;
}  // namespace platform::events
namespace platform::net {
class HttpProbe;
}
namespace runtime::utils {
class FunctionExecutor;
}

namespace runtime::managers {

namespace testing {
// Drops the instance with its registrations.
void resetNetworkObserver();
}  // namespace testing

// Watches reachability for stored calls: on every probe answer (at its making and on every network change) it
// runs each registration's connect call when connected, or its disconnect call when not. Registrations are
// known by an id drawn at random from 0 to 99,999 and stay until removed. The registrations own their stored
// calls, which keep their functions' objects alive until the registration is removed. The singleton lives as
// long as the application.
class NetworkObserver final : public platform::events::EventDispatcher {
    struct Enforcer;

public:
    static constexpr std::uint32_t IdCount = 100000;

    // One registration. Disposing it disposes both calls and clears its fields.
    struct Listeners {
        std::uint32_t id = 0;
        std::shared_ptr<utils::FunctionExecutor> connectListener;
        std::shared_ptr<utils::FunctionExecutor> disconnectListener;

        void dispose();
    };

    explicit NetworkObserver(Enforcer);
    ~NetworkObserver() override;
    void onMade() override;

    static const std::shared_ptr<NetworkObserver>& to();

    // Stores the calls and returns the new id; when an answer is known, the fitting call runs before this
    // returns. Throws IllegalOperationError when every id is in use.
    static std::uint32_t regist(const std::shared_ptr<utils::FunctionExecutor>& connect,
                                const std::shared_ptr<utils::FunctionExecutor>& disconnect = nullptr);
    // Disposes the registration's calls and forgets it; an unknown id does nothing.
    static void remove(std::uint32_t id);
    static bool existID(std::uint32_t id);

    // The last answer; false before the first.
    bool connected() const { return m_connected; }
    bool answered() const { return m_answered; }
    // Probes `url` from the next probe on; sends nothing now.
    void changeTargetURL(const std::string& url);
    // Sends a probe now (in place of one in flight) and forgets the last answer until it comes, so that a
    // registration made meanwhile waits for the fresh answer instead of hearing the old one.
    void probeAgain();
    const std::string& targetURL() const { return m_request.url(); }

private:
    friend void testing::resetNetworkObserver();

    std::uint32_t registCalls(const std::shared_ptr<utils::FunctionExecutor>& connect,
                              const std::shared_ptr<utils::FunctionExecutor>& disconnect);
    void removeCalls(std::uint32_t id);
    std::uint32_t drawId() const;
    void sendProbe();
    void onProbeStatus(platform::events::HTTPStatusEvent& event);
    void onProbeError(platform::events::Event& event);
    void onNetworkChange(platform::events::Event& event);
    void runCalls(bool connected);

    std::map<std::uint32_t, std::shared_ptr<Listeners>> m_registrations;
    std::shared_ptr<platform::net::HttpProbe> m_probe;
    platform::net::URLRequest m_request;
    bool m_connected = false;
    bool m_answered = false;
    // The probe in flight has reported its status: its I/O error, which follows, is the same failure.
    bool m_statusHeard = false;
};

}  // namespace runtime::managers
