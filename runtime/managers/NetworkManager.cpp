/*
 * Probes a target address with HEAD requests and hands the resulting status to registered
 * responders, then to listeners as an event. One lasting instance serves registration, while a
 * check makes a temporary manager that answers once and releases itself. Both kinds store their
 * result in the shared last answer, even when paused. An answer travels from onProbeStatus through
 * answer to the responders, which are held weakly, so their owners must keep them alive.
 */
#include "runtime/managers/NetworkManager.h"

#include "runtime/core/data/NetworkConnectonInfo.h"
#include "runtime/events/NetworkEvent.h"
#include "runtime/interfaces/INetworkResponser.h"
#include "runtime/managers/NetworkProbeSetting.h"
#include "runtime/utils/DataUtil.h"

#include "platform/core/Function.h"
#include "platform/core/Trace.h"
#include "platform/events/HTTPStatusEvent.h"
#include "platform/net/HttpProbe.h"
#include "platform/net/NetworkInfo.h"

#include <algorithm>

namespace runtime::managers {

using core::data::NetworkConnectonInfo;
using platform::core::Function;
using platform::core::make;

struct NetworkManager::Enforcer {};

namespace {

std::shared_ptr<NetworkManager>& instanceSlot()
{
    static std::shared_ptr<NetworkManager> instance;
    return instance;
}

// The one last answer of the class, shared by the singleton and every temporary probe.
std::shared_ptr<NetworkConnectonInfo>& lastAnswer()
{
    static std::shared_ptr<NetworkConnectonInfo> info;
    return info;
}

// The temporary probes of checks, held here until their answer: nothing else owns them.
std::vector<std::shared_ptr<NetworkManager>>& runningChecks()
{
    static std::vector<std::shared_ptr<NetworkManager>> checks;
    return checks;
}

}  // namespace

NetworkManager::NetworkManager(Enforcer, bool temporary)
    : m_request(NetworkProbeSetting::targetURL()), m_temporary(temporary)
{
    // Only the request is prepared here; the listeners and the first probe wait for onMade.
    m_request.method(platform::net::URLRequestMethod::HEAD);
}

NetworkManager::~NetworkManager()
{
    // A probe of a manager that is gone is of no use to anyone.
    if (m_probe) {
        m_probe->close();
    }
}

void NetworkManager::onMade()
{
    EventDispatcher::onMade();
    m_probe = make<platform::net::HttpProbe>();
    // The status listener is attached before sendProbe, so the first answer cannot be missed.
    m_probe->addEventListener(platform::events::HTTPStatusEvent::HTTP_STATUS,
                              Function::of(this, &NetworkManager::onProbeStatus));
    platform::net::NetworkInfo::networkInfo()->addEventListener(platform::net::NetworkInfo::NETWORK_CHANGE,
                                                                Function::of(this, &NetworkManager::onNetworkChange));
    sendProbe();
}

const std::shared_ptr<NetworkManager>& NetworkManager::at()
{
    auto& instance = instanceSlot();
    // The first use builds the instance, which also sends its first probe; init exists to cause
    // just that.
    if (!instance) {
        instance = make<NetworkManager>(Enforcer{}, false);
    }
    return instance;
}

void NetworkManager::init()
{
    at();
}

std::shared_ptr<NetworkConnectonInfo> NetworkManager::info()
{
    // Null until a first answer has come; asking does not create the manager or start a probe.
    return lastAnswer();
}

bool NetworkManager::regist(const std::shared_ptr<interfaces::INetworkResponser>& responder)
{
    return at()->registResponser(responder);
}

void NetworkManager::check(const std::shared_ptr<interfaces::INetworkResponser>& responder)
{
    at()->checkNetwork(responder);
}

void NetworkManager::changeTargetURL(const std::string& url)
{
    platform::net::URLRequest request(url);
    request.method(platform::net::URLRequestMethod::HEAD);
    // The request is replaced before resume, because sendProbe reads it. If a probe is already in
    // flight, resume sends none and the new address serves from the next probe on.
    m_request = std::move(request);
    resume();
}

void NetworkManager::play()
{
    resume();
}

void NetworkManager::resume()
{
    m_enabled = true;
    // Keeps this path from starting a second probe while one is still waiting for its answer.
    if (!m_inFlight) {
        sendProbe();
    }
}

void NetworkManager::probeAgain()
{
    // Unlike resume, this neither looks at m_inFlight nor switches answers back on after a pause.
    sendProbe();
}

void NetworkManager::pause()
{
    // A running probe is not stopped: its answer still becomes the last answer, but the responders
    // and listeners are not told.
    m_enabled = false;
}

// Gives true only for a newly listed responder, false for null or one already listed. On the
// lasting manager, either kind of listed responder hears the last answer at once, if there is one.
bool NetworkManager::registResponser(const std::shared_ptr<interfaces::INetworkResponser>& responder)
{
    if (!responder) {
        return false;
    }
    std::erase_if(m_responders, [](const Responder& entry) { return entry.responder.expired(); });
    const bool listed = indexOf(responder.get()) >= 0;
    if (!listed) {
        m_responders.push_back({responder, responder.get()});
    }
    // A check's responder must hear its own probe's answer only, never one that came before it.
    if (lastAnswer() && (listed || !m_temporary)) {
        responder->responseResult(lastAnswer());
    }
    return !listed;
}

void NetworkManager::checkNetwork(const std::shared_ptr<interfaces::INetworkResponser>& responder)
{
    auto probe = make<NetworkManager>(Enforcer{}, true);
    // Stored first because the local pointer ends with this call. With a null responder nothing is
    // listed, yet the probe still runs and updates the last answer.
    runningChecks().push_back(probe);
    probe->m_checkResponder = responder;
    probe->registResponser(responder);
}

bool NetworkManager::remove(const std::shared_ptr<interfaces::INetworkResponser>& responder)
{
    const int index = responder ? indexOf(responder.get()) : -1;
    if (index < 0) {
        return false;
    }
    utils::DataUtil::deleteItemAt(m_responders, index);
    return true;
}

void NetworkManager::sendProbe()
{
    if (!m_probe) {
        return;
    }
    // Set before the call, so that an answer arriving during it can clear the flag and not have it
    // set again afterwards.
    m_inFlight = true;
    m_probe->probe(m_request);
}

void NetworkManager::onProbeStatus(platform::events::HTTPStatusEvent& event)
{
    // The answer may release this probe or reset the class: keep it alive to the end of the handler.
    auto self = this->self<NetworkManager>();
    auto info = make<NetworkConnectonInfo>(event.status());
    // Stored before anyone is told, so a responder that calls info() while hearing the answer gets
    // this one, not the one before.
    lastAnswer() = info;
    if (m_enabled) {
        answer(info);
    }
    // Cleared after the responders have run, so a resume called from one of them does not start
    // another probe.
    m_inFlight = false;
    if (m_temporary) {
        release();
    }
}

void NetworkManager::onNetworkChange(platform::events::Event& /*event*/)
{
    // Going through resume rather than sendProbe means that several changes in a row share the
    // probe in flight.
    resume();
}

void NetworkManager::answer(const std::shared_ptr<NetworkConnectonInfo>& info)
{
    const auto gone = std::erase_if(m_responders, [](const Responder& entry) { return entry.responder.expired(); });
    if (gone > 0) {
        platform::core::trace("NetworkManager:", static_cast<double>(gone),
                              "responder(s) were gone and hear no more answers; keep a responder alive to hear them");
    }
    // Responders may register or remove responders while they hear the answer: walk the ones listed now.
    std::vector<std::shared_ptr<interfaces::INetworkResponser>> listed;
    for (const auto& entry : m_responders) {
        if (auto responder = entry.responder.lock()) {
            listed.push_back(std::move(responder));
        }
    }
    for (const auto& responder : listed) {
        // Checked again for each one: if the first responder removes the second, the second hears
        // nothing. One that registers with the lasting manager meanwhile is not in this copy, but
        // registResponser hands it the same answer.
        if (indexOf(responder.get()) >= 0) {
            responder->responseResult(info);
        }
    }
    dispatchEvent(make<events::NetworkEvent>(events::NetworkEvent::CHANGED, platform::core::Value(info)));
}

void NetworkManager::release()
{
    platform::net::NetworkInfo::networkInfo()->removeEventListener(
        platform::net::NetworkInfo::NETWORK_CHANGE, Function::of(this, &NetworkManager::onNetworkChange));
    if (m_probe) {
        m_probe->removeEventListener(platform::events::HTTPStatusEvent::HTTP_STATUS,
                                     Function::of(this, &NetworkManager::onProbeStatus));
        m_probe.reset();
    }
    m_request = platform::net::URLRequest();
    m_responders.clear();
    m_checkResponder.reset();
    // Comes last because this list may hold the last lasting reference; onProbeStatus holds its
    // own until it returns.
    std::erase_if(runningChecks(), [this](const std::shared_ptr<NetworkManager>& check) { return check.get() == this; });
}

int NetworkManager::indexOf(const interfaces::INetworkResponser* responder) const
{
    auto found = std::find_if(m_responders.begin(), m_responders.end(), [&](const Responder& entry) {
        // The address alone is not enough: a new object may sit where a destroyed one was, so an
        // expired entry must not match.
        return entry.address == responder && !entry.responder.expired();
    });
    return found == m_responders.end() ? -1 : static_cast<int>(found - m_responders.begin());
}

namespace testing {

void resetNetworkManager()
{
    // Moved out first: a probe that is being let go must not find the class half reset.
    auto instance = std::move(instanceSlot());
    auto checks = std::move(runningChecks());
    // A moved-from vector has no promised content, hence the explicit clear. The moved-out
    // managers are destroyed at the end of the function, when the class is already empty.
    runningChecks().clear();
    lastAnswer().reset();
}

}  // namespace testing

}  // namespace runtime::managers
