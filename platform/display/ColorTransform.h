#pragma once

#include <cstdint>
#include <string>

namespace platform::display {

// Per-channel multipliers and offsets applied to colours (offsets in 0..255 units); a plain value.
struct ColorTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double alphaMultiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;
    double alphaOffset = 0;

    constexpr ColorTransform() = default;
    constexpr ColorTransform(double rm, double gm, double bm, double am, double ro = 0, double go = 0,
                             double bo = 0, double ao = 0)
        : redMultiplier(rm), greenMultiplier(gm), blueMultiplier(bm), alphaMultiplier(am), redOffset(ro),
          greenOffset(go), blueOffset(bo), alphaOffset(ao)
    {
    }

    // The RGB offsets as one colour; setting it also zeroes the RGB multipliers, so everything takes that colour.
    std::uint32_t color() const;
    void color(std::uint32_t value);
    // `second` applied after this one, stored in this transform.
    void concat(const ColorTransform& second);
    constexpr bool isIdentity() const { return *this == ColorTransform(); }
    // Applies to one unpremultiplied ARGB pixel.
    std::uint32_t apply(std::uint32_t argb) const;
    std::string toString() const;

    bool operator==(const ColorTransform&) const = default;
};

}  // namespace platform::display
