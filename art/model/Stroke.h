#pragma once

#include "art/model/Geometry.h"

#include <vector>

namespace art::model {

// One stroke of a letter in design coordinates, written once as lines and quadratic curves (or as a circle for a
// closed stroke). Everything the art derives from a stroke (the marker path, the touch corridor, the reveal mask,
// the drawing) comes from its samples.
class Stroke {
public:
    static constexpr int SampleCount = 100;

    // An open stroke through the corners, each inner corner rounded over cornerCut pixels of both its edges.
    static Stroke corners(const std::vector<Point>& points, double cornerCut);
    // An open stroke of quadratic pieces: start, then (control, end) pairs.
    static Stroke curves(Point start, const std::vector<std::pair<Point, Point>>& pieces);
    // A closed stroke: counter-clockwise on screen from 12 o'clock, back to its start.
    static Stroke circle(Point centre, double radius);

    bool isClosed() const { return m_closed; }
    Point centre() const { return m_centre; }
    double radius() const { return m_radius; }

    // The stroke as a fine polyline (curves flattened), start to end.
    const Polyline& dense() const { return m_dense; }
    double length() const { return model::length(m_dense); }

    // SampleCount points evenly spaced along the stroke: point 0 at its start, the last at its end. A closed
    // stroke's point i lies at -90 - 360 * i / 99 degrees, so its last point is its first.
    Polyline samples() const;

private:
    Stroke() = default;

    Polyline m_dense;
    bool m_closed = false;
    Point m_centre;
    double m_radius = 0;
};

}  // namespace art::model
