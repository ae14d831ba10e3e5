/*
 * Plays the art's scripted clips on a stage and compares the events they raise and the frames they
 * stop on with the clipScripts table. Two tests walk the table by family, endings and then guides,
 * while a third repeats some clips with literal numbers, so that an error in the table itself
 * shows. The fixture logs each event with the frame it came on, and a test clears that log before
 * the run it wants to judge. The last two tests cover the wedge, first its angle per frame and
 * then the sector it draws.
 */
#include "app/assets/ClipScripts.h"

#include "tests/app/AppFixture.h"

#include "app/events/ContentCompleteEvent.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

using app::assets::CircleItem;
using app::assets::ClipScript;
using app::assets::ScriptFamily;
using platform::core::Function;
using platform::display::MovieClip;

namespace {

class ClipScriptsTest : public app::testing::AppTest {
protected:
    // Builds the class on the stage and logs "type@frame" of its two events.
    std::shared_ptr<MovieClip> watched(const std::string& name)
    {
        auto built = clip(name);
        stage->addChild(built);
        // The clip owns its listeners, so a listener holding a shared pointer to the clip would
        // form a cycle and keep it alive. The lock succeeds because the event is raised while the
        // clip still exists.
        std::weak_ptr<MovieClip> weak = built;
        for (const std::string& type : {std::string("complete"), app::events::ContentCompleteEvent::COMPLETE}) {
            built->addEventListener(type, Function::of("log " + type, [this, weak, type] {
                                        events.push_back(type + "@" + std::to_string(weak.lock()->currentFrame()));
                                    }));
        }
        return built;
    }
    // Follows a dotted path one child name at a time, so "a.b" is the child b of the child a.
    // Gives null when a name is not found, when the path is empty or when the object reached is
    // not a MovieClip, so callers can assert on the result.
    static std::shared_ptr<MovieClip> nested(MovieClip& parent, const std::string& path)
    {
        std::shared_ptr<platform::display::DisplayObject> current;
        platform::display::DisplayObjectContainer* container = &parent;
        std::stringstream names(path);
        std::string name;
        while (std::getline(names, name, '.') && container) {
            current = container->getChildByName(name);
            container = dynamic_cast<platform::display::DisplayObjectContainer*>(current.get());
        }
        return std::dynamic_pointer_cast<MovieClip>(current);
    }
    std::vector<std::string> events;
};

TEST_F(ClipScriptsTest, CoversTheEightyTwoClassesOfTheArt)
{
    std::set<std::string> names;
    int guides = 0;
    int endings = 0;
    for (const ClipScript& script : app::assets::clipScripts()) {
        names.insert(script.name);
        // The comparison adds 1 when it holds and 0 otherwise.
        guides += script.family == ScriptFamily::Guide;
        endings += script.family == ScriptFamily::Ending;
        EXPECT_TRUE(platform::movie::ApplicationDomain::currentDomain()->hasDefinition(script.name)) << script.name;
    }
    EXPECT_EQ(names.size(), 82u);
    EXPECT_EQ(guides, 10);
    EXPECT_EQ(endings, 50);
}

TEST_F(ClipScriptsTest, EndingsWaitStartTheirChildrenRaiseTheMidPointAndCompleteAndHold)
{
    for (const ClipScript& script : app::assets::clipScripts()) {
        // Guides have their own test below, and the wedge clips raise no ending events to compare.
        if (script.family == ScriptFamily::Guide || script.family == ScriptFamily::WedgeMask ||
            script.family == ScriptFamily::WedgeCircle) {
            continue;
        }
        SCOPED_TRACE(script.name);
        events.clear();
        auto ending = watched(script.name);
        stepFrames(1);
        if (script.holdsOnFirst) {
            EXPECT_EQ(ending->currentFrame(), 1);
            EXPECT_FALSE(ending->isPlaying());
        }
        for (const auto& path : script.startsOnFirst) {
            EXPECT_TRUE(nested(*ending, path)->isPlaying()) << path;
        }
        // Back to frame 1 and an empty log, so that whatever the first step raised does not count
        // towards the run that starts at frame 2.
        ending->gotoAndStop(1);
        events.clear();
        ending->gotoAndPlay(2);
        for (const auto& path : script.startsOnSecond) {
            auto started = nested(*ending, path);
            ASSERT_NE(started, nullptr) << path;
            EXPECT_TRUE(started->isPlaying()) << path;
            EXPECT_GE(started->currentFrame(), 2) << path;
        }
        // A lastFrame of 0 marks a clip without a closing frame of its own, so its whole length is
        // played. The 10 extra steps show that the clip really holds and does not run on or raise
        // an event twice.
        const int end = script.lastFrame > 0 ? script.lastFrame : ending->totalFrames();
        stepFrames(end + 10);
        std::vector<std::string> expected;
        // The order matters, since the log is compared as a list: the mid-point comes before the
        // completion. BlankComplete_753, for example, gives the mid-point at 4 and complete at 64.
        if (script.midPoint > 0) {
            expected.push_back("ContentCompleteEvent.COMPLETE@" + std::to_string(script.midPoint));
        }
        if (script.family != ScriptFamily::Inner) {
            expected.push_back("complete@" + std::to_string(script.lastFrame));
        }
        EXPECT_EQ(events, expected);
        EXPECT_FALSE(ending->isPlaying());
        // Without a lastFrame the clip has to come to rest on frame 1 again, as end_tiger_1289
        // does in the table of known clips.
        EXPECT_EQ(ending->currentFrame(), script.lastFrame > 0 ? script.lastFrame : 1);
        // Started again, it plays the whole ending again.
        if (script.family != ScriptFamily::Inner) {
            events.clear();
            ending->gotoAndPlay(2);
            stepFrames(end + 10);
            EXPECT_EQ(events, expected);
        }
        stage->removeChild(ending);
    }
}

TEST_F(ClipScriptsTest, GuidesHoldAtTheEndOfThePathAndAtTheirLastFrame)
{
    for (const ClipScript& script : app::assets::clipScripts()) {
        if (script.family != ScriptFamily::Guide) {
            continue;
        }
        SCOPED_TRACE(script.name);
        events.clear();
        auto guide = watched(script.name);
        EXPECT_EQ(guide->property("exception").toBool(), script.setsException);
        // More steps than the 100 frames of the first part, so a guide that failed to hold would
        // be past frame 100 by now.
        stepFrames(120);
        EXPECT_EQ(guide->currentFrame(), script.holdsOnFirst ? 1 : 100);
        EXPECT_FALSE(guide->isPlaying());
        // The second part starts at 101 and has to be entered by a jump, because the guide stands
        // still before it.
        guide->gotoAndPlay(101);
        for (const auto& path : script.startsOn101) {
            auto started = nested(*guide, path);
            ASSERT_NE(started, nullptr) << path;
            // No frame has been stepped since the jump, so a child that was just started is still
            // on its first frame.
            EXPECT_EQ(started->currentFrame(), 1);
            EXPECT_TRUE(started->isPlaying());
        }
        stepFrames(script.lastFrame);
        // The log was last cleared before the guide was built, so this also proves that the first
        // part raised nothing.
        EXPECT_EQ(events, std::vector<std::string>{"complete@" + std::to_string(script.lastFrame)});
        EXPECT_EQ(guide->currentFrame(), script.lastFrame);
        EXPECT_FALSE(guide->isPlaying());
        stage->removeChild(guide);
    }
}

// Fixed points of the table, played out on the generated art: a wrong number in the one table that both the
// scripts and the art are made from fails here.
TEST_F(ClipScriptsTest, KnownClipsRaiseTheirEventsAndEndOnTheirFrames)
{
    const std::string mid = app::events::ContentCompleteEvent::COMPLETE;
    struct Case {
        std::string name;
        int start;
        std::vector<std::string> events;
        int end;
    };
    // Endings start at 2 and guides at 101, the frames that follow their holds. An empty event
    // list with an end frame, as for end_wildpig_1291, is a clip that stops without telling
    // anyone.
    const Case cases[] = {
        {"BlankComplete_753", 2, {mid + "@4", "complete@64"}, 64},
        {"tiger_end_1288", 2, {mid + "@120", "complete@180"}, 180},
        {"ant_end_120", 2, {mid + "@81", "complete@140"}, 140},
        {"end_elephant_1006", 2, {"complete@120"}, 120},
        {"MVContent11_1133", 2, {"complete@5"}, 5},
        {"end_tiger_1289", 2, {}, 1},
        {"end_wildpig_1291", 2, {}, 110},
        {"Guide7_692", 101, {"complete@240"}, 240},
        {"Guide0_107", 101, {"complete@164"}, 164},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        auto built = watched(c.name);
        stepFrames(1);
        built->gotoAndStop(1);
        events.clear();
        built->gotoAndPlay(c.start);
        // Longer than the longest run here, 178 frames from 2 to 180, so each clip has stopped
        // well before the check.
        stepFrames(300);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(built->currentFrame(), c.end);
        EXPECT_FALSE(built->isPlaying());
        stage->removeChild(built);
    }
}

TEST_F(ClipScriptsTest, TheWedgeSweepsThreeSixtyOverNinetyNineDegreesAFrame)
{
    struct Case {
        int frame;
        double degrees;
    };
    // One frame adds 360 / 99 = 3.6364 degrees, so frame 25 gives 90.909. Frame 99 already closes
    // the circle, and frame 100 stays at 360 instead of going beyond it.
    for (const Case& c : {Case{1, 3.6364}, Case{2, 7.2727}, Case{25, 90.909}, Case{50, 181.818}, Case{99, 360},
                          Case{100, 360}}) {
        SCOPED_TRACE(c.frame);
        EXPECT_NEAR(CircleItem::sweepFor(c.frame), c.degrees, 0.001);
    }
}

TEST_F(ClipScriptsTest, TheWedgeMaskDrawsTheSectorOfTheFrameItShowsAndReplacesItsDrawing)
{
    auto mask = clip("GuideMotionMask_748");
    stage->addChild(mask);
    auto circle = std::dynamic_pointer_cast<CircleItem>(mask->getChildByName("circle"));
    ASSERT_NE(circle, nullptr);
    // Measured in the circle's own coordinates, so the place of the mask on the stage does not
    // matter.
    auto bounds = [&] { return circle->getBounds(circle); };
    EXPECT_FALSE(mask->isPlaying());
    EXPECT_TRUE(bounds().isEmpty());

    mask->gotoAndStop(2);
    auto sliver = bounds();
    EXPECT_NEAR(sliver.right(), 165.5, 0.6);   // just left of 12 o'clock
    EXPECT_LT(sliver.width, 30);

    mask->gotoAndStop(100);
    auto disc = bounds();
    EXPECT_NEAR(disc.x, 0, 1);
    EXPECT_NEAR(disc.width, 330, 2);
    EXPECT_NEAR(disc.height, 330, 2);

    // Going back from the full disc must shrink the drawing; a sector added on top of the old one
    // would keep the disc's bounds.
    mask->gotoAndStop(40);
    auto back = bounds();
    mask->gotoAndStop(1);
    EXPECT_TRUE(bounds().isEmpty());
    mask->gotoAndStop(40);
    EXPECT_EQ(bounds(), back);
    EXPECT_NEAR(back.right(), 165.5, 0.6);  // 145 degrees: the left half, not the whole disc
    // Frame 40 sweeps 40 * 3.6364 = 145.45 degrees from 12 o'clock through the left side, which is
    // 55.45 past 9 o'clock. The lowest point of the arc is then 165 + 165 * sin(55.45), about 301.
    EXPECT_NEAR(back.bottom(), 165 + 165 * std::sin((145.45 - 90) * 3.14159265 / 180) + 0.5, 1);
}

}  // namespace
