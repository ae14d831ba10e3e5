/*
 * Turns corners, quadratic pieces or a circle into a dense polyline and resamples it at even
 * spacing. The private constructor makes the three factories the only source of new strokes. Open
 * strokes are sampled by walking m_dense, while closed ones are sampled directly from the centre
 * and radius.
 */
#include "art/model/Stroke.h"

#include <algorithm>
#include <numbers>

namespace art::model {

namespace {

constexpr int CurvePieces = 48;

// Appends the points after from but not from itself, so the caller must have added it already.
// This keeps joined pieces from repeating their shared point.
void appendQuad(Polyline& line, Point from, Point control, Point to) {
    for (int i = 1; i <= CurvePieces; ++i) {
        const double t = double(i) / CurvePieces;
        line.push_back(lerp(lerp(from, control, t), lerp(control, to, t), t));
    }
}

Point toward(Point from, Point to, double pixels) {
    const double d = distance(from, to);
    // Equal points have no direction, and the check avoids dividing by zero.
    return d == 0 ? from : lerp(from, to, pixels / d);
}

}  // namespace

// Needs at least one point, because front() and back() are read unchecked.
Stroke Stroke::corners(const std::vector<Point>& points, double cornerCut) {
    Stroke stroke;
    stroke.m_dense.push_back(points.front());
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const Point corner = points[i];
        // Taking at most half of each edge keeps the roundings at its two ends from overlapping:
        // with a cornerCut of 60, a 100 pixel edge is cut by 50.
        const double cut = std::min({cornerCut, distance(points[i - 1], corner) / 2, distance(corner, points[i + 1]) / 2});
        const Point in = toward(corner, points[i - 1], cut);
        stroke.m_dense.push_back(in);
        appendQuad(stroke.m_dense, in, corner, toward(corner, points[i + 1], cut));
    }
    stroke.m_dense.push_back(points.back());
    return stroke;
}

Stroke Stroke::curves(Point start, const std::vector<std::pair<Point, Point>>& pieces) {
    Stroke stroke;
    stroke.m_dense.push_back(start);
    Point from = start;
    for (const auto& [control, to] : pieces) {
        appendQuad(stroke.m_dense, from, control, to);
        from = to;
    }
    return stroke;
}

Stroke Stroke::circle(Point centre, double radius) {
    Stroke stroke;
    stroke.m_closed = true;
    stroke.m_centre = centre;
    stroke.m_radius = radius;
    constexpr int pieces = 360;
    for (int i = 0; i <= pieces; ++i) {
        // The angle falls while y grows downward, which gives the counter-clockwise turn: at i =
        // 90 it is -180 degrees, the leftmost point.
        const double angle = (-90.0 - 360.0 * i / pieces) * std::numbers::pi / 180;
        stroke.m_dense.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    return stroke;
}

Polyline Stroke::samples() const {
    Polyline result;
    result.reserve(SampleCount);
    if (m_closed) {
        for (int i = 0; i < SampleCount; ++i) {
            const double angle = (-90.0 - 360.0 * i / (SampleCount - 1)) * std::numbers::pi / 180;
            result.push_back({m_centre.x + m_radius * std::cos(angle), m_centre.y + m_radius * std::sin(angle)});
        }
        // Rounding may make the sine and cosine a full turn apart differ slightly; the copy makes
        // both ends exactly equal.
        result.back() = result.front();
        return result;
    }
    const double total = length();
    // wanted never decreases, so one forward walk serves all samples. The walk reads m_dense[1],
    // so the dense line needs two points; a stroke from curves therefore needs at least one piece.
    std::size_t segment = 1;
    double before = 0;  // length of the dense line up to m_dense[segment - 1]
    for (int i = 0; i < SampleCount; ++i) {
        const double wanted = total * i / (SampleCount - 1);
        while (segment + 1 < m_dense.size() && before + distance(m_dense[segment - 1], m_dense[segment]) < wanted) {
            before += distance(m_dense[segment - 1], m_dense[segment]);
            ++segment;
        }
        const double piece = distance(m_dense[segment - 1], m_dense[segment]);
        // Repeated points give a piece of length zero, which must not be divided by. The clamp
        // absorbs rounding at the ends of a piece.
        const double t = piece == 0 ? 0 : std::clamp((wanted - before) / piece, 0.0, 1.0);
        result.push_back(lerp(m_dense[segment - 1], m_dense[segment], t));
    }
    result.back() = m_dense.back();
    return result;
}

}  // namespace art::model
