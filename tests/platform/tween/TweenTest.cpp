/*
 * Runs tweens on a loop stepped by hand and checks the values, callbacks and lifetimes that
 * result. Tween::to, from and fromTo take a target, a list of prop entries and options; unless
 * .paused is set, the tween starts by itself and the loop keeps it alive until it ends or is
 * stopped. Groups take paused members and control their playback from then on. Many tests drop
 * their own references on purpose, to show what the running tween still holds.
 */
#include "platform/tween/Tween.h"

#include "platform/core/Error.h"
#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"
#include "platform/tween/TweenGroup.h"
#include "tests/support/LoopFixture.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

using platform::core::Function;
using platform::core::make;
using platform::events::Event;
using namespace platform::tween;

namespace {

// A small target with two accessor pairs, in place of a display object.
class Box : public platform::core::Object {
public:
    double x() const { return m_x; }
    void x(double value) { m_x = value; }
    double y() const { return m_y; }
    void y(double value) { m_y = value; }

private:
    double m_x = 0;
    double m_y = 0;
};

// Has an x pair of the same shape as Box but is no Box, so the bad-input test can show that a prop
// is matched by class, not by property name.
class Other : public platform::core::Object {
public:
    double x() const { return 0; }
    void x(double) {}
};

// With one value, prop gives the end for Tween::to and the start for Tween::from; the
// three-argument form of fromTo below gives both.
auto boxX(double value)
{
    return prop(&Box::x, &Box::x, value);
}
auto boxY(double value)
{
    return prop(&Box::y, &Box::y, value);
}

// One frame is 0.1 s here, so durations read as frame counts.
class TweenTest : public support::LoopTest {
protected:
    TweenTest() { loop().frameRate(10); }

    std::shared_ptr<Box> box = make<Box>();
};

}  // namespace

TEST_F(TweenTest, FromValuesAreWrittenWhenTheTweenStarts)
{
    box->x(50);
    // Writes 10 at once and remembers the 50 it replaced as the end value, which x reaches again
    // after 0.4 s.
    Tween::from(box, {boxX(10)}, {.duration = 0.4});
    EXPECT_EQ(box->x(), 10);
    Tween::fromTo(box, {prop(&Box::y, &Box::y, -5, 5)}, {.duration = 0.4});
    EXPECT_EQ(box->y(), -5);

    // A paused tween has not started, so its from value must not touch y, which the fromTo tween
    // is still moving. The 99 appears as soon as play is called, before any frame.
    auto later = Tween::from(box, {boxY(99)}, {.duration = 0.4, .paused = true});
    EXPECT_EQ(box->y(), -5);
    stepFrames(4);
    EXPECT_EQ(box->x(), 50);
    EXPECT_EQ(box->y(), 5);
    later->play();
    EXPECT_EQ(box->y(), 99);
}

TEST_F(TweenTest, ValuesFollowTheEaseAtSteppedFrames)
{
    using std::numbers::pi;
    struct Case {
        Ease ease;
        // The expected curve, written out independently of the tween code: progress from 0 to 1
        // in, eased fraction out.
        double (*curve)(double);
    };
    const Case cases[] = {
        {Ease::Linear, [](double p) { return p; }},
        {Ease::QuadOut, [](double p) { return 1 - (1 - p) * (1 - p); }},
        {Ease::CubicIn, [](double p) { return p * p * p; }},
        {Ease::QuartInOut, [](double p) { return p < 0.5 ? 8 * std::pow(p, 4) : 1 - std::pow(-2 * p + 2, 4) / 2; }},
        {Ease::QuintOut, [](double p) { return 1 - std::pow(1 - p, 5); }},
        {Ease::SineIn, [](double p) { return 1 - std::cos(p * pi / 2); }},
        {Ease::SineInOut, [](double p) { return -(std::cos(pi * p) - 1) / 2; }},
        {Ease::CircOut, [](double p) { return std::sqrt(1 - (p - 1) * (p - 1)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(toString(c.ease));
        // Each ease gets a new loop, so no earlier tween is stepped along with it; the frame rate
        // has to be set again after the reset.
        platform::loop::testing::resetMainLoop();
        loop().frameRate(10);
        auto target = make<Box>();
        target->x(100);
        Tween::to(target, {prop(&Box::x, &Box::x, 300)}, {.duration = 1.0, .ease = c.ease});
        for (int frame = 1; frame <= 10; ++frame) {
            stepFrames(1);
            // Scales the curve onto the range 100 to 300. QuadOut at frame 5 gives 1 - 0.25 =
            // 0.75, so x is near 250.
            EXPECT_NEAR(target->x(), 100 + 200 * c.curve(frame / 10.0), 1e-3) << "frame " << frame;
        }
        // The end value is compared exactly: the last step must land on the target without
        // rounding left over.
        EXPECT_EQ(target->x(), 300);
    }
}

TEST_F(TweenTest, TweensStepBeforeEnterFrameListenersAndStartOnTheNextTick)
{
    auto listener = make<platform::events::EventDispatcher>();
    std::vector<double> seen;
    std::shared_ptr<PropertyTween> tween;
    listener->addEventListener(Event::ENTER_FRAME, Function::of("watch", [&] {
                                   // Looks before the tween is made, so the first entry is 0.
                                   // Later entries rise by 10, a tenth of the way per frame, which
                                   // also shows that the default ease is linear.
                                   seen.push_back(box->x());
                                   if (!tween) {
                                       tween = Tween::to(box, {boxX(100)}, {.duration = 1.0});
                                   }
                               }));
    stepFrames(3);
    // Made during tick 1 at 0.1 s, first stepped in tick 2 (0.1 s later), before the listener looks.
    EXPECT_EQ(seen, (std::vector<double>{0, 10, 20}));
}

TEST_F(TweenTest, CompletionRunsOnceCallbackBeforeEvent)
{
    std::vector<std::string> log;
    auto tween = Tween::to(
        box, {boxX(10), boxY(20)},
        {.duration = 0.3, .onStep = [&] { log.push_back("step"); }, .onComplete = [&] { log.push_back("callback"); }});
    tween->addEventListener(Event::COMPLETE, Function::of("event", [&] { log.push_back("event"); }));
    // The tween needs three frames; the two extra ones would reveal a second completion or a step
    // after the end.
    stepFrames(5);
    EXPECT_EQ(log, (std::vector<std::string>{"step", "step", "step", "callback", "event"}));
    EXPECT_FALSE(tween->isPlaying());
    EXPECT_EQ(box->x(), 10);
    EXPECT_EQ(box->y(), 20);
}

TEST_F(TweenTest, SerialGroupStartsEachMemberInTurnAndCompletesOnce)
{
    auto other = make<Box>();
    other->x(7);
    std::vector<std::string> log;
    auto first =
        Tween::to(box, {boxX(100)}, {.duration = 0.25, .paused = true, .onComplete = [&] { log.push_back("first"); }});
    auto second = Tween::from(other, {boxX(0)},
                              {.duration = 0.25, .paused = true, .onComplete = [&] { log.push_back("second"); }});
    auto group = TweenGroup::serial({first, second}, {.onComplete = [&] { log.push_back("group"); }});
    EXPECT_EQ(other->x(), 7);  // the second member's from value waits for its own start
    stepFrames(3);
    // 0.3 s: the first ended at 0.25 s and the rest of the step went to the second.
    EXPECT_EQ(box->x(), 100);
    // The 0.05 s left over is a fifth of the second member's 0.25 s, so x has gone from 0 to 1.4
    // on its way back to 7.
    EXPECT_NEAR(other->x(), 7 * 0.2, 1e-9);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    stepFrames(5);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "group"}));
    EXPECT_EQ(other->x(), 7);
    EXPECT_FALSE(group->isPlaying());
}

TEST_F(TweenTest, ParallelGroupCompletesOnceWhenItsLongestMemberEnds)
{
    auto other = make<Box>();
    int completions = 0;
    auto group = TweenGroup::parallel({Tween::to(box, {boxX(10)}, {.duration = 0.2, .paused = true}),
                                       Tween::to(other, {boxX(10)}, {.duration = 0.5, .paused = true})},
                                      {.onComplete = [&] { ++completions; }});
    EXPECT_EQ(group->duration(), 0.5);
    // At 0.4 s the short member has been finished for 0.2 s, but the group may not complete before
    // the 0.5 s one.
    stepFrames(4);
    EXPECT_EQ(box->x(), 10);
    EXPECT_EQ(completions, 0);
    stepFrames(3);
    EXPECT_EQ(other->x(), 10);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, StoppingInsideItsOwnStepCallbackEndsWithoutCompletion)
{
    int steps = 0;
    bool completed = false;
    // Weak, because a strong reference captured by the tween's own callback would keep the tween
    // alive for good. It is assigned in time, since the first step comes on a later frame.
    std::weak_ptr<Tween> weak;
    weak = Tween::to(box, {boxX(100)},
                     {.duration = 1.0,
                      .repeatCount = -1,
                      .onStep =
                          [&] {
                              if (++steps == 3) {
                                  weak.lock()->stop();
                              }
                          },
                      .onComplete = [&] { completed = true; }});
    // From here the tween is the only owner of the box, so the box expires exactly when the
    // stopped tween is released.
    std::weak_ptr<Box> target = box;
    box.reset();
    stepFrames(10);
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(weak.expired());
    EXPECT_TRUE(target.expired());
}

TEST_F(TweenTest, StoppingInsideItsOwnCompletionIsSafe)
{
    std::weak_ptr<Tween> weak;
    int completions = 0;
    weak = Tween::to(box, {boxX(5)}, {.duration = 0.1, .onComplete = [&] {
                                          ++completions;
                                          // Nobody else holds this tween, so lock succeeds only
                                          // because the tween is kept alive while its completion
                                          // callback runs.
                                          weak.lock()->stop();
                                      }});
    stepFrames(3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(box->x(), 5);
}

TEST_F(TweenTest, StoppingTheGroupInsideAMemberCompletionStopsTheRest)
{
    auto other = make<Box>();
    std::shared_ptr<TweenGroup> group;
    bool groupCompleted = false;
    // Captures group by reference because it is assigned two statements later; the member is
    // paused and cannot complete before that.
    auto first = Tween::to(box, {boxX(1)}, {.duration = 0.1, .paused = true, .onComplete = [&] { group->stop(); }});
    auto second = Tween::from(other, {boxX(50)}, {.duration = 0.1, .paused = true});
    group = TweenGroup::serial({first, second}, {.onComplete = [&] { groupCompleted = true; }});
    stepFrames(5);
    EXPECT_FALSE(group->isPlaying());
    EXPECT_FALSE(groupCompleted);
    // The second member never started, so its from value of 50 was not written.
    EXPECT_EQ(other->x(), 0);
}

TEST_F(TweenTest, EndlessRepetitionCarriesTimeIntoTheNextPlay)
{
    int completions = 0;
    auto tween =
        Tween::fromTo(box, {prop(&Box::x, &Box::x, 0, 40)}, {.duration = 0.4, .onComplete = [&] { ++completions; }});
    tween->repeatCount(-1);
    stepFrames(6);  // 0.6 s: the second play is 0.2 s in
    // The first play used 0.4 s of the 0.6 s; halfway through the second, x is 20. Restarting from
    // zero at the frame boundary would hide any lost time only when durations divide evenly into
    // frames.
    EXPECT_NEAR(box->x(), 20, 1e-9);
    stepFrames(100);
    EXPECT_TRUE(tween->isPlaying());
    EXPECT_EQ(completions, 0);
    tween->stop();
    EXPECT_FALSE(tween->isPlaying());
}

TEST_F(TweenTest, FiniteRepeatsPlayThatManyMoreTimes)
{
    int completions = 0;
    // A count of 2 means two plays after the first, 0.6 s in total. After five frames the third
    // play is 0.1 s in, so x is halfway to 10, and completion comes once, after the last play.
    auto tween = Tween::to(box, {boxX(10)}, {.duration = 0.2, .repeatCount = 2, .onComplete = [&] { ++completions; }});
    stepFrames(5);
    EXPECT_TRUE(tween->isPlaying());
    EXPECT_NEAR(box->x(), 5, 1e-9);  // the values taken at the first start are kept for every play
    stepFrames(1);
    EXPECT_FALSE(tween->isPlaying());
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, AReversedTweenPlaysTheSameValuesBackwards)
{
    box->x(10);
    auto out = Tween::to(box, {boxX(90)}, {.duration = 0.4, .ease = Ease::QuadIn, .paused = true});
    auto swing = TweenGroup::serial({out, out->reversed()}, {.repeatCount = -1});
    std::vector<double> xs;
    for (int frame = 0; frame < 10; ++frame) {
        stepFrames(1);
        xs.push_back(box->x());
    }
    // The way back retraces the same points and does not ease in afresh from 90: QuadIn adds 80 *
    // p * p to 10, giving 15, 30, 55, 90, then 55, 30, 15, 10. Frame 9 begins the next round at
    // 15.
    std::vector<double> expected{15, 30, 55, 90, 55, 30, 15, 10, 15, 30};
    ASSERT_EQ(xs.size(), expected.size());
    for (std::size_t i = 0; i < xs.size(); ++i) {
        EXPECT_NEAR(xs[i], expected[i], 1e-4) << "frame " << i + 1;
    }
}

TEST_F(TweenTest, ReverseTurnsARunningTweenBackToItsStart)
{
    bool completed = false;
    auto tween = Tween::to(box, {boxX(100)}, {.duration = 1.0, .onComplete = [&] { completed = true; }});
    stepFrames(3);
    // At 0.3 s x is 30, and the tween runs back over the time already played. Two frames later x
    // is 10, and the third brings it to 0, where reaching the start counts as completion.
    tween->reverse();
    stepFrames(2);
    EXPECT_NEAR(box->x(), 10, 1e-9);
    EXPECT_FALSE(completed);
    stepFrames(1);
    EXPECT_EQ(box->x(), 0);
    EXPECT_TRUE(completed);
}

TEST_F(TweenTest, ARunningTweenKeepsItsTargetAndCallbackObjectAliveUntilItEnds)
{
    class Listener : public platform::core::Object {
      public:
        void onDone() { ++done; }
        int done = 0;
    };
    auto listener = make<Listener>();
    // Reads the counter without adding an owner; it may be used only while weakListener has not
    // expired.
    auto* listenerSeen = listener.get();
    std::weak_ptr<Box> target = box;
    std::weak_ptr<Listener> weakListener = listener;
    // The returned tween is dropped, so from here the loop alone keeps it, and with it the box and
    // the listener.
    Tween::to(box, {boxX(1)}, {.duration = 0.3, .onComplete = Function::of(listener, &Listener::onDone)});
    box.reset();
    listener.reset();
    stepFrames(2);
    EXPECT_FALSE(target.expired());
    EXPECT_FALSE(weakListener.expired());
    EXPECT_EQ(listenerSeen->done, 0);
    // Takes ownership before the final frame, since the tween lets go of its callback object when
    // it ends and done could not be read afterwards.
    auto watcher = weakListener.lock();
    stepFrames(1);
    EXPECT_TRUE(target.expired());
    EXPECT_EQ(watcher->done, 1);
}

TEST_F(TweenTest, AStoppedTweenHoldsItsTargetNoLonger)
{
    std::weak_ptr<Box> target = box;
    // The handle is kept on purpose: the box must be released by stop itself, not by the
    // destruction of the tween.
    auto tween = Tween::to(box, {boxX(1)}, {.duration = 1.0});
    box.reset();
    stepFrames(1);
    EXPECT_FALSE(target.expired());
    tween->stop();
    EXPECT_TRUE(target.expired());
}

TEST_F(TweenTest, BadInputThrowsWhereItEnters)
{
    auto other = make<Other>();
    try {
        // The prop names accessors of Box, yet this compiles for any Object; the mismatch is found
        // at run time, when the tween is made.
        Tween::to(other, {boxX(1)}, {.duration = 1});
        FAIL() << "expected ArgumentError";
    } catch (const platform::core::ArgumentError& error) {
        EXPECT_NE(std::string(error.what()).find("Tween::to: "), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("[object Other] has no property of class (anonymous namespace)::Box"),
                  std::string::npos);
    }
    EXPECT_THROW(Tween::to(nullptr, {boxX(1)}), platform::core::ArgumentError);
    EXPECT_THROW(Tween::to(box, {boxX(1)}, {.duration = -1}), platform::core::RangeError);

    // A running tween is already stepped by the loop, so a group must refuse it instead of
    // stepping it a second time.
    auto playing = Tween::to(box, {boxX(1)}, {.duration = 1});
    try {
        TweenGroup::serial({playing});
        FAIL() << "expected IllegalOperationError";
    } catch (const platform::core::IllegalOperationError& error) {
        EXPECT_STREQ(error.what(), "TweenGroup::serial: member 0 is already playing; make it with .paused = true so "
                                   "that the group starts it");
    }
    auto member = Tween::to(box, {boxX(1)}, {.duration = 1, .paused = true});
    // Joining a group, even a paused one, hands over control: the member may no longer be played
    // by itself or join another group. The variable keeps the group, and so the membership, in
    // existence.
    auto group = TweenGroup::parallel({member}, {.paused = true});
    EXPECT_THROW(member->play(), platform::core::IllegalOperationError);
    EXPECT_THROW(TweenGroup::serial({member}), platform::core::IllegalOperationError);
}

TEST_F(TweenTest, AnErrorInACallbackIsLoggedAndTheTweenGoesOn)
{
    // Throws on each of the three steps, giving three logged errors, while x still reaches 30.
    Tween::to(box, {boxX(30)}, {.duration = 0.3, .onStep = [] { throw platform::core::Error("step failed"); }});
    stepFrames(3);
    EXPECT_EQ(box->x(), 30);
    EXPECT_EQ(trace.errorCount(), 3);
    EXPECT_TRUE(trace.contains("step failed"));
}

TEST_F(TweenTest, APausedGroupHoldsWhereItStandsAndResumesFromThere)
{
    auto out = Tween::to(box, {boxX(40)}, {.duration = 0.4, .paused = true});
    auto swing = TweenGroup::serial({out, out->reversed()}, {.repeatCount = -1});
    stepFrames(2);
    EXPECT_NEAR(box->x(), 20, 1e-9);
    swing->pause();
    stepFrames(5);
    EXPECT_NEAR(box->x(), 20, 1e-9);
    // Paused is not stopped: the group still counts as playing while its position stands still.
    EXPECT_TRUE(swing->isPlaying());
    swing->resume();
    stepFrames(1);
    EXPECT_NEAR(box->x(), 30, 1e-9);
    stepFrames(1);
    EXPECT_NEAR(box->x(), 40, 1e-9);
    // The outward play ended at 40 on the frame before; four frames of the reversed member bring x
    // back to 0.
    stepFrames(4);
    EXPECT_NEAR(box->x(), 0, 1e-9);
    // Pausing, like playing, is the group's business once a tween is a member.
    EXPECT_THROW(out->pause(), platform::core::IllegalOperationError);
}
