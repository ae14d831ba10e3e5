#pragma once

#include "platform/events/EventDispatcher.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::net {

// One network interface of the machine as the system reports it.
struct NetworkInterface {
    std::string name;
    // Up and running.
    bool active = false;
    bool loopback = false;
    // "aa:bb:cc:dd:ee:ff", empty when the interface has none.
    std::string hardwareAddress;
    // IPv4 and IPv6 addresses in text form, sorted.
    std::vector<std::string> addresses;

    bool operator==(const NetworkInterface&) const = default;
};

// Tells when the machine's network changes: about once a second (on the loop's clock) it reads the
// interfaces, and when their list, state or addresses differ from the last reading it dispatches
// "networkChange" (a plain event) on a later turn. Watching starts with the first call of networkInfo().
// Tests install an interface source of their own.
class NetworkInfo final : public events::EventDispatcher {
public:
    static inline const std::string NETWORK_CHANGE = "networkChange";
    static constexpr double CHECK_INTERVAL_MS = 1000;

    using InterfaceSource = std::function<std::vector<NetworkInterface>()>;

    // The process-wide watcher, made on first use.
    static std::shared_ptr<NetworkInfo> networkInfo();
    static bool isSupported() { return true; }

    // The interfaces as the source reports them now, sorted by name.
    std::vector<NetworkInterface> findInterfaces() const;

    // Replaces where the interfaces come from (null: the system, through getifaddrs) and takes a new first
    // reading, which sends no notice.
    void interfaceSource(InterfaceSource source);

    NetworkInfo() = default;

private:
    void watch();
    void check();

    InterfaceSource m_source;
    std::vector<NetworkInterface> m_last;
    double m_nextCheck = 0;
    std::weak_ptr<int> m_pollerToken;
};

// The machine's interfaces through getifaddrs.
std::vector<NetworkInterface> systemInterfaces();

namespace testing {
// Forgets the watcher; the next networkInfo() makes a new one.
void resetNetworkInfo();
}  // namespace testing

}  // namespace platform::net
