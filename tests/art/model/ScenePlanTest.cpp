/*
 * Cross-checks the model's static tables, so a failure points at a table entry and not at drawn
 * art. The content plans name the guide and ending symbol for a stroke and tab; findGuide and
 * findEnding turn such a name into its table row, or nothing when the symbol has no scripted
 * class. Where a row exists, its flags must agree with the stroke it was placed on, and a count of
 * placements then shows rows that no plan uses. The remaining tests pin the sizes, order and texts
 * of the class, sound key and narration lists.
 */
#include "art/model/Letters.h"
#include "art/model/Protocol.h"
#include "art/model/ScenePlan.h"
#include "art/model/SoundKeys.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace art::model {
namespace {

// The initial consonant (choseong index) of the first Hangul syllable of a UTF-8 text.
int initialConsonant(const std::string& text) {
    // The step through unsigned char keeps bytes from 0x80 up from turning negative where char is
    // signed, which would spoil the bit arithmetic below.
    const auto b = [&](std::size_t i) { return char32_t(static_cast<unsigned char>(text[i])); };
    // Joins the 4 + 6 + 6 payload bits of a three-byte UTF-8 sequence. The text must therefore
    // hold at least three bytes and start with a Hangul syllable; neither is checked.
    const char32_t code = ((b(0) & 0x0f) << 12) | ((b(1) & 0x3f) << 6) | (b(2) & 0x3f);
    // Syllables are ordered by initial, then by 21 vowels and 28 finals, so one initial spans 21 *
    // 28 = 588 codes. For 호, 0xd638 - 0xac00 = 10808, and 10808 / 588 gives 18, the index of ㅎ.
    return int((code - 0xac00) / 588);
}

TEST(ScenePlan, EveryWordBeginsWithItsContentsConsonant) {
    // Choseong indices of ㄱ ㄴ ㄷ ㄹ ㅁ ㅂ ㅅ ㅇ ㅈ ㅊ ㅋ ㅌ ㅍ ㅎ.
    const int choseong[ContentCount] = {0, 2, 3, 5, 6, 7, 9, 11, 12, 14, 15, 16, 17, 18};
    // Declared outside the loop, so a picture may appear once across the whole set of contents,
    // not just once per letter.
    std::set<std::string> pictures;
    for (const ContentPlan& plan : contentPlans()) {
        ASSERT_EQ(plan.words.size(), std::size_t(TabCount));
        EXPECT_EQ(plan.strokeCount(), int(letters()[std::size_t(plan.index)].strokes.size()));
        for (const Word& word : plan.words) {
            EXPECT_EQ(initialConsonant(word.korean), choseong[plan.index]) << word.korean;
            EXPECT_TRUE(pictures.insert(word.picture).second) << word.picture << " twice";
        }
    }
}

TEST(ScenePlan, PlacesEveryScriptedClassWhereItsFamilyBelongs) {
    // Counts placements by class name. Looking up a class that was never placed yields 0, which is
    // what makes the two closing loops fail for it.
    std::map<std::string, int> uses;
    for (const ContentPlan& plan : contentPlans()) {
        const Letter& letter = letters()[std::size_t(plan.index)];
        for (int s = 0; s < plan.strokeCount(); ++s) {
            SCOPED_TRACE("content " + std::to_string(plan.index) + " stroke " + std::to_string(s));
            // A null result means the symbol is drawn without a scripted class. That is allowed
            // for open strokes only.
            if (const GuideClass* guide = findGuide(plan.guideSymbol(s))) {
                ++uses[guide->name];
                EXPECT_EQ(guide->content, plan.index);
                EXPECT_EQ(guide->hasFront, plan.isLast(s));
                EXPECT_EQ(guide->closed, letter.strokes[std::size_t(s)].isClosed());
            } else {
                EXPECT_FALSE(letter.strokes[std::size_t(s)].isClosed()) << "a closed stroke needs a flag-setting class";
            }
            for (int t = 0; t < TabCount; ++t) {
                const EndingClass* ending = findEnding(plan.endingSymbol(s, t));
                if (!ending) {
                    continue;
                }
                ++uses[ending->name];
                EXPECT_EQ(ending->content, plan.index) << ending->name;
                // Inner endings belong inside other clips, so a plan must not name one directly.
                // The closing loop skips them for the same reason.
                EXPECT_NE(ending->family, EndingFamily::Inner) << ending->name;
                if (ending->family == EndingFamily::MidPoint) {
                    EXPECT_TRUE(plan.isLast(s)) << ending->name;
                }
                if (ending->family == EndingFamily::Pause) {
                    EXPECT_FALSE(plan.isLast(s)) << ending->name;
                }
            }
        }
    }
    // A guide serves exactly one stroke, while an ending may be shared between several strokes or
    // tabs and only has to appear once or more.
    for (const GuideClass& guide : guideClasses()) {
        EXPECT_EQ(uses[guide.name], 1) << guide.name;
    }
    for (const EndingClass& ending : endingClasses()) {
        if (ending.family != EndingFamily::Inner) {
            EXPECT_GE(uses[ending.name], 1) << ending.name << " is never placed";
        }
    }
}

TEST(Protocol, ListsTheEightyTwoScriptedClassesOnce) {
    const std::vector<std::string> names = scriptedClassNames();
    EXPECT_EQ(names.size(), 82u);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    std::map<EndingFamily, int> families;
    int sixtyBefore = 0;
    for (const EndingClass& ending : endingClasses()) {
        ++families[ending.family];
        if (ending.family == EndingFamily::MidPoint) {
            EXPECT_GE(ending.lastFrame - ending.midPoint, 57) << ending.name;
            EXPECT_LE(ending.lastFrame - ending.midPoint, 65) << ending.name;
            // Adds the comparison as 0 or 1, counting the endings whose midpoint lies exactly 60
            // frames before the end.
            sixtyBefore += ending.lastFrame - ending.midPoint == 60;
        }
    }
    EXPECT_EQ(sixtyBefore, 28);
    // Success animations run from frame 101: 55 to 66 frames, 140 in the one guide whose ending starts a child.
    for (const GuideClass& guide : guideClasses()) {
        // A lastFrame of 155 gives 55, the shortest length accepted here, and 240 gives the 140 of
        // the exception.
        const int length = guide.lastFrame - 100;
        if (guide.name == "Guide7_692") {
            EXPECT_EQ(length, 140);
        } else {
            EXPECT_GE(length, 55) << guide.name;
            EXPECT_LE(length, 66) << guide.name;
        }
    }
    EXPECT_EQ(families[EndingFamily::MidPoint], 50);
    EXPECT_EQ(families[EndingFamily::NoMidPoint], 2);
    EXPECT_EQ(families[EndingFamily::Pause], 11);
    EXPECT_EQ(families[EndingFamily::Inner], 7);
}

TEST(SoundKeys, AreTheTwoHundredThirtyEightKeysOfTheCatalogue) {
    const std::vector<std::string> keys = catalogueKeys();
    EXPECT_EQ(keys.size(), 238u);
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), 238u);
    // The order of the list matters as well as its content. From index 28 on, 238 - 28 = 210 keys
    // remain, which is 14 contents * 5 tabs * 3 narrations and ends at full_13_4_2.
    EXPECT_EQ(keys[28], "full_0_0_0");
    EXPECT_EQ(keys.back(), "full_13_4_2");
}

// The arguments are content, tab and part. Part 2 is the texts of parts 0 and 1 joined by a comma
// and a space.
TEST(ScenePlan, NarrationsSayTheWordTheLettersNameAndBoth) {
    EXPECT_EQ(narrationText(0, 3, 0), "강아지");
    EXPECT_EQ(narrationText(0, 3, 1), "기역");
    EXPECT_EQ(narrationText(0, 3, 2), "강아지, 기역");
    EXPECT_EQ(narrationText(13, 0, 2), "호랑이, 히읗");
}

}  // namespace
}  // namespace art::model
