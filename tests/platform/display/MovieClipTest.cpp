/*
 * Checks how a MovieClip plays a Timeline: which frame it shows, which children its spans bring
 * and take away, and when frame scripts and declarative actions run. Tests describe a timeline
 * with key() and span(), build a clip from it through TestBuilder, then move it with goto calls or
 * with stepFrames(), which runs ticks of the loop. Building already shows frame 1 and runs its
 * script, so many tests clear the log or stop the clip before they measure anything. Frames count
 * from 1 in timelines and gotos, but from 0 in addFrameScript.
 */
#include "platform/display/MovieClip.h"

#include "platform/core/Error.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/events/Event.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/LoopFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace platform::display;
using platform::core::make;
using platform::events::Event;
using platform::events::EventPhase;

static_assert(!std::is_copy_constructible_v<MovieClip> && !std::is_move_constructible_v<MovieClip>);
static_assert(std::is_base_of_v<Sprite, MovieClip>);

namespace {

// The frame counts from 1 within the clip, not from the start of the span. Fields not set here
// keep the defaults of TimelineKeyframe.
TimelineKeyframe key(int frame, double x, double y = 0, double alpha = 1)
{
    TimelineKeyframe k;
    k.frame = frame;
    k.x = x;
    k.y = y;
    k.alpha = alpha;
    return k;
}

// Both ends are inclusive, so first 2 and last 2 show the child on frame 2 alone. Without keys the
// span gets a single one at its first frame, at the origin and opaque.
TimelineSpan span(const std::string& name, int first, int last, int depth = 0, std::vector<TimelineKeyframe> keys = {},
                  const std::string& symbol = "Dot")
{
    TimelineSpan s;
    s.instanceName = name;
    s.firstFrame = first;
    s.lastFrame = last;
    s.depth = depth;
    s.keyframes = keys.empty() ? std::vector<TimelineKeyframe>{key(first, 0)} : std::move(keys);
    s.symbolName = symbol;
    return s;
}

// Builds shapes for "Dot" and clips for the timelines it was given; behaviours attach by symbol name.
class TestBuilder final : public platform::core::Object, public TimelineBuilder {
public:
    // Keyed by symbol name. Entries must be in place before the parent clip is built, because
    // children of frame 1 are made during that build.
    std::map<std::string, std::shared_ptr<const Timeline>> clips;
    std::map<std::string, MovieClip::FrameScript> behaviours;

    std::shared_ptr<DisplayObject> buildInstance(const TimelineSpan& span) override
    {
        auto found = clips.find(span.symbolName);
        if (found == clips.end()) {
            return make<Shape>();
        }
        // The nested clip gets this same builder, so its own spans are resolved here too. A symbol
        // without a behaviour gets an empty one, since operator[] inserts it on first use.
        return MovieClip::build(MovieClip::Init{found->second, self<TestBuilder>()}, behaviours[span.symbolName]);
    }
};

class MovieClipTest : public support::LoopTest {
protected:
    // The result is const; a test that needs labels or actions copies it into a new Timeline and
    // changes that before building.
    std::shared_ptr<const Timeline> timeline(int frames, std::vector<TimelineSpan> spans = {},
                                             const std::string& name = "Clip")
    {
        auto t = std::make_shared<Timeline>();
        t->symbolName = name;
        t->totalFrames = frames;
        t->spans = std::move(spans);
        return t;
    }
    std::shared_ptr<MovieClip> build(const std::shared_ptr<const Timeline>& t, const MovieClip::FrameScript& behaviour = {})
    {
        return MovieClip::build(MovieClip::Init{t, builder}, behaviour);
    }
    // A behaviour that logs "<name><frame>" on each of the clip's frames.
    MovieClip::FrameScript logFrames(const std::string& name)
    {
        return [this, name](MovieClip& clip) {
            // Index i is frame i + 1, so the entry for index 0 reads "<name>1". The name is
            // captured by value because the scripts run after this function has returned.
            for (int i = 0; i < clip.totalFrames(); ++i) {
                clip.addFrameScript(i, [this, name, i](MovieClip&) { log.push_back(name + std::to_string(i + 1)); });
            }
        };
    }
    std::vector<std::string> childNames(const DisplayObjectContainer& container)
    {
        std::vector<std::string> names;
        // The child list runs from the bottom to the top, so the names also show the stacking
        // order.
        for (const auto& child : container.childList()) {
            names.push_back(child->name());
        }
        return names;
    }

    // Shared by the clips that build() makes in one test, so symbols registered once serve them
    // all.
    std::shared_ptr<TestBuilder> builder = make<TestBuilder>();
    std::shared_ptr<Stage> stage = make<Stage>();
    std::vector<std::string> log;
};

}  // namespace

TEST_F(MovieClipTest, ABuiltClipShowsFrameOneRunsItsScriptLastAndPlays)
{
    auto inner = timeline(2, {}, "Inner");
    builder->clips["Inner"] = inner;
    builder->behaviours["Inner"] = logFrames("inner");
    auto clip = build(timeline(3, {span("dot", 1, 3), span("inner", 1, 3, 1, {}, "Inner")}), [this](MovieClip& c) {
        c.addFrameScript(0, [this](MovieClip& self) { log.push_back("outer sees " + std::to_string(self.numChildren())); });
    });
    // The inner clip is built, and its first script run, before the outer script, which therefore
    // already sees both children.
    EXPECT_EQ(log, (std::vector<std::string>{"inner1", "outer sees 2"}));
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_EQ(childNames(*clip), (std::vector<std::string>{"dot", "inner"}));
}

TEST_F(MovieClipTest, APlayingClipAdvancesOnlyOnTheStageOnceATickAndWraps)
{
    auto clip = build(timeline(3), logFrames("f"));
    // Drops the "f1" that building has logged.
    log.clear();
    stepFrames(2);
    EXPECT_EQ(clip->currentFrame(), 1) << "off the stage nothing moves";
    stage->addChild(clip);
    std::vector<int> frames;
    for (int i = 0; i < 4; ++i) {
        stepFrames();
        frames.push_back(clip->currentFrame());
    }
    // One frame per tick, with frame 3 followed by 1. The scripts run again on each pass.
    EXPECT_EQ(frames, (std::vector<int>{2, 3, 1, 2}));
    EXPECT_EQ(log, (std::vector<std::string>{"f2", "f3", "f1", "f2"}));
    clip->stop();
    stepFrames();
    EXPECT_EQ(clip->currentFrame(), 2);
}

TEST_F(MovieClipTest, AClipBuiltDuringATickShowsFrameOneUntilTheNext)
{
    std::shared_ptr<MovieClip> clip;
    // The posted function runs inside the next tick. A clip put on the stage there must not
    // advance in that same tick, or frame 1 would never be seen.
    loop().post([&] {
        clip = build(timeline(3));
        stage->addChild(clip);
    });
    stepFrames();
    EXPECT_EQ(clip->currentFrame(), 1);
    stepFrames();
    EXPECT_EQ(clip->currentFrame(), 2);
}

TEST_F(MovieClipTest, AOneFrameClipNeverRunsItsScriptAgain)
{
    auto clip = build(timeline(1), logFrames("f"));
    stage->addChild(clip);
    stepFrames(3);
    // The single entry comes from building: with one frame, playback never enters a new frame, so
    // three ticks add nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"f1"}));
}

TEST_F(MovieClipTest, GotoRunsTheTargetScriptAtOnceAndTheShownFrameRunsNothing)
{
    auto clip = build(timeline(4), logFrames("f"));
    log.clear();
    clip->gotoAndStop(3);
    EXPECT_EQ(log, (std::vector<std::string>{"f3"}));
    // Frame 3 is already shown, so neither call runs its script again; gotoAndPlay still switches
    // playing back on.
    clip->gotoAndStop(3);
    clip->gotoAndPlay(3);
    EXPECT_EQ(log, (std::vector<std::string>{"f3"}));
    EXPECT_TRUE(clip->isPlaying());
    clip->gotoAndStop(99);  // clamped to the last frame
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_FALSE(clip->isPlaying());
}

TEST_F(MovieClipTest, AGotoInsideAScriptRunsItsTargetBeforeTheScriptGoesOn)
{
    auto clip = build(timeline(4), [this](MovieClip& c) {
        c.addFrameScript(1, [this](MovieClip& self) {
            log.push_back("2 begins");
            self.gotoAndStop(4);
            // The nested goto has fully taken effect by now: the clip shows frame 4 and that
            // frame's script has run.
            log.push_back("2 ends at " + std::to_string(self.currentFrame()));
        });
        c.addFrameScript(3, [this](MovieClip&) { log.push_back("4"); });
    });
    clip->gotoAndPlay(2);
    EXPECT_EQ(log, (std::vector<std::string>{"2 begins", "4", "2 ends at 4"}));
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_FALSE(clip->isPlaying());
}

TEST_F(MovieClipTest, AnEndlessChainOfGotosIsCutOffAndLogged)
{
    // The chain starts while the clip is being built, because building runs the script of frame 1.
    // The error is logged, not thrown, so build() still returns a clip.
    auto clip = build(timeline(2), [](MovieClip& c) {
        c.addFrameScript(0, [](MovieClip& self) { self.gotoAndPlay(2); });
        c.addFrameScript(1, [](MovieClip& self) { self.gotoAndPlay(1); });
    });
    EXPECT_TRUE(trace.contains("frame scripts go to frames more than 64 deep"));
    EXPECT_EQ(trace.errorCount(), 1);
    EXPECT_FALSE(clip->isPlaying()) << "the clip stops where the chain was cut";
}

// Two gotos on every frame: without the whole chain ending at the cap, each level would run both and the chain
// would take some 2^64 steps. Scripts that catch the refusal and go on do not start it again.
TEST_F(MovieClipTest, AGotoPastTheCapEndsTheWholeChainOfThatTick)
{
    int entered = 0;
    auto clip = build(timeline(3));
    for (int frame = 1; frame <= 3; ++frame) {
        // Added after building, so the chain begins only with the tick below, which enters frame
        // 2.
        clip->addFrameScript(frame - 1, [&entered, frame](MovieClip& self) {
            ++entered;
            for (int to = 1; to <= 3; ++to) {
                if (to != frame) {
                    try {
                        self.gotoAndPlay(to);
                    } catch (const platform::core::IllegalOperationError&) {
                    }
                }
            }
        });
    }
    auto other = build(timeline(3));
    stage->addChild(clip);
    stage->addChild(other);
    stepFrames();
    // The frame entered by the tick itself counts as the first level, so the scripts start exactly
    // as often as the cap allows.
    EXPECT_EQ(entered, MovieClip::MaxGotoDepth);
    EXPECT_EQ(trace.errorCount(), 1);
    EXPECT_TRUE(trace.contains("frame scripts go to frames more than 64 deep"));
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(other->currentFrame(), 2) << "the rest of the tick goes on";
    const int stoppedAt = clip->currentFrame();
    stepFrames();
    // The cut also stopped the clip, so the next tick neither moves it nor logs another error.
    EXPECT_EQ(clip->currentFrame(), stoppedAt);
    EXPECT_EQ(trace.errorCount(), 1);
}

// Two clips that send each other on: the cap counts the frames entered inside one another across clips.
TEST_F(MovieClipTest, TheGotoCapCountsAcrossClips)
{
    auto a = build(timeline(100));
    auto b = build(timeline(100));
    // 100 frames are enough that the chain meets the cap before either clip reaches its last
    // frame, where a further goto would enter nothing.
    for (int frame = 0; frame < 100; ++frame) {
        a->addFrameScript(frame, [&b](MovieClip&) { b->gotoAndStop(b->currentFrame() + 1); });
        b->addFrameScript(frame, [&a](MovieClip&) { a->gotoAndStop(a->currentFrame() + 1); });
    }
    a->gotoAndStop(2);
    // Both clips start at frame 1 and move one frame per goto, so the distances add up to the
    // number of gotos that went through, shared between the two.
    EXPECT_EQ((a->currentFrame() - 1) + (b->currentFrame() - 1), MovieClip::MaxGotoDepth);
    EXPECT_EQ(trace.errorCount(), 1);
    trace.clear();
    a->gotoAndStop(1);  // a new chain
    EXPECT_EQ(trace.errorCount(), 1);
}

// Two gotos on each of 40 frames stay shallow but would enter 2^40 frames: the chain ends at MaxGotosPerChain.
TEST_F(MovieClipTest, AChainEntersAtMostMaxGotosPerChainFrames)
{
    constexpr int Frames = 41;
    int entered = 0;
    auto clip = build(timeline(Frames));
    for (int frame = 1; frame <= Frames; ++frame) {
        clip->addFrameScript(frame - 1, [&entered, frame](MovieClip& self) {
            ++entered;
            if (frame < Frames) {
                self.gotoAndStop(frame + 1);
                // Not a repeat of a shown frame: the first goto has moved the clip on to deeper
                // frames, so this one enters frame + 1 again and doubles the work per level.
                self.gotoAndStop(frame + 1);
            }
        });
    }
    // Only the chain started by the goto below is to be counted.
    entered = 0;
    trace.clear();
    clip->gotoAndStop(2);
    // At most 41 frames are nested, below the depth cap of 64, so it is the total count that ends
    // this chain.
    EXPECT_EQ(entered, MovieClip::MaxGotosPerChain);
    EXPECT_EQ(trace.errorCount(), 1);
    EXPECT_TRUE(trace.contains("frame scripts go to frames more than 10000 times"));
    entered = 0;
    clip->gotoAndStop(1);  // a new chain counts afresh
    EXPECT_EQ(entered, MovieClip::MaxGotosPerChain);
    // The trace was not cleared in between, so the second chain's error adds to the first.
    EXPECT_EQ(trace.errorCount(), 2);
}

TEST_F(MovieClipTest, ChildrenThatContinueStayTheSameObjectsAndOthersComeAndGo)
{
    auto clip = build(timeline(4, {span("a", 1, 3), span("b", 2, 2, 1), span("c", 3, 4, 2)}));
    clip->stop();
    auto a = clip->getChildByName("a");
    // Names by frame: "a" spans 1 to 3, "b" only 2, "c" 3 to 4.
    const std::vector<std::vector<std::string>> expected = {{"a"}, {"a", "b"}, {"a", "c"}, {"c"}};
    for (int frame = 1; frame <= 4; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        clip->gotoAndStop(frame);
        EXPECT_EQ(childNames(*clip), expected[frame - 1]);
        if (frame <= 3) {
            // Same pointer, not just the same name: moving within a span must not rebuild the
            // child, or changes made by code would be lost.
            EXPECT_EQ(clip->getChildByName("a"), a);
        }
    }
    // Frame 4 lies outside the span of "a", so coming back to frame 1 builds a new object.
    clip->gotoAndStop(1);
    EXPECT_NE(clip->getChildByName("a"), a) << "a frame outside the span ended the object";
    auto fresh = clip->getChildByName("a");
    clip->gotoAndStop(3);
    clip->gotoAndStop(2);  // a jump backwards inside the span keeps it
    EXPECT_EQ(clip->getChildByName("a"), fresh);
}

TEST_F(MovieClipTest, TheTimelineDrivesOnlyWhatCodeHasNotWritten)
{
    auto clip = build(timeline(11, {span("a", 1, 11, 0, {key(1, 0, 0, 1), key(11, 100, 100, 0)})}));
    clip->stop();
    auto a = clip->getChildByName("a");
    a->x(500);
    a->visible(false);
    clip->gotoAndStop(6);
    // Frame 6 is 5 of the 10 steps from key 1 to key 11, so y is 50 and alpha 0.5. The x written
    // by code stays at 500.
    EXPECT_EQ(a->x(), 500);
    EXPECT_DOUBLE_EQ(a->y(), 50);
    EXPECT_DOUBLE_EQ(a->alpha(), 0.5);
    EXPECT_FALSE(a->visible());
    // Claimed in mid-span: from here the timeline no longer sets alpha, yet y goes on to 60 on
    // frame 7.
    a->alpha(0.9);
    clip->nextFrame();
    EXPECT_DOUBLE_EQ(a->alpha(), 0.9);
    EXPECT_DOUBLE_EQ(a->y(), 60);
    a->visible(true);
    clip->gotoAndStop(2);
    EXPECT_TRUE(a->visible()) << "the timeline never writes visible";
}

TEST_F(MovieClipTest, EnteringChildrenTakeTheirLayersDepthBelowChildrenOfCode)
{
    auto clip = build(timeline(3, {span("low", 2, 3, 0), span("high", 1, 3, 1)}));
    clip->stop();
    auto mine = make<Shape>();
    mine->name("mine");
    clip->addChild(mine);
    clip->gotoAndStop(2);
    // "low" arrives last but has the smaller depth, so it goes under "high" instead of on top, and
    // code's own child keeps its place above both.
    EXPECT_EQ(childNames(*clip), (std::vector<std::string>{"low", "high", "mine"}));
}

// Children entering together each take the place of their layer among the children shown, wherever code moved
// its own.
TEST_F(MovieClipTest, ChildrenEnteringTogetherFindTheirLayersAmongTheShownOnes)
{
    struct Case {
        const char* name;
        bool mineAtTheBottom;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"code's child on top", false, {"a", "b", "c", "d", "mine"}},
        {"code's child at the bottom", true, {"mine", "a", "b", "c", "d"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // "b" and "d" enter on frame 2 around "a" and "c", which are already there.
        auto clip = build(timeline(2, {span("a", 1, 2, 0), span("b", 2, 2, 1), span("c", 1, 2, 2), span("d", 2, 2, 3)}));
        clip->stop();
        auto mine = make<Shape>();
        mine->name("mine");
        // With a foreign child at index 0, depth and child index no longer match: "d" has depth 3
        // but belongs at index 4.
        clip->addChildAt(mine, c.mineAtTheBottom ? 0 : clip->numChildren());
        clip->gotoAndStop(2);
        EXPECT_EQ(childNames(*clip), c.expected);
    }
}

TEST_F(MovieClipTest, AChildThatCodeRemovedStaysAwayUntilItsSpanEnds)
{
    auto clip = build(timeline(3, {span("a", 1, 2)}));
    clip->stop();
    auto a = clip->getChildByName("a");
    clip->removeChild(a);
    // Frame 2 is still inside the span, yet the timeline must not bring back what code took out.
    clip->gotoAndStop(2);
    EXPECT_EQ(clip->getChildByName("a"), nullptr);
    // Leaving the span forgets the removal, so the return to frame 1 builds a new "a".
    clip->gotoAndStop(3);
    clip->gotoAndStop(1);
    ASSERT_NE(clip->getChildByName("a"), nullptr);
    EXPECT_NE(clip->getChildByName("a"), a);
}

TEST_F(MovieClipTest, AMaskSpanMasksItsTargetWhileBothAreShown)
{
    auto masking = span("m", 1, 2, 1);
    // The target is given by instance name, not by symbol.
    masking.masks = "a";
    auto clip = build(timeline(3, {span("a", 1, 3), masking}));
    clip->stop();
    auto a = clip->getChildByName("a");
    EXPECT_EQ(a->mask(), clip->getChildByName("m"));
    clip->gotoAndStop(3);
    // "m" ends after frame 2 while "a" stays, so the link must be undone or "a" would keep a mask
    // that is no longer shown.
    EXPECT_EQ(a->mask(), nullptr);
}

TEST_F(MovieClipTest, ScriptEventsReachOnlyTheClipsOwnListenersAtOnce)
{
    auto t = std::make_shared<Timeline>(*timeline(2));
    FrameAction event;
    event.kind = FrameActionKind::Event;
    event.eventType = "complete";
    // Actions are keyed by frame number, so this is the same frame as script index 1 below.
    t->actions[2] = {event};
    auto clip = build(t, [this](MovieClip& c) {
        c.addFrameScript(1, [this](MovieClip& self) {
            self.raiseEvent("ContentCompleteEvent.COMPLETE");
            log.push_back("script goes on");
        });
    });
    auto parent = make<Sprite>();
    parent->name("parent");
    parent->addChild(clip);
    stage->addChild(parent);
    auto recorder = make<support::EventRecorder>();
    for (const std::string type : {"complete", "ContentCompleteEvent.COMPLETE"}) {
        // The parent listens in two ways and still gets no entry: the events are delivered to the
        // clip alone.
        recorder->listen(parent, type, "parent");
        recorder->listen(parent, type, "parent", true);
        recorder->listen(clip, type, "clip");
    }
    clip->addEventListener("ContentCompleteEvent.COMPLETE",
                           platform::core::Function::of("heard", [this] { log.push_back("heard"); }));
    clip->gotoAndStop(2);
    // The declarative event comes first because actions run before the frame's script raises its
    // own.
    EXPECT_EQ(recorder->entries(),
              (std::vector<support::EventRecorder::Entry>{{"complete", EventPhase::AtTarget, "clip"},
                                                          {"ContentCompleteEvent.COMPLETE", EventPhase::AtTarget, "clip"}}));
    // raiseEvent calls the listeners before it returns, so "heard" precedes the rest of the
    // script.
    EXPECT_EQ(log, (std::vector<std::string>{"heard", "script goes on"}));
}

TEST_F(MovieClipTest, DeclarativeActionsRunBeforeTheFramesScript)
{
    auto t = std::make_shared<Timeline>(*timeline(3));
    FrameAction hold;
    hold.kind = FrameActionKind::Stop;
    t->actions[2] = {hold};
    auto clip = build(t, [this](MovieClip& c) {
        c.addFrameScript(1, [this](MovieClip& self) {
            // Logs "held" because the Stop action of this frame has already run when the script
            // starts.
            log.push_back(self.isPlaying() ? "playing" : "held");
            self.play();
        });
    });
    stage->addChild(clip);
    stepFrames();
    EXPECT_EQ(log, (std::vector<std::string>{"held"}));
    stepFrames();
    EXPECT_EQ(clip->currentFrame(), 3) << "the script's play() came last and won";
}

TEST_F(MovieClipTest, ADeclarativeActionCanTargetANamedChildClip)
{
    builder->clips["Inner"] = timeline(5, {}, "Inner");
    auto t = std::make_shared<Timeline>(*timeline(2, {span("inner", 1, 2, 0, {}, "Inner")}));
    FrameAction go;
    go.kind = FrameActionKind::GotoAndStop;
    go.toFrame = 4;
    // A path of instance names, starting from the clip that owns the action.
    go.target = {"inner"};
    FrameAction missing = go;
    missing.target = {"nobody", "there"};
    // The action with no matching child comes first, to show that it is passed over and the one
    // after it still runs.
    t->actions[2] = {missing, go};
    auto clip = build(t);
    clip->gotoAndStop(2);
    auto inner = std::dynamic_pointer_cast<MovieClip>(clip->getChildByName("inner"));
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->currentFrame(), 4);
    EXPECT_FALSE(inner->isPlaying());
}

TEST_F(MovieClipTest, LabelsNameFramesAndAnUnknownLabelIsAnError)
{
    auto t = std::make_shared<Timeline>(*timeline(5));
    t->labels = {{"up", 1}, {"down", 3}};
    auto clip = build(t);
    clip->gotoAndStop(2);
    // Frame 2 has no label of its own: currentLabel gives the last one at or before it,
    // currentFrameLabel stays empty.
    EXPECT_EQ(clip->currentLabel(), "up");
    EXPECT_EQ(clip->currentFrameLabel(), "");
    clip->gotoAndPlay("down");
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_EQ(clip->currentFrameLabel(), "down");
    EXPECT_EQ(clip->currentLabels(), (std::vector<FrameLabel>{{"up", 1}, {"down", 3}}));
    try {
        clip->gotoAndStop("over");
        FAIL() << "no error";
    } catch (const platform::core::ArgumentError& error) {
        EXPECT_EQ(error.message(), "Error #2109: Frame label over not found in scene Clip.");
    }
    // The failed goto has left the clip on the frame it was showing.
    EXPECT_EQ(clip->currentFrame(), 3);
}

TEST_F(MovieClipTest, NextAndPreviousFrameStepAndHoldAtTheEnds)
{
    auto clip = build(timeline(3));
    struct Step {
        bool next;
        // The first and fourth steps try to leave the ends and stay at 1 and 3; there is no
        // wrapping as in playback. Stepping also stops the clip, even when the frame does not
        // change.
        int frame;
    } steps[] = {{false, 1}, {true, 2}, {true, 3}, {true, 3}, {false, 2}};
    for (const auto& s : steps) {
        s.next ? clip->nextFrame() : clip->prevFrame();
        EXPECT_EQ(clip->currentFrame(), s.frame);
        EXPECT_FALSE(clip->isPlaying());
    }
}

TEST_F(MovieClipTest, FrameScriptsAreReplacedRemovedAndCheckedForRange)
{
    auto clip = build(timeline(2));
    clip->addFrameScript(1, [this](MovieClip&) { log.push_back("first"); });
    // Replaces the script set just before; a frame holds one, so "first" is never logged.
    clip->addFrameScript(1, [this](MovieClip&) { log.push_back("second"); });
    clip->gotoAndStop(2);
    clip->addFrameScript(0, platform::core::Function::of("f1", [this] { log.push_back("function"); }));
    clip->gotoAndStop(1);
    // An empty script removes the one at that index, so the next goto to frame 2 logs nothing.
    clip->addFrameScript(1, MovieClip::FrameScript());
    clip->gotoAndStop(2);
    EXPECT_EQ(log, (std::vector<std::string>{"second", "function"}));
    try {
        // Two frames allow indexes 0 and 1; index 2 is refused with an error instead of being
        // clamped as gotos are.
        clip->addFrameScript(2, [](MovieClip&) {});
        FAIL() << "no error";
    } catch (const platform::core::ArgumentError& error) {
        EXPECT_EQ(error.message(), "MovieClip : addFrameScript for frame index 2, but the clip has frames 0..1 "
                                   "(counted from 0)");
    }
}

TEST_F(MovieClipTest, DynamicPropertiesReadUndefinedUntilWritten)
{
    // Made without a timeline, such a clip has one frame. Reading a property that was never set
    // gives undefined, which converts to false, and does not throw.
    auto clip = make<MovieClip>();
    EXPECT_TRUE(clip->property("exception").isUndefined());
    EXPECT_FALSE(clip->property("exception").toBool());
    clip->property("exception", true);
    EXPECT_TRUE(clip->property("exception").toBool());
    EXPECT_EQ(clip->totalFrames(), 1);
}

TEST_F(MovieClipTest, AFaultyFrameScriptIsLoggedAndTheClipGoesOn)
{
    auto clip = build(timeline(3), [this](MovieClip& c) {
        c.addFrameScript(1, [](MovieClip&) { throw platform::core::TypeError("bad script"); });
        c.addFrameScript(2, [this](MovieClip&) { log.push_back("3"); });
    });
    stage->addChild(clip);
    // The first tick enters frame 2, whose script throws. The error is caught and logged, and the
    // second tick still reaches frame 3.
    stepFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"3"}));
    EXPECT_TRUE(trace.contains("Uncaught error in a frame script: TypeError: bad script"));
}
