/*
 * Rescales a point to a given length and formats it as text.
 */
#include "platform/display/Point.h"

#include "platform/core/Value.h"

namespace platform::display {

void Point::normalize(double thickness)
{
    double current = length();
    // Without this test a zero point would divide by zero.
    if (current > 0) {
        x = x / current * thickness;
        y = y / current * thickness;
    }
}

std::string Point::toString() const
{
    return "(x=" + core::numberToText(x) + ", y=" + core::numberToText(y) + ")";
}

}  // namespace platform::display
