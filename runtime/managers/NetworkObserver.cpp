/*
 * Keeps pairs of connect and disconnect calls under random ids and runs the fitting half of each
 * pair when a HEAD probe reports. The static entry points go through to(), which makes the shared
 * instance when there is none; making it hooks up the probe and the platform's network-change
 * event, then sends the first probe. A status event stores its answer in m_connected and
 * m_answered before runCalls walks the registrations, and registCalls reads those two to serve a
 * late registration at once. m_statusHeard ties the two events of a failed probe together, so its
 * disconnect calls run once.
 */
#include "runtime/managers/NetworkObserver.h"

#include "runtime/managers/NetworkProbeSetting.h"
#include "runtime/utils/FunctionExecutor.h"

#include "platform/core/Error.h"
#include "platform/core/Function.h"
#include "platform/events/HTTPStatusEvent.h"
#include "platform/events/IOErrorEvent.h"
#include "platform/loop/MainLoop.h"
#include "platform/net/HttpProbe.h"
#include "platform/net/NetworkInfo.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace runtime::managers {

using platform::core::Function;
using platform::core::make;

// Completed only in this file: the constructor is public so that make can reach it, but other code
// cannot create the key it asks for.
struct NetworkObserver::Enforcer {};

namespace {

std::shared_ptr<NetworkObserver>& instanceSlot()
{
    static std::shared_ptr<NetworkObserver> instance;
    return instance;
}

}  // namespace

void NetworkObserver::Listeners::dispose()
{
    if (connectListener) {
        connectListener->dispose();
    }
    if (disconnectListener) {
        disconnectListener->dispose();
    }
    id = 0;
    connectListener.reset();
    disconnectListener.reset();
}

NetworkObserver::NetworkObserver(Enforcer) : m_request(NetworkProbeSetting::targetURL())
{
    m_request.method(platform::net::URLRequestMethod::HEAD);
}

NetworkObserver::~NetworkObserver()
{
    if (m_probe) {
        m_probe->close();
    }
}

void NetworkObserver::onMade()
{
    EventDispatcher::onMade();
    // sendProbe uses m_probe without a null check, so the probe must exist, with its listeners
    // attached, before the first send below.
    m_probe = make<platform::net::HttpProbe>();
    m_probe->addEventListener(platform::events::HTTPStatusEvent::HTTP_STATUS,
                              Function::of(this, &NetworkObserver::onProbeStatus));
    m_probe->addEventListener(platform::events::IOErrorEvent::IO_ERROR, Function::of(this, &NetworkObserver::onProbeError));
    platform::net::NetworkInfo::networkInfo()->addEventListener(platform::net::NetworkInfo::NETWORK_CHANGE,
                                                                Function::of(this, &NetworkObserver::onNetworkChange));
    sendProbe();
}

const std::shared_ptr<NetworkObserver>& NetworkObserver::to()
{
    auto& instance = instanceSlot();
    if (!instance) {
        instance = make<NetworkObserver>(Enforcer{});
    }
    return instance;
}

std::uint32_t NetworkObserver::regist(const std::shared_ptr<utils::FunctionExecutor>& connect,
                                      const std::shared_ptr<utils::FunctionExecutor>& disconnect)
{
    return to()->registCalls(connect, disconnect);
}

void NetworkObserver::remove(std::uint32_t id)
{
    to()->removeCalls(id);
}

bool NetworkObserver::existID(std::uint32_t id)
{
    // Asking makes the observer, and so sends its first probe, when there is none yet.
    return to()->m_registrations.contains(id);
}

void NetworkObserver::changeTargetURL(const std::string& url)
{
    platform::net::URLRequest request(url);
    request.method(platform::net::URLRequestMethod::HEAD);
    m_request = std::move(request);
}

void NetworkObserver::probeAgain()
{
    m_answered = false;
    sendProbe();
}

std::uint32_t NetworkObserver::registCalls(const std::shared_ptr<utils::FunctionExecutor>& connect,
                                           const std::shared_ptr<utils::FunctionExecutor>& disconnect)
{
    if (m_registrations.size() >= IdCount) {
        throw platform::core::IllegalOperationError(
            "NetworkObserver.regist: all " + std::to_string(IdCount) +
            " registration ids are in use; remove a registration before adding another.");
    }
    const std::uint32_t id = drawId();
    auto entry = std::make_shared<Listeners>(Listeners{id, connect, disconnect});
    m_registrations[id] = entry;
    if (m_answered) {
        // The local entry and call keep both objects alive if the call removes its own
        // registration; the returned id is then already unknown.
        auto call = m_connected ? entry->connectListener : entry->disconnectListener;
        if (call) {
            call->execute();
        }
    }
    return id;
}

void NetworkObserver::removeCalls(std::uint32_t id)
{
    auto found = m_registrations.find(id);
    if (found == m_registrations.end()) {
        return;
    }
    // Out of the map before disposal, so the id is free by then. A runCalls walk under way shares
    // this same entry and finds its calls empty.
    auto entry = std::move(found->second);
    m_registrations.erase(found);
    entry->dispose();
}

// Draws until it hits a free id, which ends only because registCalls has checked that one is left.
// A random value of 0.5 gives 50000; the clamp turns a value of 1.0, which would give 100000, into
// 99999.
std::uint32_t NetworkObserver::drawId() const
{
    auto& loop = platform::loop::MainLoop::instance();
    std::uint32_t id = 0;
    do {
        id = static_cast<std::uint32_t>(std::floor(loop.random() * IdCount));
        id = std::min(id, IdCount - 1);
    } while (m_registrations.contains(id));
    return id;
}

void NetworkObserver::sendProbe()
{
    // Cleared before the probe goes out, so that the flag speaks for this probe alone.
    m_statusHeard = false;
    m_probe->probe(m_request);
}

void NetworkObserver::onProbeStatus(platform::events::HTTPStatusEvent& event)
{
    auto self = this->self<NetworkObserver>();
    m_statusHeard = true;
    // Any status but 0 counts, so a 404 is still connected. The answer is stored before the calls
    // run: a registration made by one of them hears it from registCalls and, missing from the
    // walk's list, is not run twice.
    m_connected = event.status() != 0;
    m_answered = true;
    runCalls(m_connected);
}

void NetworkObserver::onProbeError(platform::events::Event& /*event*/)
{
    // A probe that got no answer reports status 0 and then this error: its disconnect calls have run already.
    if (m_statusHeard) {
        return;
    }
    auto self = this->self<NetworkObserver>();
    runCalls(false);
}

void NetworkObserver::onNetworkChange(platform::events::Event& /*event*/)
{
    // Unlike probeAgain, this keeps the last answer, so a registration made meanwhile hears the
    // old one first and the fresh one after.
    sendProbe();
}

void NetworkObserver::runCalls(bool connected)
{
    // Calls may register or remove registrations, their own included: walk the entries listed now and skip
    // those disposed on the way.
    std::vector<std::shared_ptr<Listeners>> listed;
    listed.reserve(m_registrations.size());
    for (const auto& [id, entry] : m_registrations) {
        listed.push_back(entry);
    }
    for (const auto& entry : listed) {
        // A copy of the pointer, which keeps the executor alive when its own call removes the
        // registration.
        auto call = connected ? entry->connectListener : entry->disconnectListener;
        if (call) {
            call->execute();
        }
    }
}

namespace testing {

void resetNetworkObserver()
{
    // The slot is emptied before the calls are disposed, so to() can no longer hand out the old
    // instance.
    auto instance = std::move(instanceSlot());
    instanceSlot().reset();
    if (instance) {
        for (auto& [id, entry] : instance->m_registrations) {
            entry->dispose();
        }
    }
}

}  // namespace testing

}  // namespace runtime::managers
