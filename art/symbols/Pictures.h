#pragma once

// Private to art/symbols: the word pictures, each drawn once centred at (0, 0) within a radius of about 100.

#include "art/symbols/Draw.h"

#include <string>

namespace art::symbols {

// Adds the shape "pic_<name>" for every word of the contents.
void addPictures(Library& library);
std::string pictureSymbol(const std::string& name);

// Shared bits of drawing that other symbols use as well.
std::vector<Point> arc(double cx, double cy, double radius, double fromDegrees, double toDegrees, int pieces = 16);
std::vector<Point> starPoints(double cx, double cy, double outer, double inner, int points = 5);
void drawEyes(Gfx& g, double x1, double y1, double x2, double y2, double radius);
void drawSmile(Gfx& g, double cx, double cy, double width, double thickness = 5);

}  // namespace art::symbols
