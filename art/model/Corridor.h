#pragma once

#include "art/model/Geometry.h"

#include <vector>

namespace art::model {

// The touch corridor of a stroke: every point within halfWidth of the line, as closed rings (outer rings turn
// clockwise on screen, holes counter-clockwise, so even-odd and non-zero filling agree). Traced from a distance
// field with marching squares, so corners, crossings and the hole of a circle need no special cases.
std::vector<Polyline> corridor(const Polyline& line, double halfWidth);

}  // namespace art::model
