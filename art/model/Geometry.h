#pragma once

#include <cmath>
#include <vector>

namespace art::model {

// A point in design pixels (x to the right, y downward).
struct Point {
    double x = 0;
    double y = 0;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
    friend bool operator==(Point, Point) = default;
};

using Polyline = std::vector<Point>;

inline double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }
inline Point lerp(Point a, Point b, double t) { return a + (b - a) * t; }

double length(const Polyline& line);

// Shortest distance from p to any segment of the line (to the point itself for a one-point line).
double distanceToPolyline(Point p, const Polyline& line);

// Even-odd containment over every ring of a region (outer rings and holes alike).
bool contains(const std::vector<Polyline>& rings, Point p);

// Signed area, positive for rings that turn clockwise on screen (y downward).
double signedArea(const Polyline& ring);

// Douglas-Peucker simplification of a closed ring, keeping points farther than tolerance from the chord.
Polyline simplifyRing(const Polyline& ring, double tolerance);

}  // namespace art::model
