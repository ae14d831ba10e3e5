#pragma once

// Private to art/symbols: the letter contents (MVContent0..13 with their guides, scenes and endings) and the
// tab icons (IconSet0..13).

#include "art/symbols/Draw.h"

namespace art::symbols {

constexpr double TouchHalfWidth = 35;
constexpr double MotionThickness = 46;  // the traced stroke's drawing

void addContents(Library& library);

std::string strokePathName(int content, int stroke);

}  // namespace art::symbols
