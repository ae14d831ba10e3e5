#pragma once

#include "app/assets/ClipTable.h"
#include "platform/display/MovieClip.h"

#include <string>
#include <vector>

namespace platform::movie {
class ApplicationDomain;
}

namespace app::assets {

// Registers the scripts of every class of clipScripts() in `domain` (behaviours, and the circle's class). Call
// once at start-up, before any clip of the art is built.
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
