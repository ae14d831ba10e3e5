/*
 * Measures polylines and closed rings and thins rings to fewer points. Distances to a line come
 * down to distanceToSegment, which simplifyRange also uses to judge how far a point strays from a
 * chord. Rings are stored without a repeated first point: contains and signedArea pair the first
 * point with the last one to get the closing edge, and simplifyRing adds a temporary copy of the
 * first point and drops it again.
 */
#include "art/model/Geometry.h"

#include <algorithm>

namespace art::model {

double length(const Polyline& line) {
    double total = 0;
    for (std::size_t i = 1; i < line.size(); ++i) {
        total += distance(line[i - 1], line[i]);
    }
    return total;
}

namespace {

// Projects p on the line through a and b and clamps the result to the segment. With a (0,0), b
// (4,0) and p (5,3), t is 20/16, clamped to 1, so the distance is measured to b: about 3.16.
double distanceToSegment(Point p, Point a, Point b) {
    const Point ab = b - a;
    const double lengthSquared = ab.x * ab.x + ab.y * ab.y;
    // Two equal ends would make the division below 0/0.
    if (lengthSquared == 0) {
        return distance(p, a);
    }
    const double t = std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / lengthSquared, 0.0, 1.0);
    return distance(p, a + ab * t);
}

// Marks points strictly between first and last; the caller must already have marked both ends. A
// range with no inner points leaves farthest at 0 and ends the recursion.
void simplifyRange(const Polyline& ring, std::size_t first, std::size_t last, double tolerance,
                   std::vector<bool>& keep) {
    double farthest = 0;
    std::size_t index = first;
    for (std::size_t i = first + 1; i < last; ++i) {
        const double d = distanceToSegment(ring[i], ring[first], ring[last]);
        if (d > farthest) {
            farthest = d;
            index = i;
        }
    }
    if (farthest > tolerance) {
        keep[index] = true;
        simplifyRange(ring, first, index, tolerance, keep);
        simplifyRange(ring, index, last, tolerance, keep);
    }
}

}  // namespace

double distanceToPolyline(Point p, const Polyline& line) {
    if (line.size() == 1) {
        return distance(p, line.front());
    }
    // A line without points falls through the loop and returns this value.
    double best = HUGE_VAL;
    for (std::size_t i = 1; i < line.size(); ++i) {
        best = std::min(best, distanceToSegment(p, line[i - 1], line[i]));
    }
    return best;
}

bool contains(const std::vector<Polyline>& rings, Point p) {
    bool inside = false;
    for (const Polyline& ring : rings) {
        for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
            const Point a = ring[i];
            const Point b = ring[j];
            // An end at exactly p.y counts as not below it, so a ray through a shared corner is
            // not counted twice. Horizontal edges fail the first test, which also keeps the
            // divisor from being zero.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
                inside = !inside;
            }
        }
    }
    return inside;
}

double signedArea(const Polyline& ring) {
    double twice = 0;
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        twice += ring[j].x * ring[i].y - ring[i].x * ring[j].y;
    }
    return twice / 2;
}

Polyline simplifyRing(const Polyline& ring, double tolerance) {
    if (ring.size() < 4) {
        return ring;
    }
    // Split the ring at its first point and the point farthest from it, so each half is an open chain.
    std::size_t opposite = 0;
    // Starting below zero makes opposite at least 1 even when all points coincide.
    double farthest = -1;
    for (std::size_t i = 1; i < ring.size(); ++i) {
        const double d = distance(ring[0], ring[i]);
        if (d > farthest) {
            farthest = d;
            opposite = i;
        }
    }
    Polyline closed = ring;
    closed.push_back(ring.front());
    std::vector<bool> keep(closed.size(), false);
    // The last entry is the copy of point 0, needed as the end of the second chain; the loop that
    // collects the result stops before it.
    keep[0] = keep[opposite] = keep[closed.size() - 1] = true;
    simplifyRange(closed, 0, opposite, tolerance, keep);
    simplifyRange(closed, opposite, closed.size() - 1, tolerance, keep);
    Polyline result;
    for (std::size_t i = 0; i + 1 < closed.size(); ++i) {
        if (keep[i]) {
            result.push_back(closed[i]);
        }
    }
    return result;
}

}  // namespace art::model
