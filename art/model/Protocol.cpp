#include "art/model/Protocol.h"

namespace art::model {

namespace {

EndingClass ending(std::string name, int content, EndingFamily family, std::vector<std::string> second, int last) {
    EndingClass result;
    result.name = std::move(name);
    result.content = content;
    result.family = family;
    result.startsOnSecond = std::move(second);
    result.lastFrame = last;
    return result;
}

EndingClass mid(std::string name, int content, bool hold, std::vector<std::string> second, int midPoint, int last) {
    EndingClass result = ending(std::move(name), content, EndingFamily::MidPoint, std::move(second), last);
    result.holdsOnFirst = hold;
    result.midPoint = midPoint;
    return result;
}

EndingClass pause(std::string name, int content) { return ending(std::move(name), content, EndingFamily::Pause, {}, 5); }

EndingClass inner(std::string name, int content, std::vector<std::string> second, int holdFrame, bool back) {
    EndingClass result = ending(std::move(name), content, EndingFamily::Inner, std::move(second), holdFrame);
    result.backToFirst = back;
    return result;
}

std::vector<EndingClass> makeEndings() {
    std::vector<EndingClass> all = {
        mid("ant_end_120", 0, false, {}, 81, 140),
        mid("bag_end_119", 0, false, {}, 70, 133),
        mid("cat_end_7", 0, true, {"cat"}, 117, 177),
        mid("dog_ending_122", 0, false, {}, 111, 170),
        mid("train_end_114", 0, false, {"people"}, 98, 160),
        mid("basketball_end_171", 1, true, {}, 140, 200),
        mid("butterfly_end_178", 1, true, {"butterfly", "butterfly.head"}, 131, 190),
        mid("camel_end_176", 1, true, {}, 134, 195),
        mid("racoon_end_173", 1, true, {"head", "fruit"}, 86, 145),
        mid("snow_end_172", 1, true, {}, 115, 175),
        mid("iron_end_242", 2, true, {}, 130, 190),
        mid("pig_end_246", 2, true, {}, 120, 180),
        mid("snail_end_244", 2, true, {}, 101, 160),
        mid("squirrel_end_251", 2, true, {"ins0"}, 120, 180),
        mid("RC_end_326", 3, true, {"ins"}, 109, 170),
        mid("lemon_end_328", 3, true, {}, 107, 165),
        mid("lilac_end_lilac_312", 3, true, {"ins"}, 143, 205),
        mid("recorder_end_322", 3, true, {"ins"}, 123, 184),
        mid("furseal_end_399", 4, true, {}, 110, 170),
        mid("garlic_end3_402", 4, true, {"ins"}, 135, 200),
        mid("mosquito_end_407", 4, true, {"ins", "ins2"}, 90, 150),
        mid("mugungwha_end_395", 4, true, {}, 90, 150),
        mid("witch_end_396", 4, true, {}, 108, 170),
        mid("airplane_end_498", 5, true, {"ins"}, 101, 165),
        mid("bus_end_488", 5, true, {}, 150, 210),
        mid("ship_end_493", 5, true, {}, 120, 180),
        mid("star_end_496", 5, true, {"ins", "ins2"}, 91, 150),
        mid("apple_end_621", 6, true, {"ins"}, 161, 220),
        mid("lion_end_616", 6, true, {"ins", "ins1"}, 120, 180),
        mid("santa_end_610", 6, true, {}, 110, 170),
        mid("ski_end_607", 6, true, {"ins"}, 108, 168),
        mid("BlankComplete_753", 7, true, {}, 4, 64),
        mid("ambulance_end_756", 7, true, {}, 108, 170),
        mid("baby_end_759", 7, true, {}, 92, 150),
        mid("duck_end_754", 7, true, {"duck"}, 122, 180),
        mid("fish_end_750", 7, false, {}, 120, 180),
        mid("MVContent8_820", 8, true, {}, 108, 165),
        mid("chopstick_end_815", 8, true, {"ins", "ins2"}, 100, 160),
        mid("cow_end_823", 8, true, {"ins", "ins2"}, 120, 180),
        mid("dragonfly_end_818", 8, true, {"ins"}, 155, 215),
        mid("worm_end_828", 8, true, {"ins"}, 100, 160),
        mid("cheese_end_907", 9, true, {"ins"}, 106, 165),
        mid("rabbit_end_1099", 11, true, {"ins", "ins2"}, 120, 180),
        mid("truck_end3_1103", 11, true, {"ins", "ins2"}, 130, 190),
        mid("letter_end_1181", 12, true, {"ins"}, 110, 170),
        mid("flowerpot_end_1285", 13, true, {"ins"}, 140, 200),
        mid("hippo_end_1293", 13, true, {"ins"}, 120, 180),
        mid("puppet_end_1281", 13, true, {"ins1", "ins2"}, 120, 180),
        mid("tiger_end_1288", 13, true, {"ins1", "ins2"}, 120, 180),
        mid("whitestock_end_1275", 13, true, {"ins"}, 120, 180),
    };
    // The train's frame 1 starts its people at once instead of holding.
    for (EndingClass& ending : all) {
        if (ending.name == "train_end_114") {
            ending.startsOnFirst = {"people"};
        }
    }
    all.push_back(ending("end_skiman_608", 6, EndingFamily::NoMidPoint, {"ins"}, 100));
    all.push_back(ending("end_elephant_1006", 10, EndingFamily::NoMidPoint, {"ins"}, 120));
    for (auto [name, content] : std::vector<std::pair<const char*, int>>{
             {"Guide2_1_272", 2}, {"squirrel_end_273", 2}, {"MVContent4_428", 4}, {"MVContent4_429", 4},
             {"MVContent5_534", 5}, {"MVContent5_535", 5}, {"MVContent11_1133", 11}, {"MVContent11_1134", 11},
             {"MVContent11_1136", 11}, {"MVContent12_1218", 12}, {"MVContent13_1326", 13}}) {
        all.push_back(pause(name, content));
    }
    for (EndingClass& ending : all) {
        if (ending.name == "MVContent11_1133") {
            ending.heldOnFirst = {"content3"};
        }
    }
    all.push_back(inner("cat_end_cat_8", 0, {"head"}, 125, false));
    all.push_back(inner("squirrel_eat1_252", 2, {"ins0"}, 120, false));
    all.push_back(inner("chameleon3_1009", 10, {"ins1"}, 0, true));
    all.push_back(inner("end_tiger_1289", 13, {"ins"}, 0, true));
    all.push_back(inner("end_treesparow_1283", 13, {"ins1", "ins2", "ins3"}, 0, true));
    all.push_back(inner("end_wildpig_1291", 13, {"ins"}, 110, false));
    all.push_back(inner("puppet_end_target_1282", 13, {"ins"}, 120, false));
    return all;
}

}  // namespace

const std::vector<GuideClass>& guideClasses() {
    static const std::vector<GuideClass> all = {
        {"Guide0_107", 0, true, false, std::nullopt, 164, true},
        {"Guide1_165", 1, false, false, std::nullopt, 166, true},
        {"Guide2_2_234", 2, false, false, std::nullopt, 165, true},
        {"MVContent4_422", 4, false, false, std::nullopt, 159, false},
        {"MVContent5_508", 5, false, false, "content0.ins", 155, false},
        {"Guide7_692", 7, false, true, "content2", 240, true},
        {"MVContent10_1037", 10, false, false, std::nullopt, 166, false},
        {"MVContent11_1086", 11, false, false, std::nullopt, 155, true},
        {"MVContent13_1269", 13, false, true, std::nullopt, 164, true},
        {"MVContent13_1328", 13, false, false, std::nullopt, 155, false},
    };
    return all;
}

const std::vector<EndingClass>& endingClasses() {
    static const std::vector<EndingClass> all = makeEndings();
    return all;
}

std::vector<std::string> scriptedClassNames() {
    std::vector<std::string> names;
    for (const GuideClass& guide : guideClasses()) {
        names.push_back(guide.name);
    }
    names.push_back(WedgeMaskClass);
    names.push_back(WedgeCircleClass);
    for (const EndingClass& ending : endingClasses()) {
        names.push_back(ending.name);
    }
    return names;
}

const EndingClass* findEnding(const std::string& name) {
    for (const EndingClass& ending : endingClasses()) {
        if (ending.name == name) {
            return &ending;
        }
    }
    return nullptr;
}

const GuideClass* findGuide(const std::string& name) {
    for (const GuideClass& guide : guideClasses()) {
        if (guide.name == name) {
            return &guide;
        }
    }
    return nullptr;
}

}  // namespace art::model
