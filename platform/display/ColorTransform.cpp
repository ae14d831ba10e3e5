/*
 * Colour arithmetic on packed ARGB values: each channel is computed in doubles as value *
 * multiplier + offset, and only becomes an integer again when it is packed. Whatever is packed
 * goes through one rounding helper, so the stored fields may lie outside 0..255.
 */
#include "platform/display/ColorTransform.h"

#include "platform/core/Value.h"

#include <algorithm>
#include <cmath>

namespace platform::display {

namespace {

// Rounds down and limits to 0..255: 254.9 gives 254 and 300 gives 255. The negated test also sends
// NaN to 0, before the cast.
std::uint32_t channel(double value)
{
    if (!(value > 0)) {
        return 0;
    }
    return static_cast<std::uint32_t>(std::min(255.0, std::floor(value)));
}

}  // namespace

std::uint32_t ColorTransform::color() const
{
    return (channel(redOffset) << 16) | (channel(greenOffset) << 8) | channel(blueOffset);
}

void ColorTransform::color(std::uint32_t value)
{
    redMultiplier = greenMultiplier = blueMultiplier = 0;
    redOffset = (value >> 16) & 0xFF;
    greenOffset = (value >> 8) & 0xFF;
    blueOffset = value & 0xFF;
}

void ColorTransform::concat(const ColorTransform& second)
{
    // The offsets come first so that concat with itself still reads the old multipliers.
    // Multiplier 0.5 with offset 10, followed by multiplier 2 with offset 5, gives offset 10 * 2 +
    // 5 = 25 and multiplier 1.
    redOffset = redOffset * second.redMultiplier + second.redOffset;
    greenOffset = greenOffset * second.greenMultiplier + second.greenOffset;
    blueOffset = blueOffset * second.blueMultiplier + second.blueOffset;
    alphaOffset = alphaOffset * second.alphaMultiplier + second.alphaOffset;
    redMultiplier *= second.redMultiplier;
    greenMultiplier *= second.greenMultiplier;
    blueMultiplier *= second.blueMultiplier;
    alphaMultiplier *= second.alphaMultiplier;
}

std::uint32_t ColorTransform::apply(std::uint32_t argb) const
{
    double a = (argb >> 24) & 0xFF;
    double r = (argb >> 16) & 0xFF;
    double g = (argb >> 8) & 0xFF;
    double b = argb & 0xFF;
    return (channel(a * alphaMultiplier + alphaOffset) << 24) | (channel(r * redMultiplier + redOffset) << 16) |
           (channel(g * greenMultiplier + greenOffset) << 8) | channel(b * blueMultiplier + blueOffset);
}

std::string ColorTransform::toString() const
{
    using core::numberToText;
    return "(redMultiplier=" + numberToText(redMultiplier) + ", greenMultiplier=" + numberToText(greenMultiplier) +
           ", blueMultiplier=" + numberToText(blueMultiplier) + ", alphaMultiplier=" + numberToText(alphaMultiplier) +
           ", redOffset=" + numberToText(redOffset) + ", greenOffset=" + numberToText(greenOffset) +
           ", blueOffset=" + numberToText(blueOffset) + ", alphaOffset=" + numberToText(alphaOffset) + ")";
}

}  // namespace platform::display
