/*
 * Checks the generated movie file against the model and against what the app's code looks up by
 * name. The tests go from the outside in: document header, linkage names, scripted classes,
 * contents, guides, and finally scenes. They share one parsed Movie, follow placements through
 * child(), at() and resolve(), and take the expected names and flags from the content plans. Clips
 * with a scripted class must carry no frame actions, while the others must carry the same plan as
 * actions. Geometry is compared in a guide's own coordinates, which is why several tests insist on
 * placements without an offset.
 */
#include "tests/art/symbols/MovieFixture.h"

#include "art/model/Corridor.h"
#include "art/model/Letters.h"
#include "art/model/Protocol.h"
#include "art/model/ScenePlan.h"

#include <gtest/gtest.h>

#include <cmath>

namespace art::testing {
namespace {

using model::ContentPlan;
using model::EndingClass;
using model::EndingFamily;

// The movie is parsed on the first call and lives until the program ends, so references into its
// document stay valid across tests.
const Movie& movie() { return Movie::generated(); }

std::string guideName(const ContentPlan& plan, int s) { return plan.guideSymbol(s); }

TEST(Movie, DeclaresTheFormatStageAndFrameRate) {
    const Json& doc = movie().doc();
    // The checks on the header are exact: another version, frame rate or stage size has to be
    // changed here too.
    EXPECT_EQ(doc["format"], "quillvane-movie");
    EXPECT_EQ(doc["version"], 1);
    EXPECT_EQ(doc["frameRate"], 24);
    EXPECT_EQ(doc["stage"]["width"], 1024);
    EXPECT_EQ(doc["stage"]["height"], 768);
}

TEST(Movie, HoldsEveryLinkageNameTheAppBuilds) {
    // With 7 fixed names, 2 for each of 14 contents and the 82 scripted classes, 117 names are
    // looked up.
    std::vector<std::string> names = {"SrcIntro", "MainMV", "InfoMV", "MVBtHome", "MVBottomMenu", "MVBottomMenu_phone",
                                      "MVTabButton"};
    for (int k = 0; k < model::ContentCount; ++k) {
        names.push_back("MVContent" + std::to_string(k));
        names.push_back("IconSet" + std::to_string(k));
    }
    for (const std::string& name : model::scriptedClassNames()) {
        names.push_back(name);
    }
    for (const std::string& name : names) {
        // Stops the test at a missing name, because symbol() on the next line throws when the name
        // is absent.
        ASSERT_TRUE(movie().has(name)) << name;
        EXPECT_EQ(movie().symbol(name)["kind"], "clip") << name;
    }
}

// The app registers the scripts of these classes; frame actions in the art would run a second time beside them.
TEST(Movie, ScriptedClassesHaveTheirFramesAndNoActionsOfTheirOwn) {
    for (const model::GuideClass& guide : model::guideClasses()) {
        EXPECT_EQ(Movie::frames(movie().symbol(guide.name)), guide.lastFrame) << guide.name;
    }
    for (const EndingClass& ending : model::endingClasses()) {
        const Json& clip = movie().symbol(ending.name);
        // Endings flagged backToFirst are exempt from the length check; for the others the clip
        // must end on the frame the table gives.
        if (!ending.backToFirst) {
            EXPECT_EQ(Movie::frames(clip), ending.lastFrame) << ending.name;
        }
        for (const std::string& path : ending.startsOnFirst) {
            EXPECT_NE(movie().at(clip, path), nullptr) << ending.name << " lacks " << path;
        }
        for (const std::string& path : ending.startsOnSecond) {
            // at() follows a dotted path of instance names and returns null if a step is missing
            // or ambiguous. The pointer refers either to the document or to a copy the Movie
            // keeps, so it outlives the call.
            const Json* child = movie().at(clip, path);
            ASSERT_NE(child, nullptr) << ending.name << " lacks " << path;
            // A child started on its second frame needs one: a clip without a frames entry counts
            // as a single frame and fails here.
            EXPECT_GE(Movie::frames(*child), 2) << ending.name << "." << path << " must have a frame 2";
        }
        for (const std::string& path : ending.heldOnFirst) {
            EXPECT_NE(movie().at(clip, path), nullptr) << ending.name << " lacks " << path;
        }
    }
    for (const std::string& name : model::scriptedClassNames()) {
        EXPECT_FALSE(movie().symbol(name).contains("actions")) << name;
    }
    const Json& wedge = movie().symbol(model::WedgeMaskClass);
    EXPECT_EQ(Movie::frames(wedge), 100);
    // The wedge's moving part must be a placement of the named circle class, not a drawing inside
    // the mask, or the class would have no instance here.
    EXPECT_EQ(movie().child(wedge, "circle")["symbol"], model::WedgeCircleClass);
}

TEST(Contents, HoldTheirGuidesInStrokeOrderAndFiveScenes) {
    for (const ContentPlan& plan : model::contentPlans()) {
        SCOPED_TRACE(plan.index);
        const Json& content = movie().symbol("MVContent" + std::to_string(plan.index));
        for (int s = 0; s < plan.strokeCount(); ++s) {
            // The number in the instance name is the stroke index, so guide0 is the first stroke
            // to be drawn. child() also fails when the name occurs twice.
            EXPECT_EQ(movie().child(content, "guide" + std::to_string(s))["symbol"], guideName(plan, s));
        }
        // No guide may follow the last stroke. For a letter of three strokes, guide3 must be
        // absent.
        EXPECT_TRUE(movie().spansNamed(content, "guide" + std::to_string(plan.strokeCount())).empty());
        for (int t = 0; t < model::TabCount; ++t) {
            const Json span = movie().child(content, "content" + std::to_string(t));
            // Scenes may be neither moved nor animated by the content. The loop below extends the
            // ban on offsets to the guides and any other placement.
            EXPECT_FALSE(span.contains("x") || span.contains("y") || span.contains("keyframes"));
        }
        for (const Json& span : movie().spans(content)) {
            EXPECT_FALSE(span.contains("x") || span.contains("y") || span.contains("scaleX")) << "guides stand at the origin";
        }
    }
}

// Every named child of a guide is one span over all its frames: one object that code can hide and fade.
TEST(Guides, HoldEveryRequiredChildOverAllFramesWithTheTouchAreaOnTop) {
    for (const ContentPlan& plan : model::contentPlans()) {
        for (int s = 0; s < plan.strokeCount(); ++s) {
            SCOPED_TRACE(guideName(plan, s));
            const Json& guide = movie().symbol(guideName(plan, s));
            const int last = Movie::frames(guide);
            // Frames 1 to 100 trace the stroke and the success animation follows, so the limits
            // are 100 + 55 and 100 + 140.
            EXPECT_GE(last, 155);
            EXPECT_LE(last, 240);
            std::vector<std::string> required = {"mvObj", "mvTouchArea", "motionMask"};
            for (int t = 0; t < model::TabCount; ++t) {
                required.push_back("motion" + std::to_string(t));
                required.push_back("content" + std::to_string(t));
                // The scripted or art-only ending of a tab is a separate child beside the tab's
                // content and motion, so a guide needs three children for each tab.
                required.push_back("content" + std::to_string(t) + "End");
            }
            if (plan.isLast(s)) {
                required.push_back("frontMv");
            }
            for (const std::string& name : required) {
                const Json span = movie().child(guide, name);
                // Absent firstFrame and lastFrame entries count as 1 and the guide's length, so a
                // span that leaves both out passes.
                EXPECT_EQ(Movie::firstFrame(span), 1) << name;
                EXPECT_EQ(Movie::lastFrame(span, guide), last) << name;
            }
            // Works in both directions: the last stroke must have a frontMv and an earlier stroke
            // must not.
            EXPECT_EQ(movie().spansNamed(guide, "frontMv").empty(), !plan.isLast(s));
            for (int t = 0; t < model::TabCount; ++t) {
                EXPECT_EQ(movie().child(guide, "content" + std::to_string(t) + "End")["symbol"], plan.endingSymbol(s, t));
            }
            const std::vector<Json> spans = movie().spans(guide);
            // spans() lists the bottom first, so the last entry is the topmost child.
            const std::size_t top = spans.size() - 1;
            // On a last stroke frontMv takes the top place and the touch area comes directly below
            // it; otherwise the touch area itself is on top.
            const std::size_t touch = plan.isLast(s) ? top - 1 : top;
            EXPECT_EQ(spans[touch]["instance"], "mvTouchArea");
            if (plan.isLast(s)) {
                EXPECT_EQ(spans[top]["instance"], "frontMv");
            }
            const Json area = spans[touch];
            // The marker test below compares path points with the area's outline without applying
            // any transform. An offset, scale or animation here would make that comparison, and
            // any hit test in guide coordinates, wrong.
            for (const char* key : {"x", "y", "scaleX", "scaleY", "rotation", "matrix", "keyframes", "follow"}) {
                EXPECT_FALSE(area.contains(key)) << "the touch area must sit at the origin, unscaled: " << key;
            }
        }
    }
}

// Collects the outlines of a shape from its polyline operations and skips the rest. Points are
// stored flat, so [x0, y0, x1, y1] becomes two points. The outlines stay separate because a closed
// stroke's area has a hole.
std::vector<model::Polyline> rings(const Json& shape) {
    std::vector<model::Polyline> result;
    for (const Json& op : shape["graphics"]) {
        if (op["op"] == "polyline") {
            model::Polyline ring;
            const Json& flat = op["points"];
            for (std::size_t i = 0; i + 1 < flat.size(); i += 2) {
                ring.push_back({flat[i].get<double>(), flat[i + 1].get<double>()});
            }
            result.push_back(ring);
        }
    }
    return result;
}

// Reads a named path from the document's shared table, in the same flat layout of x and y. An
// unknown name throws.
model::Polyline path(const std::string& name) {
    model::Polyline points;
    const Json& flat = movie().doc()["paths"].at(name);
    for (std::size_t i = 0; i + 1 < flat.size(); i += 2) {
        points.push_back({flat[i].get<double>(), flat[i + 1].get<double>()});
    }
    return points;
}

// What the gesture samples: mvObj's position on frame i + 1 is path point i, for i = 0..99.
TEST(Guides, MarkerWalksTheStrokeEvenlyInsideTheTouchArea) {
    for (const ContentPlan& plan : model::contentPlans()) {
        const model::Letter& letter = model::letters()[std::size_t(plan.index)];
        for (int s = 0; s < plan.strokeCount(); ++s) {
            SCOPED_TRACE(guideName(plan, s));
            const Json& guide = movie().symbol(guideName(plan, s));
            const Json marker = movie().child(guide, "mvObj");
            ASSERT_TRUE(marker.contains("follow"));
            // Leaving out from and step means 0 and 1. Frame i + 1 then stands on point 0 + i * 1,
            // so frame 1 is point 0 and frame 100 is point 99. Other values would shift or stretch
            // the walk.
            EXPECT_EQ(marker["follow"].value("from", 0.0), 0.0);
            EXPECT_EQ(marker["follow"].value("step", 1.0), 1.0);
            EXPECT_FALSE(marker.contains("x") || marker.contains("y") || marker.contains("keyframes"));
            const model::Polyline points = path(marker["follow"]["path"].get<std::string>());
            // The loops below index the points directly, and the 99 gaps used for step depend on
            // this count.
            ASSERT_EQ(points.size(), 100u);
            const model::Stroke& stroke = letter.strokes[std::size_t(s)];
            const double step = stroke.length() / 99;
            // resolve() accepts both a symbol name and a shape written inline, so the area may be
            // stored either way.
            const std::vector<model::Polyline> area = rings(movie().resolve(movie().child(guide, "mvTouchArea")["symbol"]));
            for (std::size_t i = 0; i < points.size(); ++i) {
                EXPECT_TRUE(model::contains(area, points[i])) << "point " << i << " outside the touch area";
                if (i > 0) {
                    const double gap = model::distance(points[i - 1], points[i]);
                    // Gaps may be shorter than an even step where a chord cuts a turn, but hardly
                    // longer. A skipped point would show up as a gap of about two steps.
                    EXPECT_GT(gap, step * 0.9) << "point " << i;
                    EXPECT_LT(gap, step * 1.01) << "point " << i;
                }
            }
            // A finger laid across the first 20 points stays inside the area: the start window is a finger wide.
            for (std::size_t i = 0; i < 20; ++i) {
                const model::Point along = points[i + 1] - points[i];
                // Turns the direction of travel by 90 degrees and scales it to length 1. Testing
                // 25 to both sides asks for a width of 50 at these points.
                const model::Point normal = model::Point{-along.y, along.x} * (1 / std::hypot(along.x, along.y));
                EXPECT_TRUE(model::contains(area, points[i] + normal * 25) && model::contains(area, points[i] - normal * 25));
            }
            if (stroke.isClosed()) {
                // The path closes exactly, not nearly, just as the samples of a closed stroke do.
                EXPECT_EQ(points.front(), points.back());
                const Json mask = movie().child(guide, "motionMask");
                EXPECT_EQ(mask["symbol"], model::WedgeMaskClass);
                // The mask is placed by the corner of its box, so half of WedgeBox has to be added
                // to reach the middle. The wedge must turn about the centre of the ring, or it
                // would uncover the stroke unevenly.
                EXPECT_NEAR(mask.value("x", 0.0) + model::WedgeBox / 2, stroke.centre().x, 0.01);
                EXPECT_NEAR(mask.value("y", 0.0) + model::WedgeBox / 2, stroke.centre().y, 0.01);
            }
        }
    }
}

TEST(Guides, RevealMaskFrameNShowsTheStrokeUpToPointNMinusOne) {
    // One open stroke stands for the rest: content 3, stroke 1, whose path is named stroke3_1.
    const Json& guide = movie().symbol(model::contentPlans()[3].guideSymbol(1));
    // child() returns a copy, and mask below refers into it, so this variable has to stay alive
    // for the whole test.
    const Json maskSpan = movie().child(guide, "motionMask");
    const Json& mask = maskSpan["symbol"];
    ASSERT_TRUE(mask.is_object()) << "an open stroke's mask is drawn in the guide";
    ASSERT_EQ(Movie::frames(mask), 100);
    // Sized 101 so that frame numbers from 1 to 100 serve as indices. The value -1 marks a frame
    // that reveals nothing.
    std::vector<int> revealedTo(101, -1);
    for (const Json& span : movie().spans(mask)) {
        // A reveal step lasts a single frame; a longer span would overlap the next one and leave
        // frames missing from the table.
        ASSERT_EQ(Movie::firstFrame(span), Movie::lastFrame(span, mask));
        const Json& stroke = span["symbol"]["graphics"][0];
        EXPECT_EQ(stroke["op"], "stroke");
        EXPECT_EQ(stroke["path"], "stroke3_1");
        revealedTo[std::size_t(Movie::firstFrame(span))] = stroke["to"].get<int>();
    }
    // Frame 1 has no span at all, since a stroke up to point 0 has no length. Frame 2 reveals up
    // to point 1 and frame 100 up to point 99, in step with the marker.
    EXPECT_EQ(revealedTo[1], -1);
    for (int frame = 2; frame <= 100; ++frame) {
        EXPECT_EQ(revealedTo[std::size_t(frame)], frame - 1) << "frame " << frame;
    }
}

// Art-only guides and endings carry, as frame actions, the plan that the app's scripts give the named classes.
TEST(Guides, ArtOnlyClipsHoldAndRaiseTheirEventsThemselves) {
    for (const ContentPlan& plan : model::contentPlans()) {
        for (int s = 0; s < plan.strokeCount(); ++s) {
            const std::string name = guideName(plan, s);
            // Guides with a scripted class are skipped, since an earlier test requires them to
            // have no actions.
            if (!model::findGuide(name)) {
                const Json& guide = movie().symbol(name);
                const std::string last = std::to_string(Movie::frames(guide));
                // The list must match completely and in this order. A guide of 155 frames gives
                // 100:stop, 155:stop, 155:event:complete: it waits once the stroke is traced, then
                // halts at its end before it reports completion.
                EXPECT_EQ(Movie::actions(guide), (std::vector<std::string>{"100:stop", last + ":stop", last + ":event:complete"})) << name;
            }
            for (int t = 0; t < model::TabCount; ++t) {
                const std::string ending = plan.endingSymbol(s, t);
                if (model::findEnding(ending)) {
                    continue;
                }
                SCOPED_TRACE(ending);
                const Json& clip = movie().symbol(ending);
                const std::vector<std::string> actions = Movie::actions(clip);
                const std::string last = std::to_string(Movie::frames(clip));
                // Guards the indices below: with fewer than three actions, size() - 3 would wrap
                // around to a huge number.
                ASSERT_GE(actions.size(), 3u);
                // An ending waits on its first frame until something starts it. Actions between
                // this one and the closing group are free.
                EXPECT_EQ(actions.front(), "1:stop");
                EXPECT_EQ(actions[actions.size() - 2], last + ":stop");
                EXPECT_EQ(actions.back(), last + ":event:complete");
                if (plan.isLast(s)) {
                    // After the last stroke the ending announces the finished letter 60 frames
                    // early, the distance that 28 scripted endings also use. A clip of 160 frames
                    // raises the event on frame 100.
                    EXPECT_EQ(actions[actions.size() - 3], std::to_string(Movie::frames(clip) - 60) + ":event:ContentCompleteEvent.COMPLETE");
                } else {
                    // Between strokes the ending is only a short pause of five frames and needs no
                    // early event.
                    EXPECT_EQ(Movie::frames(clip), 5);
                }
                for (const Json& action : clip.value("actions", Json::array())) {
                    // An action may address a child by dotted path, and that path must resolve
                    // from the clip that holds the action.
                    if (action.contains("target")) {
                        EXPECT_NE(movie().at(clip, action["target"].get<std::string>()), nullptr) << action.dump();
                    }
                }
            }
        }
    }
}

TEST(Scenes, HoldMarkersCompletionAndWordOverEveryFrame) {
    for (const ContentPlan& plan : model::contentPlans()) {
        const Json& content = movie().symbol("MVContent" + std::to_string(plan.index));
        for (int t = 0; t < model::TabCount; ++t) {
            SCOPED_TRACE("content " + std::to_string(plan.index) + " scene " + std::to_string(t));
            const Json& scene = movie().resolve(movie().child(content, "content" + std::to_string(t))["symbol"]);
            const std::vector<Json> spans = movie().spans(scene);
            // Stops the test before front() is called on an empty list.
            ASSERT_FALSE(spans.empty());
            // The first span is the bottom one, so code that takes child 0 of a scene gets this
            // sprite. Placing anything below it would change which child that is.
            EXPECT_EQ(movie().resolve(spans.front()["symbol"])["kind"], "sprite") << "child 0 is the scene's container";
            std::vector<std::string> required = {"mvComplete", "word"};
            // A scene has one start marker per stroke, numbered like the guides, beside its
            // completion clip and its word.
            for (int s = 0; s < plan.strokeCount(); ++s) {
                required.push_back("mvStart" + std::to_string(s));
            }
            for (const std::string& name : required) {
                const Json span = movie().child(scene, name);
                EXPECT_EQ(Movie::firstFrame(span), 1) << name;
                // Children that last as long as the scene remain the same objects throughout, so a
                // reference or a state that code sets on them is not lost at a frame change.
                EXPECT_EQ(Movie::lastFrame(span, scene), Movie::frames(scene)) << name;
            }
            // Keyframes would write the word's properties again as the scene plays and compete
            // with the fade.
            EXPECT_FALSE(movie().child(scene, "word").contains("keyframes")) << "code fades the word";
        }
    }
}

}  // namespace
}  // namespace art::testing
