#pragma once

#include "platform/display/MovieClip.h"

#include <string>
#include <vector>

namespace platform::movie {
class ApplicationDomain;
}

namespace app::assets {

// What the word-scene art's scripted clip classes do on their frames. The art is declarative; these C++ frame
// scripts are attached by linkage name to every clip built for one of the 82 classes.
enum class ScriptFamily { Guide, WedgeMask, WedgeCircle, Ending, NoMidPointEnding, Pause, Inner };

struct ClipScript {
    std::string name;
    ScriptFamily family = ScriptFamily::Ending;
    bool holdsOnFirst = true;
    bool setsException = false;              // guides of closed strokes, on frame 1
    std::vector<std::string> startsOnFirst;  // children started from frame 2 on frame 1
    std::vector<std::string> startsOn101;    // guides: children started from frame 1 on frame 101
    std::vector<std::string> startsOnSecond; // children started from frame 2 on frame 2, in order
    std::vector<std::string> heldOnFirst;    // children held on frame 1
    int midPoint = 0;                        // the frame raising "ContentCompleteEvent.COMPLETE"; 0 for none
    int lastFrame = 0;                       // holds there; guides and endings also raise "complete" there
};

// The 82 scripted classes: 10 guides, the wedge mask and its circle, 50 endings with the mid-point event, 2
// without, 11 pause clips and 7 inner animations. Child names may be dotted ("butterfly.head").
const std::vector<ClipScript>& clipScripts();

// Registers the scripts of every class in `domain` (behaviours, and the circle's class). Call once at start-up,
// before any clip of the art is built.
void registerClipScripts(platform::movie::ApplicationDomain& domain);

// The wedge mask's circle (`Circle_749`): draws the sector of the frame its parent mask shows.
class CircleItem final : public platform::display::MovieClip {
public:
    static constexpr double Radius = 165;

    explicit CircleItem(const Init& init) : MovieClip(init) {}

    // Erases the drawing, then draws the sector from 12 o'clock counter-clockwise over 360 / 99 degrees per
    // frame of the parent (at most 360) as two lines and eight quadratic segments. Nothing without a parent clip.
    void drawCircleItem();
    // The sweep in degrees for a frame of the mask.
    static double sweepFor(int frame);
};

}  // namespace app::assets
