/*
 * Finds out whether an address answers by sending it a HEAD request, and reports the outcome to
 * one callback as a record. onMade() prepares the probe and subscribes to network changes but
 * sends nothing; the owner calls ping(), and a network change does so too. pause() and resume()
 * only detach and attach the listeners, while destroy() ends the object for good.
 */
#include "advertise/Event/NetSenser.h"

#include "platform/events/HTTPStatusEvent.h"
#include "platform/events/IOErrorEvent.h"
#include "platform/net/HttpProbe.h"
#include "platform/net/NetworkInfo.h"

namespace advertise::event {

using platform::core::Function;
using platform::core::Value;
using platform::events::HTTPStatusEvent;
using platform::events::IOErrorEvent;
using platform::net::NetworkInfo;

NetSenser::NetSenser(std::string url, Function callback) : m_netURL(std::move(url)), m_callback(std::move(callback)) {}

NetSenser::~NetSenser()
{
    if (m_netLoader) {
        m_netLoader->close();
    }
}

void NetSenser::onMade()
{
    Object::onMade();
    NetworkInfo::networkInfo()->addEventListener(NetworkInfo::NETWORK_CHANGE, Function::of(this, &NetSenser::onNetworkChange));
    netStatusInit(m_netURL);
}

void NetSenser::netStatusInit(const std::string& url)
{
    if (m_destroyed) {
        return;
    }
    if (m_netLoader) {
        // The old probe is silenced before it is closed, so nothing it still sends can be taken
        // for an answer from the new one.
        m_netLoader->removeEventListener(HTTPStatusEvent::HTTP_STATUS, Function::of(this, &NetSenser::onHttpStatus));
        m_netLoader->removeEventListener(IOErrorEvent::IO_ERROR, Function::of(this, &NetSenser::onIOError));
        m_netLoader->close();
    }
    // onMade() passes m_netURL itself, which makes this a self-assignment; std::string allows
    // that.
    m_netURL = url;
    m_netRequest = platform::net::URLRequest(url);
    m_netRequest.method(platform::net::URLRequestMethod::HEAD);
    m_netLoader = platform::core::make<platform::net::HttpProbe>();
    m_netLoader->addEventListener(HTTPStatusEvent::HTTP_STATUS, Function::of(this, &NetSenser::onHttpStatus));
    m_netLoader->addEventListener(IOErrorEvent::IO_ERROR, Function::of(this, &NetSenser::onIOError));
}

void NetSenser::ping()
{
    if (m_netLoader) {
        m_netLoader->probe(m_netRequest);
    }
}

void NetSenser::play()
{
    resume();
}

// Sends no request; Banner::resume() calls ping() afterwards to learn the present state.
void NetSenser::resume()
{
    if (!m_destroyed) {
        listen();
    }
}

// The request itself is not closed, but an answer that comes while paused goes unheard.
void NetSenser::pause()
{
    NetworkInfo::networkInfo()->removeEventListener(NetworkInfo::NETWORK_CHANGE,
                                                    Function::of(this, &NetSenser::onNetworkChange));
    if (m_netLoader) {
        m_netLoader->removeEventListener(HTTPStatusEvent::HTTP_STATUS, Function::of(this, &NetSenser::onHttpStatus));
        m_netLoader->removeEventListener(IOErrorEvent::IO_ERROR, Function::of(this, &NetSenser::onIOError));
    }
}

void NetSenser::destroy()
{
    // pause() needs m_netLoader to detach from it, so it runs before the reset. m_destroyed then
    // keeps resume() and netStatusInit() from attaching anything again.
    pause();
    if (m_netLoader) {
        m_netLoader->close();
    }
    m_netLoader.reset();
    m_netRequest = platform::net::URLRequest();
    m_callback = {};
    m_destroyed = true;
}

void NetSenser::listen()
{
    // The dispatchers keep one listener per function, so listening twice is listening once.
    NetworkInfo::networkInfo()->addEventListener(NetworkInfo::NETWORK_CHANGE, Function::of(this, &NetSenser::onNetworkChange));
    if (m_netLoader) {
        m_netLoader->addEventListener(HTTPStatusEvent::HTTP_STATUS, Function::of(this, &NetSenser::onHttpStatus));
        m_netLoader->addEventListener(IOErrorEvent::IO_ERROR, Function::of(this, &NetSenser::onIOError));
    }
}

void NetSenser::onNetworkChange(platform::events::Event& /*event*/)
{
    ping();
}

void NetSenser::onHttpStatus(HTTPStatusEvent& event)
{
    // Any status but 0 counts as online, so a 404 does too: the server answered.
    report(Value::record({{"type", HTTP_STATUS}, {"status", event.status() == 0 ? OFFLINE : ONLINE}}));
}

void NetSenser::onIOError(platform::events::Event& /*event*/)
{
    // This record has no status field, and Banner::networkChk() ignores it because of its type.
    report(Value::record({{"type", ERROR}}));
}

void NetSenser::report(Value result)
{
    // The callback may destroy this probe: keep it and the callback until the call returns.
    auto self = this->self<NetSenser>();
    auto callback = m_callback;
    callback(std::move(result));
}

}  // namespace advertise::event
