/*
 * Checks a scheduler that runs a function once, after a number of frame ticks or after a delay in
 * milliseconds. The tests register calls, move simulated frames or time, and read what the CallLog
 * objects recorded. A pending call is identified by its object together with its method or name,
 * so registering it again restarts the existing entry, and an equal function built elsewhere can
 * remove it. Further tests cover changes made while a pass is running, object lifetime, errors and
 * the subscription to the shared frame tick.
 */
#include "runtime/managers/ValidateManager.h"

#include "tests/runtime/RuntimeFixture.h"

#include "platform/events/FrameTick.h"

#include <gtest/gtest.h>

namespace runtime::managers {
namespace {

using platform::core::Function;
using platform::core::make;
using runtime::testing::CallLog;

class ValidateManagerTest : public runtime::testing::RuntimeTest {
protected:
    std::shared_ptr<CallLog> log = make<CallLog>();
    std::shared_ptr<CallLog> other = make<CallLog>();
};

TEST_F(ValidateManagerTest, FrameCallRunsAfterItsCountOfTicks)
{
    struct Case {
        std::uint32_t frames;
        int ticksBeforeRun;
    };
    // A count of 0 behaves like 1 and runs on the first tick. For a count of 3, two ticks leave
    // the log empty and the third runs the call; three more ticks then show that it ran only once.
    for (auto c : {Case{0, 1}, Case{1, 1}, Case{3, 3}, Case{10, 10}}) {
        SCOPED_TRACE(c.frames);
        log->calls.clear();
        ValidateManager::registFrame(log->function(), c.frames, "x");
        stepFrames(c.ticksBeforeRun - 1);
        EXPECT_TRUE(log->calls.empty());
        stepFrames(1);
        EXPECT_EQ(log->firstArguments(), std::vector<std::string>{"x"});
        stepFrames(3);
        EXPECT_EQ(log->calls.size(), 1u);
    }
}

TEST_F(ValidateManagerTest, RegisteringAgainRestartsTheCountAndKeepsTheFirstArguments)
{
    ValidateManager::registFrame(log->function(), 3, "a");
    stepFrames(2);
    // The restart moves the run from tick 3 to tick 5: nothing has run after 2 + 2 ticks, and one
    // more delivers "a", not "b".
    ValidateManager::registFrame(log->function(), 3, "b");
    stepFrames(2);
    EXPECT_TRUE(log->calls.empty());
    stepFrames(1);
    EXPECT_EQ(log->firstArguments(), std::vector<std::string>{"a"});
    stepFrames(5);
    EXPECT_EQ(log->calls.size(), 1u);
}

TEST_F(ValidateManagerTest, OneObjectsMethodIsOneFunctionAndTwoObjectsAreTwo)
{
    ValidateManager::registFrame(log->function(), 1, 1);
    // Built separately but naming the same object and method, this counts as the function
    // registered above, so the log sees one call with argument 1.
    ValidateManager::registFrame(Function::of(log, &CallLog::record), 1, 2);
    ValidateManager::registFrame(other->function(), 1, 3);
    stepFrames(1);
    EXPECT_EQ(log->firstArguments(), std::vector<std::string>{"1"});
    EXPECT_EQ(other->firstArguments(), std::vector<std::string>{"3"});
}

TEST_F(ValidateManagerTest, RemoveTellsWhetherACallWasPendingAndTheCallNeverRuns)
{
    ValidateManager::registFrame(log->function(), 2);
    EXPECT_TRUE(ValidateManager::remove(log->function()));
    // The first remove has already dropped the entry, so there is nothing left to find. The same
    // remove also cancels timed calls.
    EXPECT_FALSE(ValidateManager::remove(log->function()));
    ValidateManager::registTimer(other->function(), 50);
    EXPECT_TRUE(ValidateManager::remove(other->function()));
    stepFrames(5);
    EXPECT_TRUE(log->calls.empty());
    EXPECT_TRUE(other->calls.empty());
}

// Registers itself again from inside its own call, and a second function the first time.
class Repeater final : public platform::core::Object {
public:
    void step()
    {
        // Raised before the registrations, so the follower is registered in the first run with the
        // argument 1.
        ++runs;
        ValidateManager::registFrame(Function::of(this, &Repeater::step), 1);
        if (runs == 1) {
            ValidateManager::registFrame(follower->function(), 1, runs);
        }
    }

    int runs = 0;
    std::shared_ptr<CallLog> follower = make<CallLog>();
};

TEST_F(ValidateManagerTest, ACallRegisteredDuringAPassCountsFromTheNextTick)
{
    auto repeater = make<Repeater>();
    ValidateManager::registFrame(Function::of(repeater, &Repeater::step), 1);
    stepFrames(1);
    EXPECT_EQ(repeater->runs, 1);
    // The entries added during the pass were not run by it. Two more ticks bring the repeater to 3
    // runs, and the follower runs once.
    EXPECT_TRUE(repeater->follower->calls.empty());
    stepFrames(2);
    EXPECT_EQ(repeater->runs, 3);
    EXPECT_EQ(repeater->follower->firstArguments(), std::vector<std::string>{"1"});
    // The repeater registers itself on every run, so one call is still pending here and would
    // otherwise outlast the test.
    ValidateManager::remove(Function::of(repeater, &Repeater::step));
}

TEST_F(ValidateManagerTest, OfTwoCallsThatRemoveEachOtherInOnePassExactlyOneRuns)
{
    auto first = Function::of(log, "first", [&] {
        log->calls.push_back({});
        // The empty body does not matter: the object and the name "second" are enough to match the
        // pending call.
        ValidateManager::remove(Function::of(other, "second", [] {}));
    });
    auto second = Function::of(other, "second", [&] {
        other->calls.push_back({});
        ValidateManager::remove(Function::of(log, "first", [] {}));
    });
    ValidateManager::registFrame(first, 1);
    ValidateManager::registFrame(second, 1);
    stepFrames(1);
    // Whichever call runs first cancels the other within the same pass. The sum leaves open which
    // one that is.
    EXPECT_EQ(log->calls.size() + other->calls.size(), 1u);
}

TEST_F(ValidateManagerTest, APendingCallKeepsItsObjectAlive)
{
    auto owner = make<CallLog>();
    std::weak_ptr<CallLog> weak = owner;
    ValidateManager::registFrame(owner->function(), 2, "kept");
    // From here the pending call holds the only strong reference; running the call releases it.
    owner.reset();
    ASSERT_FALSE(weak.expired());
    stepFrames(2);
    EXPECT_TRUE(weak.expired());
}

TEST_F(ValidateManagerTest, TheFrameTickIsHeldOnlyWhileCallsArePending)
{
    auto& tick = platform::events::FrameTick::instance();
    // Creating the manager does not subscribe. The first pending call does, and the subscription
    // ends once the last one has run.
    ValidateManager::it();
    EXPECT_EQ(tick.subscriberCount(), 0u);
    ValidateManager::registFrame(log->function(), 2);
    EXPECT_EQ(tick.subscriberCount(), 1u);
    stepFrames(2);
    EXPECT_EQ(tick.subscriberCount(), 0u);
}

TEST_F(ValidateManagerTest, TimedCallRunsAfterItsDelayAndAsksForARender)
{
    ValidateManager::registTimer(log->function(), 100, "t");
    advance(99);
    EXPECT_TRUE(log->calls.empty());
    advance(1);
    EXPECT_EQ(log->firstArguments(), std::vector<std::string>{"t"});
    EXPECT_EQ(renders, 1);
}

TEST_F(ValidateManagerTest, RegisteringATimedCallAgainStartsItsWaitAgainWithTheFirstArguments)
{
    ValidateManager::registTimer(log->function(), 100, "first");
    advance(80);
    ValidateManager::registTimer(log->function(), 100, "second");
    // 80 + 99 = 179 ms after the first registration, well past its original 100 ms, yet nothing
    // has run. At 180 ms the call arrives with the first arguments.
    advance(99);
    EXPECT_TRUE(log->calls.empty());
    advance(1);
    EXPECT_EQ(log->firstArguments(), std::vector<std::string>{"first"});
}

TEST_F(ValidateManagerTest, AFailingCallIsReportedAndTheOthersStillRun)
{
    // The error must not leave the tick: it ends up in the trace, and the other call due on that
    // tick still runs.
    auto failing = Function::of(other, "fails", [] { throw platform::core::Error("broken call"); });
    ValidateManager::registFrame(failing, 1);
    ValidateManager::registFrame(log->function(), 1);
    stepFrames(1);
    EXPECT_EQ(log->calls.size(), 1u);
    EXPECT_TRUE(trace.contains("broken call"));
}

}  // namespace
}  // namespace runtime::managers
