#include "app/assets/ClipScripts.h"

#include "app/events/ContentCompleteEvent.h"
#include "platform/display/Graphics.h"
#include "platform/movie/ApplicationDomain.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

namespace app::assets {

using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using platform::display::MovieClip;

namespace {

using Names = std::vector<std::string>;

ClipScript guide(std::string name, bool holds, bool closed, Names on101, int last)
{
    ClipScript script;
    script.name = std::move(name);
    script.family = ScriptFamily::Guide;
    script.holdsOnFirst = holds;
    script.setsException = closed;
    script.startsOn101 = std::move(on101);
    script.lastFrame = last;
    return script;
}

ClipScript ending(std::string name, bool holds, Names second, int mid, int last)
{
    ClipScript script;
    script.name = std::move(name);
    script.family = ScriptFamily::Ending;
    script.holdsOnFirst = holds;
    script.startsOnSecond = std::move(second);
    script.midPoint = mid;
    script.lastFrame = last;
    return script;
}

ClipScript family(std::string name, ScriptFamily kind, Names second, int last)
{
    ClipScript script;
    script.name = std::move(name);
    script.family = kind;
    script.startsOnSecond = std::move(second);
    script.lastFrame = last;
    return script;
}

std::vector<ClipScript> makeScripts()
{
    const bool hold = true;
    const bool nh = false;
    std::vector<ClipScript> all = {
        guide("Guide0_107", hold, false, {}, 164),
        guide("Guide1_165", nh, false, {}, 166),
        guide("Guide2_2_234", nh, false, {}, 165),
        guide("MVContent4_422", nh, false, {}, 159),
        guide("MVContent5_508", nh, false, {"content0.ins"}, 155),
        guide("Guide7_692", nh, true, {"content2"}, 240),
        guide("MVContent10_1037", nh, false, {}, 166),
        guide("MVContent11_1086", nh, false, {}, 155),
        guide("MVContent13_1269", nh, true, {}, 164),
        guide("MVContent13_1328", nh, false, {}, 155),
        family("GuideMotionMask_748", ScriptFamily::WedgeMask, {}, 100),
        family("Circle_749", ScriptFamily::WedgeCircle, {}, 0),
        ending("ant_end_120", nh, {}, 81, 140),
        ending("bag_end_119", nh, {}, 70, 133),
        ending("cat_end_7", hold, {"cat"}, 117, 177),
        ending("dog_ending_122", nh, {}, 111, 170),
        ending("train_end_114", nh, {"people"}, 98, 160),
        ending("basketball_end_171", hold, {}, 140, 200),
        ending("butterfly_end_178", hold, {"butterfly", "butterfly.head"}, 131, 190),
        ending("camel_end_176", hold, {}, 134, 195),
        ending("racoon_end_173", hold, {"head", "fruit"}, 86, 145),
        ending("snow_end_172", hold, {}, 115, 175),
        ending("iron_end_242", hold, {}, 130, 190),
        ending("pig_end_246", hold, {}, 120, 180),
        ending("snail_end_244", hold, {}, 101, 160),
        ending("squirrel_end_251", hold, {"ins0"}, 120, 180),
        ending("RC_end_326", hold, {"ins"}, 109, 170),
        ending("lemon_end_328", hold, {}, 107, 165),
        ending("lilac_end_lilac_312", hold, {"ins"}, 143, 205),
        ending("recorder_end_322", hold, {"ins"}, 123, 184),
        ending("furseal_end_399", hold, {}, 110, 170),
        ending("garlic_end3_402", hold, {"ins"}, 135, 200),
        ending("mosquito_end_407", hold, {"ins", "ins2"}, 90, 150),
        ending("mugungwha_end_395", hold, {}, 90, 150),
        ending("witch_end_396", hold, {}, 108, 170),
        ending("airplane_end_498", hold, {"ins"}, 101, 165),
        ending("bus_end_488", hold, {}, 150, 210),
        ending("ship_end_493", hold, {}, 120, 180),
        ending("star_end_496", hold, {"ins", "ins2"}, 91, 150),
        ending("apple_end_621", hold, {"ins"}, 161, 220),
        ending("lion_end_616", hold, {"ins", "ins1"}, 120, 180),
        ending("santa_end_610", hold, {}, 110, 170),
        ending("ski_end_607", hold, {"ins"}, 108, 168),
        ending("BlankComplete_753", hold, {}, 4, 64),
        ending("ambulance_end_756", hold, {}, 108, 170),
        ending("baby_end_759", hold, {}, 92, 150),
        ending("duck_end_754", hold, {"duck"}, 122, 180),
        ending("fish_end_750", nh, {}, 120, 180),
        ending("MVContent8_820", hold, {}, 108, 165),
        ending("chopstick_end_815", hold, {"ins", "ins2"}, 100, 160),
        ending("cow_end_823", hold, {"ins", "ins2"}, 120, 180),
        ending("dragonfly_end_818", hold, {"ins"}, 155, 215),
        ending("worm_end_828", hold, {"ins"}, 100, 160),
        ending("cheese_end_907", hold, {"ins"}, 106, 165),
        ending("rabbit_end_1099", hold, {"ins", "ins2"}, 120, 180),
        ending("truck_end3_1103", hold, {"ins", "ins2"}, 130, 190),
        ending("letter_end_1181", hold, {"ins"}, 110, 170),
        ending("flowerpot_end_1285", hold, {"ins"}, 140, 200),
        ending("hippo_end_1293", hold, {"ins"}, 120, 180),
        ending("puppet_end_1281", hold, {"ins1", "ins2"}, 120, 180),
        ending("tiger_end_1288", hold, {"ins1", "ins2"}, 120, 180),
        ending("whitestock_end_1275", hold, {"ins"}, 120, 180),
        family("end_skiman_608", ScriptFamily::NoMidPointEnding, {"ins"}, 100),
        family("end_elephant_1006", ScriptFamily::NoMidPointEnding, {"ins"}, 120),
    };
    // The train starts its people at once instead of waiting on frame 1.
    for (ClipScript& script : all) {
        if (script.name == "train_end_114") {
            script.startsOnFirst = {"people"};
        }
    }
    for (const char* name : {"Guide2_1_272", "squirrel_end_273", "MVContent4_428", "MVContent4_429", "MVContent5_534",
                             "MVContent5_535", "MVContent11_1133", "MVContent11_1134", "MVContent11_1136",
                             "MVContent12_1218", "MVContent13_1326"}) {
        all.push_back(family(name, ScriptFamily::Pause, {}, 5));
    }
    for (ClipScript& script : all) {
        if (script.name == "MVContent11_1133") {
            script.heldOnFirst = {"content3"};
        }
    }
    // Inner animations; a last frame of 0 plays past the end and holds on frame 1 when it wraps.
    all.push_back(family("cat_end_cat_8", ScriptFamily::Inner, {"head"}, 125));
    all.push_back(family("squirrel_eat1_252", ScriptFamily::Inner, {"ins0"}, 120));
    all.push_back(family("chameleon3_1009", ScriptFamily::Inner, {"ins1"}, 0));
    all.push_back(family("end_tiger_1289", ScriptFamily::Inner, {"ins"}, 0));
    all.push_back(family("end_treesparow_1283", ScriptFamily::Inner, {"ins1", "ins2", "ins3"}, 0));
    all.push_back(family("end_wildpig_1291", ScriptFamily::Inner, {"ins"}, 110));
    all.push_back(family("puppet_end_target_1282", ScriptFamily::Inner, {"ins"}, 120));
    return all;
}

// A child by a dotted path of names; null when a name is missing.
std::shared_ptr<MovieClip> childClip(MovieClip& clip, const std::string& path)
{
    std::shared_ptr<DisplayObject> current;
    DisplayObjectContainer* container = &clip;
    std::stringstream names(path);
    std::string name;
    while (std::getline(names, name, '.')) {
        if (!container) {
            return nullptr;
        }
        current = container->getChildByName(name);
        container = dynamic_cast<DisplayObjectContainer*>(current.get());
    }
    return std::dynamic_pointer_cast<MovieClip>(current);
}

void startChildren(MovieClip& clip, const Names& paths, int frame)
{
    for (const std::string& path : paths) {
        if (auto child = childClip(clip, path)) {
            child->gotoAndPlay(frame);
        }
    }
}

void holdChildren(MovieClip& clip, const Names& paths)
{
    for (const std::string& path : paths) {
        if (auto child = childClip(clip, path)) {
            child->stop();
        }
    }
}

void drawWedge(MovieClip& mask, bool clearOnly)
{
    auto circle = std::dynamic_pointer_cast<CircleItem>(mask.getChildByName("circle"));
    if (!circle) {
        return;
    }
    if (clearOnly) {
        circle->graphics().clear();
    } else {
        circle->drawCircleItem();
    }
}

void attachFirstFrame(MovieClip& clip, const ClipScript& script)
{
    clip.addFrameScript(0, [script](MovieClip& self) {
        if (script.setsException) {
            self.property("exception", true);
        }
        if (script.holdsOnFirst) {
            self.stop();
        }
        holdChildren(self, script.heldOnFirst);
        startChildren(self, script.startsOnFirst, 2);
    });
}

void attachGuide(MovieClip& clip, const ClipScript& script)
{
    attachFirstFrame(clip, script);
    clip.addFrameScript(99, [](MovieClip& self) { self.stop(); });
    if (!script.startsOn101.empty()) {
        clip.addFrameScript(100, [paths = script.startsOn101](MovieClip& self) { startChildren(self, paths, 1); });
    }
    clip.addFrameScript(script.lastFrame - 1, [](MovieClip& self) {
        self.stop();
        self.raiseEvent(platform::events::Event::COMPLETE);
    });
}

void attachWedgeMask(MovieClip& clip)
{
    clip.addFrameScript(0, [](MovieClip& self) {
        self.stop();
        drawWedge(self, true);
    });
    for (int frame = 2; frame <= 99; ++frame) {
        clip.addFrameScript(frame - 1, [](MovieClip& self) { drawWedge(self, false); });
    }
    clip.addFrameScript(99, [](MovieClip& self) {
        self.stop();
        drawWedge(self, false);
    });
}

void attachEnding(MovieClip& clip, const ClipScript& script)
{
    ClipScript first = script;
    first.holdsOnFirst = script.family != ScriptFamily::Ending || script.holdsOnFirst;
    attachFirstFrame(clip, first);
    if (!script.startsOnSecond.empty()) {
        clip.addFrameScript(1, [paths = script.startsOnSecond](MovieClip& self) { startChildren(self, paths, 2); });
    }
    if (script.midPoint > 0) {
        clip.addFrameScript(script.midPoint - 1, [](MovieClip& self) {
            self.dispatchEvent(platform::core::make<events::ContentCompleteEvent>(events::ContentCompleteEvent::COMPLETE));
        });
    }
    if (script.lastFrame > 0) {
        const bool raises = script.family != ScriptFamily::Inner;
        clip.addFrameScript(script.lastFrame - 1, [raises](MovieClip& self) {
            self.stop();
            if (raises) {
                self.raiseEvent(platform::events::Event::COMPLETE);
            }
        });
    }
}

}  // namespace

const std::vector<ClipScript>& clipScripts()
{
    static const std::vector<ClipScript> all = makeScripts();
    return all;
}

void registerClipScripts(platform::movie::ApplicationDomain& domain)
{
    for (const ClipScript& script : clipScripts()) {
        switch (script.family) {
        case ScriptFamily::Guide:
            domain.registerBehaviour(script.name, [script](MovieClip& clip) { attachGuide(clip, script); });
            break;
        case ScriptFamily::WedgeMask:
            domain.registerBehaviour(script.name, [](MovieClip& clip) { attachWedgeMask(clip); });
            break;
        case ScriptFamily::WedgeCircle:
            domain.registerClass<CircleItem>(script.name);
            break;
        default:
            domain.registerBehaviour(script.name, [script](MovieClip& clip) { attachEnding(clip, script); });
            break;
        }
    }
}

double CircleItem::sweepFor(int frame)
{
    return std::min(360.0 / 99.0 * frame, 360.0);
}

void CircleItem::drawCircleItem()
{
    auto mask = std::dynamic_pointer_cast<MovieClip>(parent());
    if (!mask) {
        return;
    }
    auto& g = graphics();
    g.clear();
    const double sweep = sweepFor(mask->currentFrame());
    const double step = sweep / 8;
    const double toRadians = std::numbers::pi / 180;
    const double control = Radius / std::cos(step / 2 * toRadians);
    g.beginFill(0x000000, 1);
    g.lineStyle(1, 0x000000, 1);
    g.moveTo(Radius, Radius);
    g.lineTo(Radius, 0);
    for (int i = 1; i <= 8; ++i) {
        const double end = (-90 - i * step) * toRadians;
        const double mid = (-90 - (i - 0.5) * step) * toRadians;
        g.curveTo(Radius + control * std::cos(mid), Radius + control * std::sin(mid), Radius + Radius * std::cos(end),
                  Radius + Radius * std::sin(end));
    }
    g.lineTo(Radius, Radius);
    g.endFill();
}

}  // namespace app::assets
