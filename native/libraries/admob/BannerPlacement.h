#pragma once

#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"

#include <string>

namespace native::libraries::admob {

// The placement arithmetic that the banner variants share; each variant brings its own screen.
struct BannerPlacement final {
    // Where alignment words put a banner of `size` on `screen`; a word that is not of its axis gives 0.
    static platform::display::Point layout(const platform::display::Rectangle& screen,
                                           const platform::display::Rectangle& size, const std::string& horizontal,
                                           const std::string& vertical);
    // A position as whole pixels, the fraction dropped; a negative coordinate (a banner larger than its screen)
    // becomes 0, since positions are unsigned.
    static platform::display::Point wholePixels(const platform::display::Point& value);
    // The banner's rectangle in design units, from its position and size on `screen`.
    static platform::display::Rectangle designBounds(const platform::display::Rectangle& screen,
                                                     const platform::display::Rectangle& size,
                                                     const platform::display::Point& position);
};

}  // namespace native::libraries::admob
