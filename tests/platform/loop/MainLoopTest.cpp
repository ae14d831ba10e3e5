/*
 * Pins down the order in which a turn of the main loop does its work, and how the loop treats
 * timers, timeouts, errors and listeners that come or go while it runs. The tests drive the loop
 * by hand: stepFrames runs a number of turns and advance moves the clock by milliseconds.
 * Callbacks write to locals captured by reference, so those locals must outlive the last turn that
 * can call them.
 */
#include "platform/loop/MainLoop.h"

#include "platform/events/EventDispatcher.h"
#include "platform/events/FrameTick.h"
#include "platform/events/TimerEvent.h"
#include "platform/loop/Timer.h"
#include "tests/support/LoopFixture.h"

#include <stdexcept>

using platform::core::Function;
using platform::core::make;
using platform::events::Event;
using platform::loop::Timer;

using MainLoopTest = support::LoopTest;

TEST_F(MainLoopTest, PostedWorkRunsOnALaterTurn)
{
    std::vector<int> order;
    loop().post([&] {
        order.push_back(1);
        // Posted from inside a running task, so it has to wait for the next turn; run in the same
        // turn, it would make the first list {1, 2, 3}.
        loop().post([&] { order.push_back(3); });
    });
    loop().post([&] { order.push_back(2); });
    EXPECT_TRUE(order.empty());
    stepFrames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    stepFrames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(MainLoopTest, TimersRunInTimeOrderWhenAdvancing)
{
    std::vector<int> order;
    loop().schedule(50, [&] { order.push_back(50); });
    loop().schedule(10, [&] { order.push_back(10); });
    loop().schedule(30, [&] { order.push_back(30); });
    // 40 lies between the timers due at 30 and 50, so the last one must stay pending until the
    // clock reaches 50.
    advance(40);
    EXPECT_EQ(order, (std::vector<int>{10, 30}));
    EXPECT_EQ(loop().nowMs(), 40);
    advance(10);
    EXPECT_EQ(order, (std::vector<int>{10, 30, 50}));
}

TEST_F(MainLoopTest, AnEscapingErrorIsLoggedAndTheLoopGoesOn)
{
    bool after = false;
    loop().post([] { throw std::runtime_error("boom"); });
    loop().post([&] { after = true; });
    stepFrames(1);
    EXPECT_TRUE(after);
    EXPECT_TRUE(trace.contains("boom"));
    EXPECT_EQ(trace.errorCount(), 1);
}

TEST_F(MainLoopTest, TickOrderIsTasksClipsFrameTickRender)
{
    std::vector<std::string> order;
    auto dispatcher = make<platform::events::EventDispatcher>();
    dispatcher->addEventListener(Event::ENTER_FRAME, Function::of("tick", [&] { order.push_back("enterFrame"); }));
    loop().clipAdvancer([&] { order.push_back("clips"); });
    loop().renderer([&] { order.push_back("render"); });
    // Posted last yet expected first: the order comes from the phases of a turn, not from the
    // order of registration.
    loop().post([&] { order.push_back("task"); });
    stepFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"task", "clips", "enterFrame", "render"}));
}

TEST_F(MainLoopTest, SubscribingDuringATickStartsOnTheNext)
{
    auto a = make<platform::events::EventDispatcher>();
    auto b = make<platform::events::EventDispatcher>();
    int aTicks = 0;
    int bTicks = 0;
    a->addEventListener(Event::ENTER_FRAME, Function::of("a", [&] {
        // Only the first tick subscribes b; without this check each later tick would add another
        // listener and bTicks would grow faster than one per turn.
        if (++aTicks == 1) {
            b->addEventListener(Event::ENTER_FRAME, Function::of("b", [&] { ++bTicks; }));
        }
    }));
    stepFrames(1);
    EXPECT_EQ(aTicks, 1);
    EXPECT_EQ(bTicks, 0);
    stepFrames(1);
    EXPECT_EQ(bTicks, 1);
    // A dropped dispatcher gets no further ticks.
    b.reset();
    stepFrames(1);
    EXPECT_EQ(bTicks, 1);
}

TEST_F(MainLoopTest, TimerStoppedFromItsOwnHandler)
{
    auto timer = make<Timer>(100, 0);
    int ticks = 0;
    timer->addEventListener(platform::events::TimerEvent::TIMER, Function::of("stop", [&] {
        ++ticks;
        if (ticks == 2) {
            timer->stop();
        }
    }));
    timer->start();
    // At 100 ms a tick there is room for ten ticks, so a count of 2 shows that the stop took
    // effect from within the handler.
    advance(1000);
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(timer->running());
    EXPECT_EQ(timer->currentCount(), 2);
}

TEST_F(MainLoopTest, TimerCompletesAfterItsRepeatCountAndLivesWhileRunning)
{
    int ticks = 0;
    int completes = 0;
    {
        auto timer = make<Timer>(100, 3);
        timer->addEventListener(platform::events::TimerEvent::TIMER, Function::of("t", [&] { ++ticks; }));
        timer->addEventListener(platform::events::TimerEvent::TIMER_COMPLETE, Function::of("c", [&] { ++completes; }));
        // The last local handle goes at the closing brace, so the ticks counted below come from a
        // timer that stays alive because it is running.
        timer->start();
    }
    // 250 ms covers the ticks at 100 and 200; the third, at 300, is also the one that completes
    // the timer.
    advance(250);
    EXPECT_EQ(ticks, 2);
    advance(1000);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(loop().hasPendingTasks());
}

TEST_F(MainLoopTest, TimeoutsCanBeCleared)
{
    int calls = 0;
    auto id = platform::loop::setTimeout([&] { ++calls; }, 20);
    platform::loop::setTimeout([&] { ++calls; }, 20);
    EXPECT_TRUE(platform::loop::clearTimeout(id));
    // The first call used up the id, so clearing it again reports false, and the other timeout
    // with the same delay still fires.
    EXPECT_FALSE(platform::loop::clearTimeout(id));
    advance(20);
    EXPECT_EQ(calls, 1);
}

TEST_F(MainLoopTest, RandomSourceIsInjectable)
{
    loop().randomSource([] { return 0.25; });
    EXPECT_EQ(loop().random(), 0.25);
}

TEST_F(MainLoopTest, AFailingEnterFrameListenerDoesNotStopTheOthers)
{
    auto a = make<platform::events::EventDispatcher>();
    auto b = make<platform::events::EventDispatcher>();
    int bTicks = 0;
    a->addEventListener(Event::ENTER_FRAME, Function::of("throw", [] { throw std::runtime_error("bad tick"); }));
    b->addEventListener(Event::ENTER_FRAME, Function::of("count", [&] { ++bTicks; }));
    // The listener throws on both turns and stays subscribed, which gives one logged error per
    // turn.
    stepFrames(2);
    EXPECT_EQ(bTicks, 2);
    EXPECT_EQ(trace.errorCount(), 2);
    EXPECT_TRUE(trace.contains("bad tick"));
}
