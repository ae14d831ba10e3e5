/*
 * Gives the clips of the art their behaviour. registerClipScripts goes through a table of scripts
 * and, by family, registers for each name either a function that attaches frame scripts to a clip
 * or the CircleItem class. The scripts hold clips, start their children, raise completion events
 * and, in the wedge masks, redraw a circular wedge whose angle follows the mask's current frame.
 * Frame numbers in the table count from 1, those given to addFrameScript from 0.
 */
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
        // Null for a missing name or one that cannot hold children; if the path goes on, the next
        // turn returns null.
        container = dynamic_cast<DisplayObjectContainer*>(current.get());
    }
    return std::dynamic_pointer_cast<MovieClip>(current);
}

void startChildren(MovieClip& clip, const Names& paths, int frame)
{
    for (const std::string& path : paths) {
        // A path that leads to no clip is skipped silently, so one missing child does not stop the
        // rest.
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
    // The script is copied in, since the lambda outlives this call. A path listed as both held and
    // started ends up playing, as starting comes last.
    clip.addFrameScript(0, [script](MovieClip& self) {
        if (script.setsException) {
            self.property("exception", true);
        }
        if (script.holdsOnFirst) {
            self.stop();
        }
        holdChildren(self, script.heldOnFirst);
        // Frame 2 steps past the child's own first frame, where a script may hold it.
        startChildren(self, script.startsOnFirst, 2);
    });
}

void attachGuide(MovieClip& clip, const ClipScript& script)
{
    attachFirstFrame(clip, script);
    // The guide stops on frame 100 until something outside this script moves it on; only the last
    // frame reports completion.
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
    // Frames 2 to 99 take indexes 1 to 98; frame 100, index 99, also stops.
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
    // An Ending keeps the table's choice; the other families that come here hold on frame 1
    // whatever the table says.
    first.holdsOnFirst = script.family != ScriptFamily::Ending || script.holdsOnFirst;
    attachFirstFrame(clip, first);
    if (!script.startsOnSecond.empty()) {
        clip.addFrameScript(1, [paths = script.startsOnSecond](MovieClip& self) { startChildren(self, paths, 2); });
    }
    // 0 means no midpoint; a midpoint of 40 goes to index 39.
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
            // A class, not a behaviour: drawWedge casts the child to CircleItem and draws nothing
            // if the cast fails.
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
    // Frame 50 gives about 181.8 degrees, frame 99 the full 360; frame 100 would give 363.6 and is
    // capped.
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
    // Eight quadratic curves form the arc, each with its control point where the tangents at its
    // ends meet. At 360 degrees a step is 45, so that point lies Radius / cos(22.5) = 1.082 Radius
    // from the centre; a single curve for a half circle would divide by cos(90), which is 0.
    const double control = Radius / std::cos(step / 2 * toRadians);
    g.beginFill(0x000000, 1);
    g.lineStyle(1, 0x000000, 1);
    g.moveTo(Radius, Radius);
    g.lineTo(Radius, 0);
    for (int i = 1; i <= 8; ++i) {
        // With y pointing down, -90 degrees is the top, and falling angles run anticlockwise; at
        // the full sweep the last end is -450, the top again.
        const double end = (-90 - i * step) * toRadians;
        const double mid = (-90 - (i - 0.5) * step) * toRadians;
        g.curveTo(Radius + control * std::cos(mid), Radius + control * std::sin(mid), Radius + Radius * std::cos(end),
                  Radius + Radius * std::sin(end));
    }
    g.lineTo(Radius, Radius);
    g.endFill();
}

}  // namespace app::assets
