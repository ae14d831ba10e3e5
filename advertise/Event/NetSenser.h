#pragma once

#include "runtime/interfaces/IPausable.h"

#include "platform/core/Function.h"
#include "platform/core/Object.h"
#include "platform/net/URLRequest.h"

#include <memory>
#include <string>

namespace platform::events {
class Event;
class HTTPStatusEvent;
}  // namespace platform::events
namespace platform::net {
class HttpProbe;
}

namespace advertise::event {

// The banner's own reachability probe: a HEAD request to one address, sent on ping() and on every network change,
// whose outcome goes to one callback as a record: {type "HttpStatus", status "online" or "offline"}, or
// {type "Error"} for an I/O error. Paused, it hears nothing. The callback holds its object weakly.
class NetSenser final : public platform::core::Object, public runtime::interfaces::IPausable {
public:
    static inline const std::string OFFLINE = "offline";
    static inline const std::string ONLINE = "online";
    static inline const std::string HTTP_STATUS = "HttpStatus";
    static inline const std::string ERROR = "Error";

    NetSenser(std::string url, platform::core::Function callback);
    ~NetSenser() override;
    void onMade() override;

    // A new HEAD request to the URL and a new loader for it.
    void netStatusInit(const std::string& url);
    void ping();
    void play() override;
    // Listens again to network changes and to the loader.
    void resume() override;
    // Stops listening; a request on its way goes on, but its answer is not heard.
    void pause() override;
    // pause(), then drops the loader, the request and the callback.
    void destroy();

    const std::string& netURL() const { return m_netURL; }

private:
    void listen();
    void onNetworkChange(platform::events::Event& event);
    void onHttpStatus(platform::events::HTTPStatusEvent& event);
    void onIOError(platform::events::Event& event);
    void report(platform::core::Value result);

    std::string m_netURL;
    platform::net::URLRequest m_netRequest;
    std::shared_ptr<platform::net::HttpProbe> m_netLoader;
    platform::core::Function m_callback;
    bool m_destroyed = false;
};

}  // namespace advertise::event
