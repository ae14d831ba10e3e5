#pragma once

#include <string>

namespace platform::tween {

// The easing curves of the engine. The curves themselves come from tweeny; the engine only drives time.
enum class Ease {
    Linear,
    SineIn,
    SineOut,
    SineInOut,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    QuartIn,
    QuartOut,
    QuartInOut,
    QuintIn,
    QuintOut,
    QuintInOut,
    CircIn,
    CircOut,
    CircInOut,
};

// The eased progress for a progress in [0, 1]: 0 at 0 and 1 at 1 for every curve.
double ease(Ease curve, double progress);

std::string toString(Ease curve);

}  // namespace platform::tween
