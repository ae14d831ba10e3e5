/*
 * Checks the tracing of one stroke, from the touch to the call for the next stroke. First the
 * static search for the sample nearest to a touch is tested on made-up points. Then a guide from
 * the artwork is registered and traced with touches placed on its samples; the controller answers
 * with frames of the guide, sounds and events, which the recorder keeps in order. A good trace
 * runs through USER_START, USER_SUCCESS, OBJ_MOVE_COMPLETE and MOVIE_COMPLETE, and GO_NEXT_SCENE
 * follows if the stroke is not the last.
 */
#include "app/view/contents/GuideController.h"

#include "tests/app/AppFixture.h"
#include "tests/support/EventRecorder.h"

#include "app/events/GuideControllerEvent.h"
#include "platform/display/Shape.h"
#include "runtime/media/sound/SoundLoader.h"

#include <gtest/gtest.h>

#include <cmath>

using app::events::GuideControllerEvent;
using app::view::contents::GuideController;
using platform::core::make;
using platform::display::MovieClip;
using platform::display::Point;

namespace {

// The fixture listens to all six, so comparing the whole recorded list also catches an event that
// should not have come.
const std::vector<std::string> SixEvents = {
    GuideControllerEvent::USER_START,        GuideControllerEvent::USER_FAIL,      GuideControllerEvent::USER_SUCCESS,
    GuideControllerEvent::OBJ_MOVE_COMPLETE, GuideControllerEvent::MOVIE_COMPLETE, GuideControllerEvent::GO_NEXT_SCENE,
};

// Samples on a straight line from (0, 0) to the right, one pixel apart.
GuideController::Points line()
{
    GuideController::Points points{};
    for (int i = 0; i < GuideController::PointCount; ++i) {
        points[static_cast<std::size_t>(i)] = {static_cast<double>(i), 0};
    }
    return points;
}

// Every sample far away but the ones given.
GuideController::Points sparse(std::initializer_list<std::pair<int, Point>> placed)
{
    GuideController::Points points{};
    // Far from the touches used, which lie near the origin, so a sample that was not placed cannot
    // win.
    points.fill({1000, 1000});
    for (const auto& [index, point] : placed) {
        points[static_cast<std::size_t>(index)] = point;
    }
    return points;
}

// The search has two steps: it picks the nearest of a few coarse samples, such as 0, 19, 39, 79
// and 99, then the nearest sample within 20 of that one, cut off at the ends of the path. A nearer
// sample outside the window is not found, and equal distances go to the lower index.
TEST(GuideControllerSearch, SearchesTheWindowAroundTheNearestCoarseSample)
{
    struct Case {
        const char* what;
        GuideController::Points points;
        Point touch;
        int expected;
    };
    // For the touch at 42 the nearest coarse sample is 39, and its window from 19 to 59 holds 42.
    // In the case of sample 39 placed at the origin, sample 60 lies exactly on the touch but just
    // outside the window, so sample 20, at distance 1, wins.
    const Case cases[] = {
        {"on a sample", line(), {42, 5}, 42},
        {"before the start", line(), {-30, 0}, 0},
        {"beyond the end", line(), {500, 0}, 99},
        {"window 79-99 reaches the end", line(), {98.4, 3}, 98},
        {"midway between two samples: the lower index", line(), {10.5, 0}, 10},
        // Sample 30 lies on the touch, but coarse sample 0 wins and its window ends at 20.
        {"the window of sample 0 ends at 20", sparse({{0, {0, 0}}, {30, {1, 0}}}), {1, 0}, 0},
        {"the window of sample 39 runs from 19 to 59", sparse({{39, {0, 0}}, {20, {4, 0}}, {60, {5, 0}}}), {5, 0}, 20},
        // Coarse samples 19 and 79 are equally near: the earlier wins and its window 0-39 holds the answer,
        // although sample 78 (in the other window) lies nearer.
        {"coarse tie goes to the earlier sample",
         sparse({{19, {10, 0}}, {79, {-10, 0}}, {35, {0, 2}}, {78, {0, 0.5}}}), {0, 0}, 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(GuideController::searchNearestPoint(c.points, c.touch), c.expected);
    }
}

class GuideControllerTest : public app::testing::AppTest {
protected:
    void SetUp() override
    {
        controller = make<GuideController>();
        for (const auto& type : SixEvents) {
            recorder->listen(controller, type, "gesture");
        }
    }

    // The guide is on the stage before it is registered, and one frame is stepped because the
    // guide is ready for tracing only then. A test that registers several takes the old one off
    // the stage itself.
    std::shared_ptr<MovieClip> registGuide(const std::string& name, unsigned tab = 0, bool isLast = false)
    {
        guide = clip(name);
        stage->addChild(guide);
        controller->regist(guide, tab, isLast);
        stepFrames(1);
        return guide;
    }

    Point stagePoint(int sample) const
    {
        // The samples are in the guide's own coordinates while touches are in the stage's.
        return guide->localToGlobal(controller->points()[static_cast<std::size_t>(sample)]);
    }
    void down(int sample)
    {
        auto p = stagePoint(sample);
        stage->touchDown(p.x, p.y);
    }
    void move(int sample)
    {
        auto p = stagePoint(sample);
        stage->touchMove(p.x, p.y);
    }
    void up()
    {
        // Lifts where the pointer last was, so the release brings no new position with it.
        auto p = stage->pointer();
        stage->touchUp(p.x, p.y);
    }
    // Down at the start, a move through every sample up to `last`, and the release.
    void trace(int last)
    {
        down(0);
        for (int i = 1; i <= last; ++i) {
            move(i);
        }
        up();
    }
    // Steps until the gesture raised `type`, at most `frames` frames; false if it never did.
    bool stepUntil(const std::string& type, int frames = 400)
    {
        // Looks at everything recorded since the last clear, before it steps. An event that has
        // already come returns true at once, so clear the recorder to wait for a second one.
        for (int i = 0; i < frames; ++i) {
            auto types = recorder->types();
            if (std::find(types.begin(), types.end(), type) != types.end()) {
                return true;
            }
            stepFrames(1);
        }
        return false;
    }
    std::shared_ptr<MovieClip> ending(unsigned tab = 0) { return child(guide, "content" + std::to_string(tab) + "End"); }

    std::shared_ptr<GuideController> controller;
    std::shared_ptr<MovieClip> guide;
    std::shared_ptr<support::EventRecorder> recorder = make<support::EventRecorder>();
};

TEST_F(GuideControllerTest, ARegisteredGuideShowsFrameOneOnlyOnTheNextFrame)
{
    guide = clip("guide_3_0");
    stage->addChild(guide);
    guide->visible(false);
    controller->regist(guide, 2, false);
    // Registering leaves the guide on frame 100 and does not show it; the next frame rewinds it,
    // mask included, and makes it visible.
    EXPECT_EQ(guide->currentFrame(), 100);
    EXPECT_FALSE(guide->visible());
    EXPECT_FALSE(guide->getChildByName("mvObj")->visible());
    stepFrames(1);
    EXPECT_EQ(guide->currentFrame(), 1);
    EXPECT_TRUE(guide->visible());
    EXPECT_EQ(child<MovieClip>(guide, "motionMask")->currentFrame(), 1);
    EXPECT_EQ(guide->getChildByName("motion2")->mask(), guide->getChildByName("motionMask"));
    // Of the five tabs' layers only those of tab 2 show, and every ending waits hidden and
    // stopped.
    for (unsigned u = 0; u < 5; ++u) {
        SCOPED_TRACE(u);
        EXPECT_EQ(guide->getChildByName("content" + std::to_string(u))->visible(), u == 2);
        EXPECT_EQ(guide->getChildByName("motion" + std::to_string(u))->visible(), u == 2);
        EXPECT_FALSE(ending(u)->visible());
        EXPECT_FALSE(ending(u)->isPlaying());
    }
    // The samples are the marker's path: evenly spaced.
    const auto& points = controller->points();
    double first = std::hypot(points[1].x - points[0].x, points[1].y - points[0].y);
    double last = std::hypot(points[99].x - points[98].x, points[99].y - points[98].y);
    // Rules out samples that all fell on one point, which would be evenly spaced too.
    EXPECT_GT(first, 1);
    EXPECT_NEAR(first, last, first * 0.1);
}

TEST_F(GuideControllerTest, ATraceStartsOnlyNearTheStartOrOnAClosedStrokeNearTheEnd)
{
    struct Case {
        const char* guideName;
        int sample;
        bool starts;
    };
    const Case cases[] = {
        {"guide_3_0", 0, true},    {"guide_3_0", 19, true},  {"guide_3_0", 20, false},
        {"guide_3_0", 95, false},  {"Guide7_692", 19, true}, {"Guide7_692", 20, false},
        // On the circle a touch near its end finds coarse sample 0 (tied with 99, the earlier wins), so the
        // closing end starts a trace too; further back, sample 79's window finds the touch's own sample.
        {"Guide7_692", 85, false}, {"Guide7_692", 93, true}, {"Guide7_692", 98, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.guideName) + " sample " + std::to_string(c.sample));
        registGuide(c.guideName);
        // Drops what the release in the case before recorded, so the list compared below belongs
        // to this touch.
        recorder->clear();
        down(c.sample);
        EXPECT_EQ(controller->isTracing(), c.starts);
        EXPECT_EQ(recorder->types(), c.starts ? std::vector<std::string>{GuideControllerEvent::USER_START}
                                              : std::vector<std::string>{});
        // The touch alone moves nothing: even on sample 19 the guide stays on frame 1 until the
        // first move.
        EXPECT_EQ(guide->currentFrame(), 1);
        up();
        stage->removeChild(guide);
    }
}

TEST_F(GuideControllerTest, EachMoveShowsTheNearestFrameAndTheReleaseJudgesAtFrameEighty)
{
    struct Case {
        int lastSample;
        std::string result;
        int frameAfter;
    };
    // A sample shows the frame one above it, and the release succeeds from sample 80 on: sample
    // 79, on frame 80, still fails. Failure rewinds to frame 1, success goes on to frame 101, past
    // the hundred frames of the trace.
    const Case cases[] = {
        {0, GuideControllerEvent::USER_FAIL, 1},
        {79, GuideControllerEvent::USER_FAIL, 1},
        {80, GuideControllerEvent::USER_SUCCESS, 101},
        {99, GuideControllerEvent::USER_SUCCESS, 101},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastSample);
        registGuide("guide_3_0");
        down(0);
        for (int i = 1; i <= c.lastSample; ++i) {
            move(i);
            ASSERT_EQ(guide->currentFrame(), i + 1);
            ASSERT_EQ(child<MovieClip>(guide, "motionMask")->currentFrame(), i + 1);
        }
        // Removes USER_START, so that only the verdict of the release is compared.
        recorder->clear();
        up();
        EXPECT_EQ(recorder->types(), std::vector<std::string>{c.result});
        EXPECT_EQ(guide->currentFrame(), c.frameAfter);
        EXPECT_FALSE(controller->isTracing());
        EXPECT_FALSE(controller->writeSound()->isPlay());
        stage->removeChild(guide);
    }
}

TEST_F(GuideControllerTest, LeavingTheTouchAreaEndsTheTraceAsARelease)
{
    // One trace on either side of the limit, since leaving the area is judged by the position
    // reached, just as lifting is.
    for (int lastSample : {50, 90}) {
        SCOPED_TRACE(lastSample);
        registGuide("guide_3_0");
        down(0);
        for (int i = 1; i <= lastSample; ++i) {
            move(i);
        }
        recorder->clear();
        stage->touchMove(1020, 5);  // far off the stroke
        EXPECT_FALSE(controller->isTracing());
        EXPECT_EQ(recorder->types(), std::vector<std::string>{lastSample > 79 ? GuideControllerEvent::USER_SUCCESS
                                                                               : GuideControllerEvent::USER_FAIL});
        // The pencil sound started for that last move and was paused by the release.
        EXPECT_FALSE(controller->writeSound()->isPlay());
        recorder->clear();
        // Coming back onto the stroke with the same touch does not take up the trace again, and
        // the late release is not judged a second time.
        move(5);
        up();
        EXPECT_EQ(recorder->types(), std::vector<std::string>{});
        stage->removeChild(guide);
    }
}

TEST_F(GuideControllerTest, ALostTouchEndsTheTraceAsARelease)
{
    registGuide("guide_3_0");
    // A failed try first: the guide stays registered after it and can be traced again from the
    // start.
    trace(0);
    down(0);
    for (int i = 1; i <= 85; ++i) {
        move(i);
    }
    recorder->clear();
    // The system taking the touch away counts as lifting; sample 85 is past the limit, so the
    // stroke succeeds.
    stage->touchCancel();
    EXPECT_EQ(recorder->types(), std::vector<std::string>{GuideControllerEvent::USER_SUCCESS});
}

TEST_F(GuideControllerTest, ClosedStrokeCountsFromTheStartAndCompletesBackAtTheStart)
{
    registGuide("Guide7_692");
    ASSERT_TRUE(controller->isException());
    // Beginning on the closing end counts as position 0.
    down(95);
    // The trace has not come past the limit yet, so a touch on the closing end still counts as the
    // start and the guide stays on frame 1. Without this a child could jump to the end of the
    // circle at once.
    move(87);
    EXPECT_EQ(guide->currentFrame(), 1);
    for (int i = 1; i <= 86; ++i) {
        move(i);
    }
    EXPECT_EQ(guide->currentFrame(), 87);
    // Back at the start after passing 80: position 100, not a wrap to the start.
    move(3);
    // Taken as it is, sample 3 would show frame 4 and the release below would fail a circle that
    // was traced all the way round.
    EXPECT_EQ(guide->currentFrame(), 100);
    EXPECT_EQ(child<MovieClip>(guide, "motionMask")->currentFrame(), 100);
    recorder->clear();
    up();
    EXPECT_EQ(recorder->types(), std::vector<std::string>{GuideControllerEvent::USER_SUCCESS});
}

TEST_F(GuideControllerTest, AnOpenStrokeNeverCorrectsTheClosingEnd)
{
    registGuide("guide_3_0");
    EXPECT_FALSE(controller->isException());
    down(0);
    // The same kind of jump on the closed stroke is held at frame 1; here it is taken as it comes,
    // and sample 90 shows frame 91.
    move(90);
    EXPECT_EQ(guide->currentFrame(), 91);
}

TEST_F(GuideControllerTest, AStrokeThatIsNotTheLastEndsWithAFadeAndGoesToTheNextStroke)
{
    registGuide("Guide0_107", 0, false);
    trace(99);
    // The good release starts the object's move and its sound, which ends when the object arrives.
    ASSERT_TRUE(controller->moveSound()->isPlay());
    ASSERT_TRUE(stepUntil(GuideControllerEvent::OBJ_MOVE_COMPLETE));
    EXPECT_FALSE(controller->moveSound()->isPlay());
    EXPECT_TRUE(ending()->visible());
    // The completion sound belongs to the last stroke of a letter only.
    EXPECT_FALSE(controller->completeSound()->isPlay());
    ASSERT_TRUE(stepUntil(GuideControllerEvent::MOVIE_COMPLETE));
    EXPECT_EQ(controller->dim(), nullptr);  // the mid-point passed without effect
    EXPECT_FALSE(guide->getChildByName("frontMv")->visible());
    // The ending is cached as a bitmap just for its fade; the cache is off again once it is
    // hidden.
    EXPECT_TRUE(ending()->cacheAsBitmap());
    auto types = recorder->types();
    EXPECT_EQ(types.back(), GuideControllerEvent::MOVIE_COMPLETE);
    // 0.6 s later the faded ending is hidden and the next stroke is asked for.
    stepFrames(static_cast<int>(0.6 * loop().frameRate()) - 2);
    EXPECT_EQ(recorder->types().back(), GuideControllerEvent::MOVIE_COMPLETE);
    ASSERT_TRUE(stepUntil(GuideControllerEvent::GO_NEXT_SCENE, 5));
    EXPECT_FALSE(ending()->visible());
    EXPECT_FALSE(ending()->cacheAsBitmap());
    EXPECT_EQ(recorder->types(),
              (std::vector<std::string>{GuideControllerEvent::USER_START, GuideControllerEvent::USER_SUCCESS,
                                        GuideControllerEvent::OBJ_MOVE_COMPLETE, GuideControllerEvent::MOVIE_COMPLETE,
                                        GuideControllerEvent::GO_NEXT_SCENE}));
}

TEST_F(GuideControllerTest, TheLastStrokeDimsTheSceneAndFadesInTheFrontLayerAtTheMidPoint)
{
    registGuide("Guide0_107", 0, true);
    auto front = guide->getChildByName("frontMv");
    trace(99);
    ASSERT_TRUE(stepUntil(GuideControllerEvent::OBJ_MOVE_COMPLETE));
    EXPECT_TRUE(controller->completeSound()->isPlay());
    // ant_end_120: started from frame 2, mid-point on frame 81.
    for (int i = 0; i < 100 && !controller->dim(); ++i) {
        stepFrames(1);
    }
    // The test's own pointer keeps the dim alive after the controller has let go of it, so its
    // parent can still be checked at the end.
    auto dim = controller->dim();
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(ending()->currentFrame(), 81);
    EXPECT_FALSE(controller->completeSound()->isPlay());
    EXPECT_EQ(dim->parent(), guide);
    // The dim lies just below the front layer, which is on top, so it covers the rest of the guide
    // but not that layer.
    EXPECT_EQ(guide->getChildIndex(dim), guide->numChildren() - 2);
    EXPECT_EQ(guide->getChildAt(guide->numChildren() - 1), front);
    // The dim is a child of the guide, so the guide's own x is taken off first. With a guide at x
    // 100 the dim would be at -164, which is -64 on the stage; its width of 1152 then reaches 64
    // past a 1024 wide scene on both sides.
    EXPECT_DOUBLE_EQ(dim->x(), -guide->x() - 64);
    auto bounds = dim->getBounds(guide);
    EXPECT_DOUBLE_EQ(bounds.width, 1152);
    EXPECT_DOUBLE_EQ(bounds.height, 768);
    EXPECT_TRUE(front->visible());
    // Long enough for both fades to have ended before the exact values are compared.
    stepSeconds(0.9);
    EXPECT_DOUBLE_EQ(dim->alpha(), 1);
    EXPECT_DOUBLE_EQ(front->alpha(), 1);
    ASSERT_TRUE(stepUntil(GuideControllerEvent::MOVIE_COMPLETE));
    EXPECT_EQ(controller->dim(), nullptr);
    EXPECT_EQ(dim->parent(), nullptr);
    EXPECT_FALSE(ending()->visible());
    stepSeconds(0.5);
    // After the last stroke the whole guide fades out and not just the ending. The 30 frames after
    // it give a wrong GO_NEXT_SCENE time to show up.
    EXPECT_DOUBLE_EQ(guide->alpha(), 0);
    stepFrames(30);
    auto types = recorder->types();
    EXPECT_EQ(std::count(types.begin(), types.end(), GuideControllerEvent::GO_NEXT_SCENE), 0);
}

TEST_F(GuideControllerTest, ANewTabResetsTheGuideAndStopsItsSounds)
{
    registGuide("Guide0_107", 0, true);
    trace(99);
    ASSERT_TRUE(stepUntil(GuideControllerEvent::OBJ_MOVE_COMPLETE));
    ASSERT_TRUE(controller->completeSound()->isPlay());
    // The tab changes in the middle of the ending, while its sound is playing and its clip is
    // running.
    controller->subIndex(3);
    EXPECT_FALSE(controller->completeSound()->isPlay());
    EXPECT_FALSE(ending(0)->visible());
    EXPECT_FALSE(ending(0)->isPlaying());
    EXPECT_FALSE(guide->getChildByName("frontMv")->visible());
    // As with a new guide, the rewind and the new tab's layers are checked after the next frame,
    // while sound and ending stop at once.
    stepFrames(1);
    EXPECT_EQ(guide->currentFrame(), 1);
    EXPECT_TRUE(guide->getChildByName("content3")->visible());
    EXPECT_FALSE(guide->getChildByName("content0")->visible());
    // The old ending's "complete" leads nowhere any more.
    recorder->clear();
    stepFrames(200);
    EXPECT_EQ(recorder->types(), std::vector<std::string>{});
}

}  // namespace
