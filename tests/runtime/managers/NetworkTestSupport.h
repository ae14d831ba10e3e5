#pragma once

#include "runtime/managers/NetworkManager.h"
#include "runtime/managers/NetworkObserver.h"
#include "runtime/managers/NetworkProbeSetting.h"

#include "tests/platform/net/NetTestSupport.h"
#include "tests/runtime/RuntimeFixture.h"

#include "platform/core/Object.h"
#include "platform/events/Event.h"
#include "platform/net/HttpClient.h"
#include "platform/net/NetworkInfo.h"

#include <arpa/inet.h>
#include <atomic>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace runtime::testing {

// A loopback server whose path "/N" answers with status N, counting the HEAD requests per path.
class ProbeServer {
public:
    ProbeServer()
    {
        m_server.routes().Get("/(\\d+)", [this](const httplib::Request& request, httplib::Response& response) {
            if (request.method == "HEAD") {
                std::lock_guard lock(m_mutex);
                ++m_heads[request.path];
            }
            response.status = std::stoi(request.matches[1]);
        });
        m_server.start();
    }

    std::string url(int status) const { return m_server.url("/" + std::to_string(status)); }
    int heads(int status)
    {
        std::lock_guard lock(m_mutex);
        return m_heads["/" + std::to_string(status)];
    }

private:
    nettest::LoopbackServer m_server;
    std::mutex m_mutex;
    std::map<std::string, int> m_heads;
};

// A loopback address where nobody listens, so a connection is refused at once: a port bound and closed again.
inline std::string offlineURL()
{
    int port = 0;
    int socketFd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (socketFd >= 0) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (::bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
            ::getsockname(socketFd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            port = ntohs(address.sin_port);
        }
        ::close(socketFd);
    }
    return "http://127.0.0.1:" + std::to_string(port) + "/";
}

// The runtime fixture with a fixed network (no change unless a test sends one) and fresh reachability services.
class NetworkTest : public RuntimeTest {
protected:
    NetworkTest()
    {
        resetNetwork();
        platform::net::NetworkInfo::networkInfo()->interfaceSource(
            [] { return std::vector<platform::net::NetworkInterface>{{"lo", true, true, "", {"127.0.0.1"}}}; });
    }
    ~NetworkTest() override { resetNetwork(); }

    static void resetNetwork()
    {
        managers::testing::resetNetworkManager();
        managers::testing::resetNetworkObserver();
        managers::testing::resetNetworkProbeSetting();
        platform::net::testing::resetHttp();
        platform::net::testing::resetNetworkInfo();
    }

    // As if the system reported a change of network.
    static void networkChanges()
    {
        auto info = platform::net::NetworkInfo::networkInfo();
        info->dispatchEvent(platform::core::make<platform::events::Event>(platform::net::NetworkInfo::NETWORK_CHANGE));
    }
    bool pumpUntil(const std::function<bool()>& done) { return platform::net::testing::pumpUntil(done); }
    // Until every transfer has ended and its notices are out.
    void settle()
    {
        pumpUntil([] { return platform::net::HttpClient::instance().activeTransfers() == 0; });
        stepFrames(3);
    }
};

}  // namespace runtime::testing
