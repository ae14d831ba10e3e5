#pragma once

#include <string>
#include <utility>
#include <vector>

namespace app::assets {

// The one table of what the word-scene art's scripted clip classes do on their frames. The app's frame scripts
// (ClipScripts) are built from it, and the art generator gives each class exactly these frames and children, so
// the two cannot drift apart. Plain data on purpose: the art generator reads it without linking the app.
enum class ScriptFamily { Guide, WedgeMask, WedgeCircle, Ending, NoMidPointEnding, Pause, Inner };

struct ClipScript {
    std::string name;
    ScriptFamily family = ScriptFamily::Ending;
    int content = 0;                         // the content (0-13) whose art holds the clip
    bool holdsOnFirst = true;
    bool setsException = false;              // guides of closed strokes, on frame 1
    bool hasFront = false;                   // guides: has the front layer `frontMv`
    std::vector<std::string> startsOnFirst;  // children started from frame 2 on frame 1
    std::vector<std::string> startsOn101;    // guides: children started from frame 1 on frame 101
    std::vector<std::string> startsOnSecond; // children started from frame 2 on frame 2, in order
    std::vector<std::string> heldOnFirst;    // children held on frame 1
    int midPoint = 0;                        // the frame raising "ContentCompleteEvent.COMPLETE"; 0 for none
    int lastFrame = 0;                       // holds there; guides and endings also raise "complete" there
};

namespace table {

using Names = std::vector<std::string>;

inline ClipScript guide(std::string name, int content, bool holds, bool closed, Names on101, int last, bool front)
{
    ClipScript script;
    script.name = std::move(name);
    script.family = ScriptFamily::Guide;
    script.content = content;
    script.hasFront = front;
    script.holdsOnFirst = holds;
    script.setsException = closed;
    script.startsOn101 = std::move(on101);
    script.lastFrame = last;
    return script;
}

inline ClipScript ending(std::string name, int content, bool holds, Names second, int mid, int last)
{
    ClipScript script;
    script.name = std::move(name);
    script.family = ScriptFamily::Ending;
    script.content = content;
    script.holdsOnFirst = holds;
    script.startsOnSecond = std::move(second);
    script.midPoint = mid;
    script.lastFrame = last;
    return script;
}

inline ClipScript family(std::string name, int content, ScriptFamily kind, Names second, int last)
{
    ClipScript script;
    script.name = std::move(name);
    script.family = kind;
    script.content = content;
    script.startsOnSecond = std::move(second);
    script.lastFrame = last;
    return script;
}

inline std::vector<ClipScript> makeScripts()
{
    const bool hold = true;
    const bool nh = false;
    std::vector<ClipScript> all = {
        guide("Guide0_107", 0, hold, false, {}, 164, true),
        guide("Guide1_165", 1, nh, false, {}, 166, true),
        guide("Guide2_2_234", 2, nh, false, {}, 165, true),
        guide("MVContent4_422", 4, nh, false, {}, 159, false),
        guide("MVContent5_508", 5, nh, false, {"content0.ins"}, 155, false),
        guide("Guide7_692", 7, nh, true, {"content2"}, 240, true),
        guide("MVContent10_1037", 10, nh, false, {}, 166, false),
        guide("MVContent11_1086", 11, nh, false, {}, 155, true),
        guide("MVContent13_1269", 13, nh, true, {}, 164, true),
        guide("MVContent13_1328", 13, nh, false, {}, 155, false),
        family("GuideMotionMask_748", 7, ScriptFamily::WedgeMask, {}, 100),
        family("Circle_749", 7, ScriptFamily::WedgeCircle, {}, 0),
        ending("ant_end_120", 0, nh, {}, 81, 140),
        ending("bag_end_119", 0, nh, {}, 70, 133),
        ending("cat_end_7", 0, hold, {"cat"}, 117, 177),
        ending("dog_ending_122", 0, nh, {}, 111, 170),
        ending("train_end_114", 0, nh, {"people"}, 98, 160),
        ending("basketball_end_171", 1, hold, {}, 140, 200),
        ending("butterfly_end_178", 1, hold, {"butterfly", "butterfly.head"}, 131, 190),
        ending("camel_end_176", 1, hold, {}, 134, 195),
        ending("racoon_end_173", 1, hold, {"head", "fruit"}, 86, 145),
        ending("snow_end_172", 1, hold, {}, 115, 175),
        ending("iron_end_242", 2, hold, {}, 130, 190),
        ending("pig_end_246", 2, hold, {}, 120, 180),
        ending("snail_end_244", 2, hold, {}, 101, 160),
        ending("squirrel_end_251", 2, hold, {"ins0"}, 120, 180),
        ending("RC_end_326", 3, hold, {"ins"}, 109, 170),
        ending("lemon_end_328", 3, hold, {}, 107, 165),
        ending("lilac_end_lilac_312", 3, hold, {"ins"}, 143, 205),
        ending("recorder_end_322", 3, hold, {"ins"}, 123, 184),
        ending("furseal_end_399", 4, hold, {}, 110, 170),
        ending("garlic_end3_402", 4, hold, {"ins"}, 135, 200),
        ending("mosquito_end_407", 4, hold, {"ins", "ins2"}, 90, 150),
        ending("mugungwha_end_395", 4, hold, {}, 90, 150),
        ending("witch_end_396", 4, hold, {}, 108, 170),
        ending("airplane_end_498", 5, hold, {"ins"}, 101, 165),
        ending("bus_end_488", 5, hold, {}, 150, 210),
        ending("ship_end_493", 5, hold, {}, 120, 180),
        ending("star_end_496", 5, hold, {"ins", "ins2"}, 91, 150),
        ending("apple_end_621", 6, hold, {"ins"}, 161, 220),
        ending("lion_end_616", 6, hold, {"ins", "ins1"}, 120, 180),
        ending("santa_end_610", 6, hold, {}, 110, 170),
        ending("ski_end_607", 6, hold, {"ins"}, 108, 168),
        ending("BlankComplete_753", 7, hold, {}, 4, 64),
        ending("ambulance_end_756", 7, hold, {}, 108, 170),
        ending("baby_end_759", 7, hold, {}, 92, 150),
        ending("duck_end_754", 7, hold, {"duck"}, 122, 180),
        ending("fish_end_750", 7, nh, {}, 120, 180),
        ending("MVContent8_820", 8, hold, {}, 108, 165),
        ending("chopstick_end_815", 8, hold, {"ins", "ins2"}, 100, 160),
        ending("cow_end_823", 8, hold, {"ins", "ins2"}, 120, 180),
        ending("dragonfly_end_818", 8, hold, {"ins"}, 155, 215),
        ending("worm_end_828", 8, hold, {"ins"}, 100, 160),
        ending("cheese_end_907", 9, hold, {"ins"}, 106, 165),
        ending("rabbit_end_1099", 11, hold, {"ins", "ins2"}, 120, 180),
        ending("truck_end3_1103", 11, hold, {"ins", "ins2"}, 130, 190),
        ending("letter_end_1181", 12, hold, {"ins"}, 110, 170),
        ending("flowerpot_end_1285", 13, hold, {"ins"}, 140, 200),
        ending("hippo_end_1293", 13, hold, {"ins"}, 120, 180),
        ending("puppet_end_1281", 13, hold, {"ins1", "ins2"}, 120, 180),
        ending("tiger_end_1288", 13, hold, {"ins1", "ins2"}, 120, 180),
        ending("whitestock_end_1275", 13, hold, {"ins"}, 120, 180),
        family("end_skiman_608", 6, ScriptFamily::NoMidPointEnding, {"ins"}, 100),
        family("end_elephant_1006", 10, ScriptFamily::NoMidPointEnding, {"ins"}, 120),
    };
    // The train starts its people at once instead of waiting on frame 1.
    for (ClipScript& script : all) {
        if (script.name == "train_end_114") {
            script.startsOnFirst = {"people"};
        }
    }
    const std::pair<const char*, int> pauses[] = {
        {"Guide2_1_272", 2},     {"squirrel_end_273", 2}, {"MVContent4_428", 4},   {"MVContent4_429", 4},
        {"MVContent5_534", 5},   {"MVContent5_535", 5},   {"MVContent11_1133", 11}, {"MVContent11_1134", 11},
        {"MVContent11_1136", 11}, {"MVContent12_1218", 12}, {"MVContent13_1326", 13}};
    for (const auto& [name, content] : pauses) {
        all.push_back(family(name, content, ScriptFamily::Pause, {}, 5));
    }
    for (ClipScript& script : all) {
        if (script.name == "MVContent11_1133") {
            script.heldOnFirst = {"content3"};
        }
    }
    // Inner animations; a last frame of 0 plays past the end and holds on frame 1 when it wraps.
    all.push_back(family("cat_end_cat_8", 0, ScriptFamily::Inner, {"head"}, 125));
    all.push_back(family("squirrel_eat1_252", 2, ScriptFamily::Inner, {"ins0"}, 120));
    all.push_back(family("chameleon3_1009", 10, ScriptFamily::Inner, {"ins1"}, 0));
    all.push_back(family("end_tiger_1289", 13, ScriptFamily::Inner, {"ins"}, 0));
    all.push_back(family("end_treesparow_1283", 13, ScriptFamily::Inner, {"ins1", "ins2", "ins3"}, 0));
    all.push_back(family("end_wildpig_1291", 13, ScriptFamily::Inner, {"ins"}, 110));
    all.push_back(family("puppet_end_target_1282", 13, ScriptFamily::Inner, {"ins"}, 120));
    return all;
}

}  // namespace table

// The 82 scripted classes: 10 guides, the wedge mask and its circle, 50 endings with the mid-point event, 2
// without, 11 pause clips and 7 inner animations. Child names may be dotted ("butterfly.head").
inline const std::vector<ClipScript>& clipScripts()
{
    static const std::vector<ClipScript> all = table::makeScripts();
    return all;
}

}  // namespace app::assets
