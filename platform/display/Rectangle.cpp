/*
 * Finds the bounds of a set of points and formats a rectangle as text.
 */
#include "platform/display/Rectangle.h"

#include "platform/core/Value.h"

#include <algorithm>

namespace platform::display {

Rectangle Rectangle::around(const Point* points, std::size_t count)
{
    // Starting from the first point rather than 0 keeps the origin out of the bounds; count must
    // therefore be at least 1.
    double l = points[0].x;
    double t = points[0].y;
    double r = l;
    double b = t;
    for (std::size_t i = 0; i < count; ++i) {
        l = std::min(l, points[i].x);
        t = std::min(t, points[i].y);
        r = std::max(r, points[i].x);
        b = std::max(b, points[i].y);
    }
    return {l, t, r - l, b - t};
}

std::string Rectangle::toString() const
{
    return "(x=" + core::numberToText(x) + ", y=" + core::numberToText(y) + ", w=" + core::numberToText(width) +
           ", h=" + core::numberToText(height) + ")";
}

}  // namespace platform::display
