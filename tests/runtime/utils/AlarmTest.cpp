/*
 * Drives Alarm through time that moves only when a test calls advance(), then compares the
 * argument lists gathered in a CallLog. Alarm::start() both starts an alarm and lists it, so
 * pauseAll() and resumeAll() reach it, while an alarm built directly runs only after its own
 * resume(). Many checks stop one unit before the delay and then step onto it, which pins the exact
 * moment of firing. Once an alarm has fired or been removed, its alarm() gives null.
 */
#include "runtime/utils/Alarm.h"

#include "tests/runtime/RuntimeFixture.h"
#include "tests/support/EventRecorder.h"

#include <gtest/gtest.h>

namespace runtime::utils {
namespace {

using platform::core::Function;
using platform::core::make;
using runtime::testing::CallLog;

class AlarmTest : public runtime::testing::RuntimeTest {
protected:
    // GoogleTest builds a new fixture for each test, so every test begins with an empty log.
    std::shared_ptr<CallLog> log = make<CallLog>();
};

TEST_F(AlarmTest, FiresOnceWithItsArgumentsSendsCompleteAndAsksForARender)
{
    auto recorder = make<support::EventRecorder>();
    auto none = Alarm::start(500, log->function());
    auto alarm = Alarm::start(500, log->function(), 1, 2);
    recorder->listen(alarm, "complete", "alarm");
    advance(499);
    EXPECT_TRUE(log->calls.empty());
    advance(1);
    ASSERT_EQ(log->calls.size(), 2u);
    EXPECT_TRUE(log->calls[0].empty());
    EXPECT_EQ(log->calls[1], (platform::core::Arguments{1, 2}));
    EXPECT_EQ(recorder->types(), std::vector<std::string>{"complete"});
    EXPECT_EQ(alarm->alarm(), nullptr);
    // One render request per alarm fired; the one that nobody listens to counts as well.
    EXPECT_EQ(renders, 2);
    advance(2000);
    EXPECT_EQ(log->calls.size(), 2u);
}

TEST_F(AlarmTest, ListedAlarmsPauseAndResumeWithTheirFullDelay)
{
    auto a = make<CallLog>();
    auto b = make<CallLog>();
    Alarm::start(100, log->function());
    Alarm::start(300, a->function());
    Alarm::start(400, b->function());
    advance(100);
    ASSERT_EQ(log->calls.size(), 1u);  // the first one fired and left the list
    advance(150);
    // Time stands at 250 here, so 50 of a's delay and 150 of b's are left. Resuming discards that
    // progress: a needs 300 again and b 400, counted from resumeAll().
    Alarm::pauseAll();
    advance(10000);
    EXPECT_TRUE(a->calls.empty());
    EXPECT_TRUE(b->calls.empty());
    Alarm::resumeAll();
    advance(299);
    EXPECT_TRUE(a->calls.empty());
    advance(1);
    EXPECT_EQ(a->calls.size(), 1u);
    advance(99);
    EXPECT_TRUE(b->calls.empty());
    advance(1);
    EXPECT_EQ(b->calls.size(), 1u);
    EXPECT_EQ(log->calls.size(), 1u);
}

TEST_F(AlarmTest, ResumeLeavesARunningAlarmAloneAndUpdateRestartsIt)
{
    auto alarm = Alarm::start(100, log->function());
    advance(60);
    // If resume() restarted a running alarm, it would fire at 160; the call expected at 100 shows
    // that the 60 already passed still count.
    alarm->resume();
    advance(40);
    EXPECT_EQ(log->calls.size(), 1u);

    auto other = make<CallLog>();
    auto updated = Alarm::start(100, other->function());
    advance(60);
    // update() does start the delay over, so the call comes at 60 + 100 = 160 and not at 100.
    updated->update();
    advance(99);
    EXPECT_TRUE(other->calls.empty());
    advance(1);
    EXPECT_EQ(other->calls.size(), 1u);
}

TEST_F(AlarmTest, RemovedAlarmNeverRunsAndSendsNothingWhileTheOthersStayListed)
{
    auto recorder = make<support::EventRecorder>();
    auto other = make<CallLog>();
    auto removed = Alarm::start(100, log->function());
    Alarm::start(200, other->function());
    recorder->listen(removed, "complete", "removed");
    Alarm::remove(removed);
    EXPECT_EQ(removed->alarm(), nullptr);
    // Pausing and resuming the whole list must not bring the removed alarm back, while the one
    // still listed has to survive both walks and fire.
    Alarm::pauseAll();
    Alarm::resumeAll();
    advance(1000);
    EXPECT_TRUE(log->calls.empty());
    EXPECT_TRUE(recorder->entries().empty());
    EXPECT_EQ(other->calls.size(), 1u);
}

TEST_F(AlarmTest, EveryOperationOnADisposedAlarmDoesNothing)
{
    auto alarm = Alarm::start(100, log->function(), "a");
    alarm->dispose();  // disposed directly, still listed
    alarm->resume();
    alarm->update();
    alarm->setFunction(log->function(), {"b"});
    alarm->addParams("c");
    alarm->pause();
    alarm->dispose();
    // dispose() leaves the alarm in the list, so these walks still meet it and must not start it
    // again.
    Alarm::pauseAll();
    Alarm::resumeAll();
    advance(1000);
    EXPECT_TRUE(log->calls.empty());
    EXPECT_FALSE(alarm->running());
}

TEST_F(AlarmTest, AnAlarmWhoseCallbackRemovesItFinishesItsFiringSafely)
{
    std::shared_ptr<Alarm> alarm;
    auto other = make<CallLog>();
    // The lambda captures the handle by reference, because the alarm it removes is created only
    // after the callback. With that handle reset, the firing alarm has to stay alive by other
    // means until its own work is done.
    auto remover = Function::of(log, "remover", [&] {
        log->calls.push_back({});
        Alarm::remove(alarm);
        alarm.reset();  // the caller lets go of its last handle inside the callback
    });
    alarm = Alarm::start(100, remover);
    Alarm::start(300, other->function());
    advance(100);
    EXPECT_EQ(log->calls.size(), 1u);
    Alarm::pauseAll();
    Alarm::resumeAll();
    // The other alarm had run 100 of its 300 when it was paused; resumed with the full delay, it
    // needs all 300 again.
    advance(300);
    EXPECT_EQ(other->calls.size(), 1u);
}

TEST_F(AlarmTest, SetFunctionAndAddParamsShapeTheCall)
{
    auto empty = Alarm::start(100);
    empty->addParams(1);  // no function record: nothing happens
    auto alarm = Alarm::start(100);
    alarm->setFunction(log->function(), {"x"});
    // Parameters are appended behind those given to setFunction(), so the order of the two calls
    // matters: {"x"} becomes {"x", "y", 3}.
    alarm->addParams("y", 3);
    advance(100);
    EXPECT_EQ(log->calls, (std::vector<platform::core::Arguments>{{"x", "y", 3}}));
}

TEST_F(AlarmTest, AConstructedAlarmIsNeitherStartedNorListed)
{
    auto alarm = make<Alarm>(100, log->function());
    // The alarm is not in the list, so resumeAll() passes it by and 500 units go by without a
    // call.
    Alarm::resumeAll();
    advance(500);
    EXPECT_TRUE(log->calls.empty());
    EXPECT_EQ(alarm->alarm(), alarm);
    alarm->resume();
    advance(100);
    EXPECT_EQ(log->calls.size(), 1u);
}

TEST_F(AlarmTest, ARunningAlarmKeepsItselfAndItsFunctionsObjectAlive)
{
    auto owner = make<CallLog>();
    std::weak_ptr<CallLog> weakOwner = owner;
    auto alarm = make<Alarm>(100, owner->function());
    std::weak_ptr<Alarm> weakAlarm = alarm;
    alarm->resume();
    // Both test handles go while the alarm runs. The weak pointers show that the running alarm
    // holds itself and the function's object, and that firing releases both, so nothing is left in
    // a cycle.
    alarm.reset();
    owner.reset();
    EXPECT_FALSE(weakAlarm.expired());
    EXPECT_FALSE(weakOwner.expired());
    advance(100);
    EXPECT_TRUE(weakAlarm.expired());
    EXPECT_TRUE(weakOwner.expired());
}

}  // namespace
}  // namespace runtime::utils
