/*
 * Checks the service that probes an address over HTTP and passes the answer first to registered
 * responders and then to event listeners. Probes finish asynchronously, so the tests start one,
 * pump the loop until its effect shows, and then compare. Responders and listeners write to one
 * shared log, which lets a single comparison check who heard an answer and in what order. The
 * request counts of the loopback server tell whether a step really sent a probe or joined one
 * already under way.
 */
#include "runtime/managers/NetworkManager.h"

#include "runtime/core/data/NetworkConnectonInfo.h"
#include "runtime/events/NetworkEvent.h"
#include "runtime/interfaces/INetworkResponser.h"

#include "tests/runtime/managers/NetworkTestSupport.h"
#include "tests/support/EventRecorder.h"

#include <gtest/gtest.h>

namespace runtime::managers {
namespace {

using core::data::NetworkConnectonInfo;
using platform::core::Function;
using platform::core::make;
using runtime::testing::ProbeServer;

// Writes "name:status" for each answer it hears into a log shared with other responders and listeners.
class Responder final : public platform::core::Object, public interfaces::INetworkResponser {
public:
    Responder(std::string name, std::vector<std::string>& log) : m_name(std::move(name)), m_log(log) {}

    // The entry is written before onHeard runs, so a hook that changes the manager's list cannot
    // affect what this responder has logged. The record itself is kept as well, so that tests can
    // compare its identity.
    void responseResult(const std::shared_ptr<NetworkConnectonInfo>& info) override
    {
        m_log.push_back(m_name + ":" + std::to_string(info->status()));
        heard.push_back(info);
        if (onHeard) {
            onHeard();
        }
    }

    std::vector<std::shared_ptr<NetworkConnectonInfo>> heard;
    std::function<void()> onHeard;

private:
    std::string m_name;
    // Held by reference, so the log must outlive the responder.
    std::vector<std::string>& m_log;
};

class NetworkManagerTest : public runtime::testing::NetworkTest {
protected:
    // The base class has reset the probe setting and the server is running by the time this body
    // executes. The address has to be in place before a test first uses the manager, because that
    // use may send a probe.
    NetworkManagerTest() { NetworkProbeSetting::targetURL(server.url(200)); }

    std::shared_ptr<Responder> responder(const std::string& name) { return make<Responder>(name, log); }
    void listenForChanges()
    {
        NetworkManager::at()->addEventListener(events::NetworkEvent::CHANGED,
                                               Function::of(listener, "changed", [this](platform::events::Event& e) {
                                                   auto& event = dynamic_cast<events::NetworkEvent&>(e);
                                                   auto info = event.data().as<NetworkConnectonInfo>();
                                                   // The -1 marks an event without a record and keeps
                                                   // it apart from status 0, which stands for a failed
                                                   // connection.
                                                   log.push_back("event:" + std::to_string(info ? info->status() : -1));
                                               }));
    }

    ProbeServer server;
    std::vector<std::string> log;
    std::shared_ptr<platform::core::Object> listener = make<support::EventRecorder>();
};

TEST_F(NetworkManagerTest, TheFirstAnswerGoesToTheRespondersInOrderAndThenToListeners)
{
    auto first = responder("a");
    auto second = responder("b");
    EXPECT_TRUE(NetworkManager::regist(first));
    EXPECT_TRUE(NetworkManager::at()->isProbing());
    // This registration joins the probe that the first one sent, so the server counts a single
    // request at the end.
    EXPECT_TRUE(NetworkManager::regist(second));
    listenForChanges();
    EXPECT_EQ(NetworkManager::info(), nullptr);
    EXPECT_TRUE(log.empty()) << "nothing is known before the first answer";

    ASSERT_TRUE(pumpUntil([] { return NetworkManager::info() != nullptr; }));
    EXPECT_EQ(log, (std::vector<std::string>{"a:200", "b:200", "event:200"}));
    auto info = NetworkManager::info();
    EXPECT_EQ(info->codeInfo(), "OK");
    EXPECT_TRUE(info->connected());
    EXPECT_EQ(first->heard.front(), info) << "one record, shared";
    EXPECT_FALSE(NetworkManager::at()->isProbing());
    EXPECT_EQ(server.heads(200), 1);
}

TEST_F(NetworkManagerTest, RegisteringAgainListsOnceAndRepeatsTheLastAnswer)
{
    auto early = responder("early");
    EXPECT_TRUE(NetworkManager::regist(early));
    EXPECT_FALSE(NetworkManager::regist(early));
    EXPECT_TRUE(log.empty()) << "no answer to repeat yet";

    ASSERT_TRUE(pumpUntil([] { return NetworkManager::info() != nullptr; }));
    // The result only tells whether the responder was new to the list. It is false here, yet the
    // known answer is repeated to the responder, which gives the second "early:200".
    EXPECT_FALSE(NetworkManager::regist(early));
    auto late = responder("late");
    EXPECT_TRUE(NetworkManager::regist(late));
    EXPECT_EQ(log, (std::vector<std::string>{"early:200", "early:200", "late:200"}));

    log.clear();
    networkChanges();
    ASSERT_TRUE(pumpUntil([&] { return log.size() == 2; }));
    EXPECT_EQ(log, (std::vector<std::string>{"early:200", "late:200"})) << "listed once each";
}

TEST_F(NetworkManagerTest, TheRecordCarriesTheStatusItsReasonAndWhetherItCountsAsConnected)
{
    struct Case {
        std::string url;
        std::int32_t status;
        std::optional<std::string> codeInfo;
        bool connected;
    };
    // An error status such as 404 still counts as connected, because a server did answer; status 0
    // does not. The 418 case has no reason text, so its codeInfo is empty rather than a made-up
    // string.
    const std::vector<Case> cases = {
        {server.url(404), 404, "Not Found", true},
        {server.url(418), 418, std::nullopt, true},
        {runtime::testing::offlineURL(), 0, std::nullopt, false},
    };
    NetworkManager::init();
    ASSERT_TRUE(pumpUntil([] { return NetworkManager::info() != nullptr; }));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // Holding the old record keeps its address from being reused, so a different pointer
        // reliably means that a new answer has arrived.
        auto before = NetworkManager::info();
        // No probe is running at this point, so the new address is asked at once.
        NetworkManager::at()->changeTargetURL(c.url);
        ASSERT_TRUE(pumpUntil([&] { return NetworkManager::info() != before; }));
        auto info = NetworkManager::info();
        EXPECT_EQ(info->status(), c.status);
        EXPECT_EQ(info->codeInfo(), c.codeInfo);
        EXPECT_EQ(info->connected(), c.connected);
    }
}

TEST_F(NetworkManagerTest, WhilePausedAnswersAreKeptButReachNobodyUntilANetworkChange)
{
    auto heard = responder("r");
    NetworkManager::regist(heard);
    listenForChanges();
    // The probe sent by the registration is still in flight, and pausing does not cancel it. Its
    // answer is stored and can be read through info(), but neither the responder nor the listener
    // is told.
    NetworkManager::at()->pause();
    ASSERT_TRUE(pumpUntil([] { return NetworkManager::info() != nullptr; }));
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(NetworkManager::at()->enabled());

    // A network change both enables the manager again, without a call to resume(), and sends a
    // fresh probe. That makes two requests in all, of which only the second is heard.
    networkChanges();
    EXPECT_TRUE(NetworkManager::at()->enabled());
    EXPECT_TRUE(NetworkManager::at()->isProbing());
    // Listeners come after responders, so an event as the last entry means that the round is
    // complete.
    ASSERT_TRUE(pumpUntil([&] { return !log.empty() && log.back().starts_with("event"); }));
    EXPECT_EQ(log, (std::vector<std::string>{"r:200", "event:200"}));
    EXPECT_EQ(server.heads(200), 2);
}

TEST_F(NetworkManagerTest, OneProbeAtATimeAndANewAddressServesFromTheNextProbeOn)
{
    auto manager = NetworkManager::at();
    auto heard = responder("r");
    NetworkManager::regist(heard);
    // None of the next three calls may start a second probe while the first is in flight. One that
    // did would raise the count for 200 above 1 or the count for 404 above 0.
    manager->changeTargetURL(server.url(404));
    manager->resume();
    networkChanges();
    ASSERT_TRUE(pumpUntil([&] { return !log.empty(); }));
    settle();
    EXPECT_EQ(log, (std::vector<std::string>{"r:200"})) << "the probe in flight answers for the old address";
    EXPECT_EQ(server.heads(200), 1);
    EXPECT_EQ(server.heads(404), 0);

    // With no probe in flight, play() sends one, and it is the first to use the 404 address.
    manager->play();
    ASSERT_TRUE(pumpUntil([&] { return log.size() == 2; }));
    EXPECT_EQ(log.back(), "r:404");
    EXPECT_EQ(NetworkManager::info()->codeInfo(), "Not Found");
}

TEST_F(NetworkManagerTest, ACheckAsFirstUseSendsTwoProbesAndItsResponderHearsOneAnswerOnly)
{
    NetworkManager::check(responder("check"));  // nobody else keeps it: the check holds it until its answer
    ASSERT_TRUE(pumpUntil([&] { return server.heads(200) == 2 && !log.empty(); }));
    // The server counting two requests does not mean that both answers have come back. Settling
    // gives a second notice time to arrive, so that the log would show it.
    settle();
    EXPECT_EQ(log, (std::vector<std::string>{"check:200"}));

    // A later check hears its own probe's answer, not the one known when it was asked for.
    NetworkProbeSetting::targetURL(server.url(404));
    auto later = responder("later");
    NetworkManager::check(later);
    EXPECT_TRUE(later->heard.empty());
    ASSERT_TRUE(pumpUntil([&] { return !later->heard.empty(); }));
    EXPECT_EQ(NetworkManager::info()->status(), 404) << "the class-wide last answer is the check's";

    networkChanges();
    settle();
    EXPECT_EQ(log, (std::vector<std::string>{"check:200", "later:404"})) << "a check is over after its answer";
    // The network change adds no request here: the 404 address was asked by the check alone.
    EXPECT_EQ(server.heads(404), 1);
}

TEST_F(NetworkManagerTest, RespondersRemovedDuringAnAnswerOrLetGoHearNothingMore)
{
    auto a = responder("a");
    auto b = responder("b");
    auto c = responder("c");
    auto d = responder("d");
    // The braces copy the four pointers for the length of the loop only, so resetting d afterwards
    // drops its last reference. The manager does not keep it alive.
    for (const auto& r : {a, b, c, d}) {
        NetworkManager::regist(r);
    }
    // Here b is removed while the answer is going round and before its turn. It must be skipped,
    // and c must still be reached.
    a->onHeard = [&] { EXPECT_TRUE(NetworkManager::at()->remove(b)); };
    d.reset();
    ASSERT_TRUE(pumpUntil([] { return NetworkManager::info() != nullptr; }));
    EXPECT_EQ(log, (std::vector<std::string>{"a:200", "c:200"}));
    EXPECT_TRUE(trace.contains("NetworkManager: 1 responder(s) were gone and hear no more answers"));
    EXPECT_FALSE(NetworkManager::at()->remove(b));

    // The hook expects the removal to succeed, which it would not do a second time, as b is no
    // longer listed.
    a->onHeard = nullptr;
    log.clear();
    networkChanges();
    ASSERT_TRUE(pumpUntil([&] { return log.size() == 2; }));
    EXPECT_EQ(log, (std::vector<std::string>{"a:200", "c:200"})) << "the others keep their order";
}

TEST_F(NetworkManagerTest, ProbeAgainAsksAtOnceWithoutANetworkChange)
{
    auto heard = responder("r");
    NetworkManager::regist(heard);
    // The first answer has to be in before the address changes; a change during a probe would only
    // serve the next one. After it, the change sends the first request for 503 and probeAgain()
    // the second.
    ASSERT_TRUE(pumpUntil([&] { return log.size() == 1; }));
    NetworkManager::at()->changeTargetURL(server.url(503));
    ASSERT_TRUE(pumpUntil([&] { return log.size() == 2; }));
    NetworkManager::at()->probeAgain();
    ASSERT_TRUE(pumpUntil([&] { return log.size() == 3; }));
    EXPECT_EQ(log, (std::vector<std::string>{"r:200", "r:503", "r:503"}));
    EXPECT_EQ(server.heads(503), 2);
}

}  // namespace
}  // namespace runtime::managers
