/*
 * Maps a linear progress to an eased one by choosing a tweeny curve, and gives each curve a
 * printable name. The functions keep no state, so a result depends on the arguments alone.
 * Progress is clamped to 0 and 1 before a curve is chosen, so the curves run only strictly between
 * the ends.
 */
#include "platform/tween/Ease.h"

// tweeny's header uses the fixed-width integer types without including <cstdint>.
// clang-format off
#include <cstdint>
#include <tweeny.h>
// clang-format on

namespace platform::tween {

namespace {

// Running from 0.0 to 1.0 makes the result the eased fraction itself, which the caller scales to
// its own range. The position is narrowed to float on the way in.
template <class Curve> double run(const Curve& curve, double progress)
{
    return curve.run(static_cast<float>(progress), 0.0, 1.0);
}

}  // namespace

double ease(Ease curve, double progress)
{
    // The ends are exact whatever the curve's float arithmetic gives there.
    if (progress <= 0) {
        return 0;
    }
    if (progress >= 1) {
        // PropertyTween::writeAt writes a channel's end value directly once the result reaches 1,
        // so an exact 1 here lands the target on that value.
        return 1;
    }
    using E = tweeny::easing;
    switch (curve) {
    case Ease::Linear:
        return progress;
    case Ease::SineIn:
        return run(E::sinusoidalIn, progress);
    case Ease::SineOut:
        return run(E::sinusoidalOut, progress);
    case Ease::SineInOut:
        return run(E::sinusoidalInOut, progress);
    case Ease::QuadIn:
        // At progress 0.5 this gives 0.25, and QuadOut gives 0.75.
        return run(E::quadraticIn, progress);
    case Ease::QuadOut:
        return run(E::quadraticOut, progress);
    case Ease::QuadInOut:
        return run(E::quadraticInOut, progress);
    case Ease::CubicIn:
        return run(E::cubicIn, progress);
    case Ease::CubicOut:
        return run(E::cubicOut, progress);
    case Ease::CubicInOut:
        return run(E::cubicInOut, progress);
    case Ease::QuartIn:
        return run(E::quarticIn, progress);
    case Ease::QuartOut:
        return run(E::quarticOut, progress);
    case Ease::QuartInOut:
        return run(E::quarticInOut, progress);
    case Ease::QuintIn:
        return run(E::quinticIn, progress);
    case Ease::QuintOut:
        return run(E::quinticOut, progress);
    case Ease::QuintInOut:
        return run(E::quinticInOut, progress);
    case Ease::CircIn:
        return run(E::circularIn, progress);
    case Ease::CircOut:
        return run(E::circularOut, progress);
    case Ease::CircInOut:
        return run(E::circularInOut, progress);
    }
    // Reached only by a value that is not a declared enumerator, which then moves linearly.
    return progress;
}

std::string toString(Ease curve)
{
    // Indexed by the enumerator's value, so the names must keep the order of Ease: QuadIn is 4 and
    // finds the fifth name. A new curve needs its name at the same position, and a case in ease().
    static const char* const names[] = {"Linear",     "SineIn",    "SineOut",    "SineInOut", "QuadIn",
                                        "QuadOut",    "QuadInOut", "CubicIn",    "CubicOut",  "CubicInOut",
                                        "QuartIn",    "QuartOut",  "QuartInOut", "QuintIn",   "QuintOut",
                                        "QuintInOut", "CircIn",    "CircOut",    "CircInOut"};
    return names[static_cast<int>(curve)];
}

}  // namespace platform::tween
