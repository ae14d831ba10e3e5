#pragma once

#include "runtime/utils/SizeOf.h"

#include "platform/core/Error.h"
#include "platform/display/Point.h"
#include "platform/loop/MainLoop.h"

#include <cstdint>
#include <string>
#include <vector>

namespace runtime::utils {

// Geometry and random choices without state. Every random number comes from the main loop's one source: a
// uniform u with 0 <= u < 1, drawn anew on each call. "Nearest integer" rounds halves upward.
struct MathSupporter final {
    // x rounded away from zero.
    static double absCeil(double x);

    // A weighted choice: item i when u falls in [sum of chances before i, that sum + chances[i]); the element
    // just after the last chance takes the rest. Throws RangeError when items has no element for the draw.
    template <class T>
    static T getChanceOfItem(const std::vector<double>& chances, const std::vector<T>& items)
    {
        return items.at(checkedChanceIndex(chances, items.size()));
    }

    static double getDestance(const platform::display::Point& p, const platform::display::Point& q);
    static double getRadientValue(double degrees);
    static double getDegreeValue(double radians);

    // (nearest integer of (n + 1) u) - 1, kept within 0 .. n - 1: the two end indices come up 1.5 times as
    // often as each inner one.
    static int getRandomIndex(int n);
    // getRandomIndex(n) drawn again until it differs from except. Throws ArgumentError when no index can differ.
    static int getRandomIndexExceptNum(int n, int except);
    // +1 or -1, each with chance one half.
    static int getRandomIntSign();
    // range / 2 - range u: between -range / 2 and range / 2.
    static double getRandomRange(double range);

    // The scale at which inner fits inside outer: by the heights when outer is relatively wider, else by widths.
    template <class Outer, class Inner>
    static double getScale(const Outer& outer, const Inner& inner)
    {
        if (getSizeRate(widthOf(outer), heightOf(outer)) > getSizeRate(widthOf(inner), heightOf(inner))) {
            return heightOf(outer) / heightOf(inner);
        }
        return widthOf(outer) / widthOf(inner);
    }

    // x to `digits` decimals (0 counts as 1, more than 308 as 308, the last power of ten a double holds); x
    // itself when it has no digit below that place (x times the power at or above 2^52).
    static double getRoundPoint(double x, std::uint32_t digits = 1);
    // width / height to two decimals.
    static double getSizeRate(double width, double height);

private:
    static std::size_t checkedChanceIndex(const std::vector<double>& chances, std::size_t itemCount);
};

}  // namespace runtime::utils
