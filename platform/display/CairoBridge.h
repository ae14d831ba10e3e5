#pragma once

// The cairo side of display objects, shared by the .cpp files of platform/display and platform/render only;
// no public header includes it.

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace platform::display {

class BitmapData;
class Graphics;
class TextField;

namespace cairoBridge {

// Replays the drawing under the context's current transform. Hairlines and lines that do not scale are
// stroked in device pixels.
void replay(cairo_t* cr, const Graphics& graphics);
// The pixels of a buffer (premultiplied ARGB32); null once disposed.
cairo_surface_t* surface(const BitmapData& data);
// Draws the field's background, border and visible lines under the context's current transform.
void paint(cairo_t* cr, const TextField& field);
// The surface as PNG bytes; throws IOError with cairo's reason, naming `what`.
std::vector<std::uint8_t> encodePng(cairo_surface_t* surface, const std::string& what);

}  // namespace cairoBridge

}  // namespace platform::display
