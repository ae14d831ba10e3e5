/*
 * Loads the art's movie file and plays its clips to check the names, positions, event frames and
 * drawn letters that the program depends on. The fixture resets the application domains and loads
 * the file anew for each of its tests, while the validation test reads the file directly without a
 * stage. Expected strokes and glyphs come from the art model, so a change there without matching
 * art fails here. Events are logged together with the frame they were raised on, and the letter
 * test compares rendered pixels.
 */
#include "art/model/Letters.h"
#include "art/model/Protocol.h"
#include "art/model/ScenePlan.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/events/Event.h"
#include "platform/movie/ApplicationDomain.h"
#include "platform/movie/MovieFile.h"
#include "tests/support/display/StageFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using platform::display::MovieClip;
using platform::movie::ApplicationDomain;

const std::string MoviePath = std::string(QV_ART_DIR) + "/app.movie.json";

class LoadedArt : public support::StageTest {
protected:
    LoadedArt() : StageTest(1024, 768) {
        // The reset comes before the load so that symbols left by an earlier test cannot answer
        // for this file. The destructor resets again, while the base class and its stage still
        // exist.
        platform::movie::testing::resetApplicationDomains();
        ApplicationDomain::loadIntoCurrentDomain(MoviePath);
    }
    ~LoadedArt() override { platform::movie::testing::resetApplicationDomains(); }

    static std::shared_ptr<MovieClip> clipChild(const std::shared_ptr<DisplayObject>& parent, const std::string& name) {
        // The parent must be a container. A child that is not a movie clip comes back as null,
        // which is why callers assert on the result before using it.
        return std::dynamic_pointer_cast<MovieClip>(std::dynamic_pointer_cast<DisplayObjectContainer>(parent)->getChildByName(name));
    }

    // Records the frame of the clip at each event of the given types.
    std::shared_ptr<std::vector<std::string>> record(const std::shared_ptr<MovieClip>& clip, const std::vector<std::string>& types) {
        auto log = std::make_shared<std::vector<std::string>>();
        // The clip owns its listeners, so a shared pointer captured here would form a cycle and
        // keep the clip alive. The log is shared on purpose: listener and test both hold it.
        std::weak_ptr<MovieClip> weak = clip;
        for (const std::string& type : types) {
            clip->addEventListener(type, platform::core::Function::from([log, weak, type](platform::events::Event&) {
                                       // The frame is read while the event is being dispatched, so
                                       // an entry such as "complete@160" names the frame that
                                       // raised it, not the one where the clip later rests.
                                       log->push_back(type + "@" + std::to_string(weak.lock()->currentFrame()));
                                   }));
        }
        return log;
    }
};

TEST(LoadedArtFile, ValidatesEverySymbol) {
    const auto file = platform::movie::MovieFile::load(MoviePath);
    EXPECT_NO_THROW(file->validateAll());
    EXPECT_EQ(file->frameRate(), 24);
}

TEST_F(LoadedArt, GuidesKeepTheirChildrenAndWalkTheMarkerAlongThePath) {
    for (const art::model::ContentPlan& plan : art::model::contentPlans()) {
        const auto content = ApplicationDomain::currentDomain()->createClip("MVContent" + std::to_string(plan.index));
        stage->addChild(content);
        for (int s = 0; s < plan.strokeCount(); ++s) {
            SCOPED_TRACE(plan.guideSymbol(s));
            const auto guide = clipChild(content, "guide" + std::to_string(s));
            ASSERT_NE(guide, nullptr);
            std::vector<std::string> names = {"mvObj", "mvTouchArea", "motionMask", "motion0", "content0", "content0End",
                                              "content4", "content4End"};
            if (plan.isLast(s)) {
                names.push_back("frontMv");
            }
            guide->gotoAndStop(1);
            // Addresses are compared rather than names: a child that was replaced on some frame
            // would keep its name, but references taken on frame 1 would point to an object no
            // longer shown.
            std::map<std::string, DisplayObject*> first;
            for (const std::string& name : names) {
                first[name] = guide->getChildByName(name).get();
                ASSERT_NE(first[name], nullptr) << name;
            }
            const art::model::Polyline samples = art::model::letters()[std::size_t(plan.index)].strokes[std::size_t(s)].samples();
            for (int shown = 1; shown <= guide->totalFrames(); ++shown) {
                guide->gotoAndStop(shown);
                for (const std::string& name : names) {
                    ASSERT_EQ(guide->getChildByName(name).get(), first[name]) << name << " on frame " << shown;
                }
                // The first 100 frames carry the marker along the stroke, one sample per frame:
                // frame 1 is sample 0 and frame 100 is sample 99. Later frames are checked only
                // for keeping their children.
                if (shown <= 100) {
                    const auto marker = guide->getChildByName("mvObj");
                    EXPECT_NEAR(marker->x(), samples[std::size_t(shown - 1)].x, 0.01) << "frame " << shown;
                    EXPECT_NEAR(marker->y(), samples[std::size_t(shown - 1)].y, 0.01) << "frame " << shown;
                }
            }
            const auto area = guide->getChildByName("mvTouchArea");
            // With no offset, scale or rotation on the touch area, the path samples can be passed
            // to the hit test unchanged.
            EXPECT_EQ(area->x(), 0);
            EXPECT_EQ(area->y(), 0);
            EXPECT_EQ(area->scaleX(), 1);
            EXPECT_EQ(area->scaleY(), 1);
            EXPECT_EQ(area->rotation(), 0);
            // Every ninth sample is enough to follow the path (0, 9, 18 and so on).
            for (std::size_t i = 0; i < samples.size(); i += 9) {
                EXPECT_TRUE(area->hitTestPoint(samples[i].x, samples[i].y, true)) << "sample " << i;
            }
            // A point far from the stroke must miss, otherwise an area covering the whole stage
            // would pass the loop above.
            EXPECT_FALSE(area->hitTestPoint(1000, 20, true));
        }
        // Each content leaves the stage before the next arrives, so only one is advanced and hit
        // at a time.
        stage->removeChild(content);
    }
}

TEST_F(LoadedArt, ArtOnlyClipsHoldAndRaiseTheirEventsOnTheirFrames) {
    const auto content = ApplicationDomain::currentDomain()->createClip("MVContent3");
    stage->addChild(content);
    const auto guide = clipChild(content, "guide2");
    const auto guideLog = record(guide, {"complete"});
    guide->gotoAndPlay(101);
    // Frame 160 is reached after 59 steps; the other 41 would expose a clip that ran on or raised
    // the event twice.
    stepFrames(100);
    EXPECT_EQ(*guideLog, std::vector<std::string>{"complete@160"});
    EXPECT_EQ(guide->currentFrame(), 160);
    EXPECT_FALSE(guide->isPlaying());

    const auto ending = clipChild(guide, "content4End");  // the robot's ending has no scripted class
    const auto endingLog = record(ending, {"complete", "ContentCompleteEvent.COMPLETE"});
    EXPECT_FALSE(ending->isPlaying()) << "it waits on frame 1";
    ending->gotoAndPlay(2);
    // From frame 2 the two events come after 108 and 168 steps, so 200 steps cover both and leave
    // room to show a repeat.
    stepFrames(200);
    EXPECT_EQ(*endingLog, (std::vector<std::string>{"ContentCompleteEvent.COMPLETE@110", "complete@170"}));

    const auto pause = clipChild(clipChild(content, "guide0"), "content0End");
    const auto pauseLog = record(pause, {"complete"});
    pause->gotoAndPlay(2);
    // Two steps from frame 2 reach frame 4, which must be silent; the third reaches frame 5 and
    // raises the event.
    stepFrames(2);
    EXPECT_TRUE(pauseLog->empty());
    stepFrames(1);
    EXPECT_EQ(*pauseLog, std::vector<std::string>{"complete@5"});
}

TEST_F(LoadedArt, MenuAnimalsAndIntroRaiseCompleteWhereTheMenuListens) {
    const auto intro = ApplicationDomain::currentDomain()->createClip("SrcIntro");
    const auto menu = ApplicationDomain::currentDomain()->createClip("MainMV");
    stage->addChild(intro);
    stage->addChild(menu);
    const auto introLog = record(intro, {"complete"});
    const auto dogLog = record(clipChild(menu, "mainDog"), {"complete"});
    const auto pigLog = record(clipChild(menu, "mainPig"), {"complete"});
    stepFrames(210);  // the dog passes its frame 10 after 9, 105 and 201 steps, the pig its 55 after 54 and 174
    EXPECT_EQ(*introLog, std::vector<std::string>{"complete@90"});
    // The intro stops on its last event frame, whereas the animals loop: their event steps lie 96
    // and 120 apart, so the next ones, at 297 and 294, fall outside this run.
    EXPECT_EQ(intro->currentFrame(), 90);
    EXPECT_NEAR(intro->height(), 768, 1);
    EXPECT_EQ(*dogLog, (std::vector<std::string>{"complete@10", "complete@10", "complete@10"}));
    EXPECT_EQ(*pigLog, (std::vector<std::string>{"complete@55", "complete@55"}));
}

// Each card's letter shows whole: its box holds a whole line of its text with the gutters; alone on white paper it
// inks as many pixels in its own box as in a box far taller (nothing clipped); and in the card it changes at least
// as many pixels (no rim or picture hides part of it in its own colour).
TEST_F(LoadedArt, MenuCardsShowTheirLettersWhole) {
    const auto menu = ApplicationDomain::currentDomain()->createClip("MainMV");
    // Only the top left 200 by 200 pixels are compared, so whatever is measured has to be placed
    // there. Each call renders first, so that changes made since the last one are included.
    const auto snapshot = [this] {
        renderFrame();
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 200; ++x) {
                pixels.push_back(pixelAt(x, y));
            }
        }
        return pixels;
    };
    const auto differing = [](const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
        int count = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            count += a[i] != b[i];
        }
        return count;
    };
    const auto paper = support::StageTest::box(0, 0, 1024, 768, 0xFFFFFF);
    for (int k = 0; k < art::model::ContentCount; ++k) {
        const std::string glyph = art::model::letters()[std::size_t(k)].glyph;
        SCOPED_TRACE(glyph);
        const auto card = clipChild(menu, "word" + std::to_string(k));
        ASSERT_NE(card, nullptr);
        std::shared_ptr<platform::display::TextField> letter;
        // The letter is found by type, as the card's first text field; the loop stops as soon as
        // it has one.
        for (int i = 0; i < card->numChildren() && !letter; ++i) {
            letter = std::dynamic_pointer_cast<platform::display::TextField>(card->getChildAt(i));
        }
        ASSERT_NE(letter, nullptr);
        EXPECT_EQ(letter->text(), glyph);
        EXPECT_LE(letter->textHeight() + 4, letter->height());

        // The card moves into the sampled corner. It is not put back, since each card is measured
        // once.
        card->x(0);
        card->y(0);
        stage->addChild(card);
        const auto withLetter = snapshot();
        // Hiding the letter and comparing the two pictures counts the pixels it really changes on
        // the card; parts covered by other art make no difference.
        letter->visible(false);
        const int shown = differing(withLetter, snapshot());
        letter->visible(true);
        stage->removeChild(card);

        stage->addChild(paper);
        const auto blank = snapshot();
        // Adding the letter to the stage takes it out of its card, so the measurement on the card
        // has to be finished before this.
        stage->addChild(letter);
        const int inBox = differing(blank, snapshot());
        // The extra 200 pixels of height give the glyph room below; ink that appears only now was
        // cut off by the original box.
        letter->height(letter->height() + 200);
        const int unclipped = differing(blank, snapshot());
        stage->removeChild(paper);
        stage->removeChild(letter);

        // This floor keeps the next check honest: a letter that drew nothing would give 0 in both
        // boxes and count as equal.
        EXPECT_GT(unclipped, 300);
        EXPECT_EQ(inBox, unclipped) << "the box cuts the letter off";
        EXPECT_GE(shown, unclipped) << "part of the letter is hidden on the card";
    }
}

}  // namespace
