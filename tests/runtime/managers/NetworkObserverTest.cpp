/*
 * Checks the observer that stores a call for a working connection and, if given, one for a missing
 * connection, and runs the fitting call of each registration when an answer comes. If the answer
 * is already known, the call runs inside regist; otherwise it waits for the loop to be pumped. The
 * id that regist returns is the handle for looking up or removing the registration. Ids are drawn
 * from the loop's random source, which some tests replace to get known ids and a known running
 * order.
 */
#include "runtime/managers/NetworkObserver.h"

#include "runtime/utils/FunctionExecutor.h"

#include "tests/runtime/managers/NetworkTestSupport.h"

#include "platform/core/Error.h"

#include <gtest/gtest.h>

namespace runtime::managers {
namespace {

using platform::core::make;
using runtime::testing::CallLog;
using runtime::testing::ProbeServer;
using utils::FunctionExecutor;

class NetworkObserverTest : public runtime::testing::NetworkTest {
protected:
    NetworkObserverTest() { NetworkProbeSetting::targetURL(server.url(200)); }

    // The text becomes the argument of the call, so firstArguments() on the log tells which
    // registrations ran and in what order.
    std::shared_ptr<FunctionExecutor> call(const std::string& text) { return make<FunctionExecutor>(calls->function(), text); }
    // Asking to() is enough to get a first answer; one test waits here before it has registered
    // anything.
    void answered() { ASSERT_TRUE(pumpUntil([] { return NetworkObserver::to()->answered(); })); }

    ProbeServer server;
    std::shared_ptr<CallLog> calls = make<CallLog>();
};

TEST_F(NetworkObserverTest, ARegistrationRunsWhenTheAnswerComesOrAtOnceWhenItIsKnown)
{
    auto early = NetworkObserver::regist(call("early on"), call("early off"));
    EXPECT_FALSE(NetworkObserver::to()->connected());
    EXPECT_TRUE(calls->calls.empty()) << "no answer yet";
    answered();
    EXPECT_TRUE(NetworkObserver::to()->connected());
    EXPECT_EQ(calls->firstArguments(), (std::vector<std::string>{"early on"}));

    bool returned = false;
    // The flag is false only until regist returns, so the check inside the call proves that a
    // known answer is delivered before the caller has the id.
    auto late = NetworkObserver::regist(make<FunctionExecutor>(platform::core::Function::of("late", [&] {
        EXPECT_FALSE(returned) << "runs inside regist";
        calls->calls.push_back({"late on"});
    })));
    returned = true;
    EXPECT_EQ(calls->firstArguments(), (std::vector<std::string>{"early on", "late on"}));
    for (auto id : {early, late}) {
        EXPECT_LT(id, 100000u);
        EXPECT_TRUE(NetworkObserver::existID(id));
    }
    EXPECT_NE(early, late);
}

TEST_F(NetworkObserverTest, EveryAnswerRunsTheRegistrationsAgainUntilTheyAreRemoved)
{
    auto kept = NetworkObserver::regist(call("kept on"), call("kept off"));
    auto removed = NetworkObserver::regist(call("gone on"));
    answered();
    NetworkObserver::remove(removed);
    // Ids end at 99999, so this one cannot be in use.
    NetworkObserver::remove(123456);  // unknown: nothing happens
    EXPECT_FALSE(NetworkObserver::existID(removed));
    EXPECT_TRUE(NetworkObserver::existID(kept));

    calls->calls.clear();
    NetworkObserver::to()->changeTargetURL(runtime::testing::offlineURL());
    EXPECT_EQ(platform::net::HttpClient::instance().activeTransfers(), 0u) << "a new address sends nothing by itself";
    networkChanges();
    settle();
    EXPECT_FALSE(NetworkObserver::to()->connected());
    EXPECT_EQ(calls->firstArguments(), (std::vector<std::string>{"kept off"}))
        << "a failed probe (status 0, then an I/O error) runs each disconnect call once";
    // Still only the first request: the probe sent by the network change went to the offline
    // address.
    EXPECT_EQ(server.heads(200), 1);
}

TEST_F(NetworkObserverTest, ACallMayRemoveRegistrationsItsOwnIncludedWhileAnAnswerRuns)
{
    std::vector<std::uint32_t> ids;
    int runs = 0;
    // The list is captured by reference and filled after this executor is made; it is complete by
    // the time the answer runs the call.
    auto remover = make<FunctionExecutor>(platform::core::Function::of("remover", [&] {
        ++runs;
        for (auto id : ids) {
            NetworkObserver::remove(id);
        }
    }));
    // The random source fixes the order among the registrations: the remover's id is the smallest.
    std::vector<double> draws = {0.1, 0.2, 0.3};
    // A draw times 100000 gives the id, so 0.1 becomes 10000. Registrations run in the order of
    // their ids, which puts the remover first: it takes away its own entry while running and the
    // two others before their turn.
    loop().randomSource([&draws] {
        double next = draws.front();
        draws.erase(draws.begin());
        return next;
    });
    ids.push_back(NetworkObserver::regist(remover));
    ids.push_back(NetworkObserver::regist(call("second")));
    ids.push_back(NetworkObserver::regist(call("third")));
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{10000, 20000, 30000}));
    answered();
    settle();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(calls->calls.empty());
    for (auto id : ids) {
        EXPECT_FALSE(NetworkObserver::existID(id));
    }
}

TEST_F(NetworkObserverTest, StoredCallsKeepTheirObjectsUntilTheRegistrationGoes)
{
    auto owner = make<CallLog>();
    // A weak pointer does not keep the object alive, so it shows when the registration lets go:
    // not after the answer has run the call, but on removal.
    std::weak_ptr<CallLog> watched = owner;
    auto id = NetworkObserver::regist(make<FunctionExecutor>(owner->function(), "heard"));
    owner.reset();  // the registration is all that holds it
    answered();
    ASSERT_FALSE(watched.expired());
    EXPECT_EQ(watched.lock()->firstArguments(), std::vector<std::string>{"heard"});
    NetworkObserver::remove(id);
    EXPECT_TRUE(watched.expired());
}

TEST_F(NetworkObserverTest, ProbeAgainMakesNewRegistrationsWaitForTheFreshAnswer)
{
    answered();
    EXPECT_TRUE(NetworkObserver::to()->connected());
    NetworkObserver::to()->changeTargetURL(runtime::testing::offlineURL());
    // Asking again sets the known answer aside. The registration below therefore waits and hears
    // "off" from the failed probe, where it would otherwise have heard "on" at once.
    NetworkObserver::to()->probeAgain();
    NetworkObserver::regist(call("on"), call("off"));
    EXPECT_TRUE(calls->calls.empty()) << "the old answer is not heard again";
    settle();
    EXPECT_EQ(calls->firstArguments(), std::vector<std::string>{"off"});
    EXPECT_FALSE(NetworkObserver::to()->connected());
}

TEST_F(NetworkObserverTest, IdsAreDrawnAgainWhileTakenAndRunOutAfterAHundredThousand)
{
    double next = 0;
    loop().randomSource([&next] { return next; });
    EXPECT_EQ(NetworkObserver::regist(call("a")), 0u);
    // 0.99999 x 100000 = 99999 is the largest id. The smallest is 0, a valid id, so 0 cannot be
    // used to mean that there is no registration.
    next = 0.99999;
    EXPECT_EQ(NetworkObserver::regist(call("b")), 99999u);

    std::vector<double> draws = {0, 0.99999, 0.5};
    // The first two draws give 0 and 99999, which are both taken, and the third gives 50000. The
    // list must hold enough values for each redraw, since front() needs a vector that is not
    // empty.
    loop().randomSource([&draws] {
        double value = draws.front();
        draws.erase(draws.begin());
        return value;
    });
    EXPECT_EQ(NetworkObserver::regist(call("c")), 50000u) << "taken ids are drawn again";

    double counter = 0;
    // Draw n gives (n + 0.5) / 100000 and so the id n; the half keeps rounding from ending up at n
    // - 1. With 0, 50000 and 99999 already taken, 99997 registrations fill all the ids that are
    // left.
    loop().randomSource([&counter] { return (counter++ + 0.5) / 100000.0; });
    auto executor = call("many");
    for (int i = 0; i < 99997; ++i) {
        NetworkObserver::regist(executor);
    }
    try {
        // Drawing again could never find a free id now, so regist has to refuse instead of
        // looping.
        NetworkObserver::regist(executor);
        ADD_FAILURE() << "no id left";
    } catch (const platform::core::IllegalOperationError& error) {
        EXPECT_EQ(error.message(), "NetworkObserver.regist: all 100000 registration ids are in use; remove a "
                                   "registration before adding another.");
    }
}

}  // namespace
}  // namespace runtime::managers
