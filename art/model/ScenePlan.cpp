/*
 * Holds the word-scene plan of every content and resolves which class name a stroke uses on a
 * given tab. Names written in the table are used as they stand; where an entry is empty,
 * guideSymbol and endingSymbol compose a name from the content, the stroke or the picture.
 * narrationText joins a word from these plans with a name from letters() through the same content
 * number, so both tables must keep the same order.
 */
#include "art/model/ScenePlan.h"

#include "art/model/Letters.h"

namespace art::model {

namespace {

using Pauses = std::vector<std::vector<std::string>>;

// Makes a pause row in which all tabs share one entry.
std::vector<std::string> same(const std::string& name) { return std::vector<std::string>(TabCount, name); }
std::vector<std::string> none() { return same(""); }

// Each plan lists its index, five words, one guide per stroke and one pause row for each stroke
// but the last. Content 5 has four guides and so three pause rows; a content with one stroke has
// none. The index must equal the position in the vector, because callers look plans up by position
// while the composed names use the index.
std::vector<ContentPlan> makePlans() {
    // A pause row is spelled out where tabs differ. In content 2, tab 3 gets squirrel_end_273 and
    // the other tabs get Guide2_1_272; in content 11, the second row alternates between two
    // classes.
    std::vector<ContentPlan> plans = {
        {0, {{"개미", "ant", "ant_end_120"}, {"가방", "bag", "bag_end_119"}, {"고양이", "cat", "cat_end_7"},
             {"강아지", "dog", "dog_ending_122"}, {"기차", "train", "train_end_114"}},
         {"Guide0_107"}, {}},
        {1, {{"농구공", "basketball", "basketball_end_171"}, {"나비", "butterfly", "butterfly_end_178"},
             {"낙타", "camel", "camel_end_176"}, {"너구리", "racoon", "racoon_end_173"}, {"눈", "snow", "snow_end_172"}},
         {"Guide1_165"}, {}},
        {2, {{"다리미", "iron", "iron_end_242"}, {"돼지", "pig", "pig_end_246"}, {"달팽이", "snail", "snail_end_244"},
             {"다람쥐", "squirrel", "squirrel_end_251"}, {"당근", "carrot", ""}},
         {"", "Guide2_2_234"},
         {{"Guide2_1_272", "Guide2_1_272", "Guide2_1_272", "squirrel_end_273", "Guide2_1_272"}}},
        {3, {{"리모컨", "remote", "RC_end_326"}, {"레몬", "lemon", "lemon_end_328"}, {"라일락", "lilac", "lilac_end_lilac_312"},
             {"리코더", "recorder", "recorder_end_322"}, {"로봇", "robot", ""}},
         {"", "", ""}, {none(), none()}},
        {4, {{"물개", "furseal", "furseal_end_399"}, {"마늘", "garlic", "garlic_end3_402"}, {"모기", "mosquito", "mosquito_end_407"},
             {"무궁화", "mugungwha", "mugungwha_end_395"}, {"마녀", "witch", "witch_end_396"}},
         {"MVContent4_422", "", ""}, {same("MVContent4_428"), same("MVContent4_429")}},
        {5, {{"비행기", "airplane", "airplane_end_498"}, {"버스", "bus", "bus_end_488"}, {"배", "ship", "ship_end_493"},
             {"별", "star", "star_end_496"}, {"바나나", "banana", ""}},
         {"MVContent5_508", "", "", ""}, {same("MVContent5_534"), same("MVContent5_535"), same("MVContent5_534")}},
        {6, {{"사과", "apple", "apple_end_621"}, {"사자", "lion", "lion_end_616"}, {"산타", "santa", "santa_end_610"},
             {"스키", "ski", "ski_end_607"}, {"수박", "watermelon", ""}},
         {"", ""}, {{"", "", "", "end_skiman_608", ""}}},
        {7, {{"아기", "baby", "baby_end_759"}, {"오리", "duck", "duck_end_754"}, {"원숭이", "monkey", "BlankComplete_753"},
             {"앰뷸런스", "ambulance", "ambulance_end_756"}, {"잉어", "fish", "fish_end_750"}},
         {"Guide7_692"}, {}},
        {8, {{"자동차", "car", "MVContent8_820"}, {"젓가락", "chopstick", "chopstick_end_815"}, {"젖소", "cow", "cow_end_823"},
             {"잠자리", "dragonfly", "dragonfly_end_818"}, {"지렁이", "worm", "worm_end_828"}},
         {"", ""}, {none()}},
        {9, {{"치즈", "cheese", "cheese_end_907"}, {"체리", "cherry", ""}, {"책", "book", ""}, {"치마", "skirt", ""},
             {"칫솔", "toothbrush", ""}},
         {"", "", ""}, {none(), none()}},
        {10, {{"코끼리", "elephant", "end_elephant_1006"}, {"카멜레온", "chameleon", ""}, {"케이크", "cake", ""},
              {"코알라", "koala", ""}, {"컵", "cup", ""}},
         {"MVContent10_1037", ""}, {none()}},
        {11, {{"토끼", "rabbit", "rabbit_end_1099"}, {"트럭", "truck", "truck_end3_1103"}, {"토마토", "tomato", ""},
              {"튤립", "tulip", ""}, {"타조", "ostrich", ""}},
         {"", "", "MVContent11_1086"},
         {same("MVContent11_1133"), {"MVContent11_1134", "MVContent11_1136", "MVContent11_1134", "MVContent11_1136", "MVContent11_1134"}}},
        {12, {{"편지", "letter", "letter_end_1181"}, {"포도", "grapes", ""}, {"피아노", "piano", ""}, {"펭귄", "penguin", ""},
              {"풍선", "balloon", ""}},
         {"", "", "", ""}, {same("MVContent12_1218"), none(), same("MVContent12_1218")}},
        {13, {{"호랑이", "tiger", "tiger_end_1288"}, {"하마", "hippo", "hippo_end_1293"}, {"화분", "flowerpot", "flowerpot_end_1285"},
              {"허수아비", "puppet", "puppet_end_1281"}, {"황새", "stork", "whitestock_end_1275"}},
         {"MVContent13_1328", "", "MVContent13_1269"}, {same("MVContent13_1326"), none()}},
    };
    return plans;
}

}  // namespace

// The stroke must lie between 0 and strokeCount() - 1, since the index is not checked. An empty
// entry for content 3, stroke 1 would give "guide_3_1".
std::string ContentPlan::guideSymbol(int stroke) const {
    const std::string& scripted = guides[std::size_t(stroke)];
    return scripted.empty() ? "guide_" + std::to_string(index) + "_" + std::to_string(stroke) : scripted;
}

// The last stroke takes its ending from the word, earlier strokes from the pause rows. Content 2
// has two strokes, so stroke 1 on tab 0 gives iron_end_242, while stroke 0 on tab 3 gives
// squirrel_end_273.
std::string ContentPlan::endingSymbol(int stroke, int tab) const {
    // This test has to come before the pause lookup, because pauses has no row for the last stroke
    // and indexing it would run past the end.
    if (isLast(stroke)) {
        const Word& word = words[std::size_t(tab)];
        // The composed name holds only the picture, so picture names must differ across all
        // contents, or two words would share one ending.
        return word.ending.empty() ? word.picture + "_ending" : word.ending;
    }
    const std::string& scripted = pauses[std::size_t(stroke)][std::size_t(tab)];
    // The tab is not part of this name, so all tabs with an empty entry in the same row share one
    // pause clip.
    return scripted.empty() ? "pause_" + std::to_string(index) + "_" + std::to_string(stroke) : scripted;
}

const std::vector<ContentPlan>& contentPlans() {
    static const std::vector<ContentPlan> plans = makePlans();
    return plans;
}

// Content 0, tab 1 gives "가방" for n = 0, "기역" for n = 1 and "가방, 기역" for n = 2. Any other n also
// gives the joined form. Content and tab must be in range, as neither is checked.
std::string narrationText(int content, int tab, int n) {
    const std::string& word = contentPlans()[std::size_t(content)].words[std::size_t(tab)].korean;
    const std::string& name = letters()[std::size_t(content)].name;
    switch (n) {
    case 0: return word;
    case 1: return name;
    default: return word + ", " + name;
    }
}

}  // namespace art::model
