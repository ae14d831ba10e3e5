#pragma once

// Private to art/symbols: the screen furniture around the contents: the tab button, the home button and the two
// bottom bars.

#include "art/symbols/Draw.h"

namespace art::symbols {

constexpr double TabWidth = 140;
constexpr double TabHeight = 110;
constexpr double BottomBarHeight = 96;

void addChrome(Library& library);

// The two looks of a push button: frame 1 normal, frame 2 pressed; it holds on frame 1 until pressed.
Json buttonClip(const Json& normal, const Json& pressed);

}  // namespace art::symbols
