/*
 * Turns a centre line into the closed outlines of the band that lies within halfWidth of it. Field
 * samples the distance to the line on a square grid, segmentsOf finds how the boundary cuts each
 * cell, and corridor joins these cuts into rings through the keys of shared grid edges. Where the
 * line crosses or nears itself, the band merges into one shape, possibly with holes, instead of
 * overlapping.
 */
#include "art/model/Corridor.h"

#include <algorithm>
#include <array>
#include <map>

namespace art::model {

namespace {

constexpr double GridStep = 4;
constexpr double SimplifyTolerance = 0.6;

// The edges of one grid cell, as marching squares names them.
enum Edge { Top, Right, Bottom, Left };

// Segments (pairs of edges) for each case of inside corners: bit 0 top-left, 1 top-right, 2 bottom-right,
// 3 bottom-left. The two saddles (5, 10) are resolved by the cell's centre below.
const std::array<std::vector<std::pair<Edge, Edge>>, 16> Cases = {{
    {}, {{Left, Top}}, {{Top, Right}}, {{Left, Right}},
    {{Right, Bottom}}, {}, {{Top, Bottom}}, {{Left, Bottom}},
    {{Bottom, Left}}, {{Top, Bottom}}, {}, {{Right, Bottom}},
    {{Left, Right}}, {{Top, Right}}, {{Left, Top}}, {},
}};

// Values are positive inside the band, zero on its boundary and negative outside.
class Field {
public:
    Field(const Polyline& line, double halfWidth) {
        // The line needs at least one point: with none, these bounds stay infinite and give no
        // usable grid size.
        double minX = HUGE_VAL, minY = HUGE_VAL, maxX = -HUGE_VAL, maxY = -HUGE_VAL;
        for (Point p : line) {
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
        // The margin keeps the outermost nodes outside the band, so each outline closes within the
        // grid. For x from 0 to 100 and halfWidth 20 it is 28: the grid starts at -28, has 156 / 4
        // + 2 = 41 columns and ends at 132, past the 128 needed.
        const double margin = halfWidth + 2 * GridStep;
        m_origin = {minX - margin, minY - margin};
        m_columns = int((maxX - minX + 2 * margin) / GridStep) + 2;
        m_rows = int((maxY - minY + 2 * margin) / GridStep) + 2;
        m_values.resize(std::size_t(m_columns) * m_rows);
        for (int j = 0; j < m_rows; ++j) {
            for (int i = 0; i < m_columns; ++i) {
                m_values[std::size_t(j) * m_columns + i] = halfWidth - distanceToPolyline(node(i, j), line);
            }
        }
        // Only the address is kept, for centreInside, so the line must outlive the field.
        m_line = &line;
        m_halfWidth = halfWidth;
    }

    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    Point node(int i, int j) const { return {m_origin.x + i * GridStep, m_origin.y + j * GridStep}; }
    double value(int i, int j) const { return m_values[std::size_t(j) * m_columns + i]; }
    bool inside(int i, int j) const { return value(i, j) > 0; }
    bool centreInside(int i, int j) const {
        return m_halfWidth - distanceToPolyline(node(i, j) + Point{GridStep / 2, GridStep / 2}, *m_line) > 0;
    }

    // A key for the grid edge on the given side of cell (i, j), shared by the two cells that meet there.
    long edgeKey(int i, int j, Edge edge) const {
        switch (edge) {
        // Horizontal edges get even keys and vertical ones odd. With 41 columns, Bottom of cell
        // (2, 1) is (82 + 2) * 2 = 168, the same as Top of cell (2, 2).
        case Top: return (long(j) * m_columns + i) * 2;
        case Bottom: return (long(j + 1) * m_columns + i) * 2;
        case Left: return (long(j) * m_columns + i) * 2 + 1;
        case Right: return (long(j) * m_columns + i + 1) * 2 + 1;
        }
        return 0;
    }

    // Where the boundary crosses that edge, interpolated between its two nodes.
    Point crossing(int i, int j, Edge edge) const {
        int ai = i, aj = j, bi = i + 1, bj = j;
        if (edge == Bottom) {
            aj = bj = j + 1;
        } else if (edge == Left) {
            bi = i;
            bj = j + 1;
        } else if (edge == Right) {
            ai = bi = i + 1;
            bj = j + 1;
        }
        // One node is inside (above 0) and the other is not, so a - b cannot be 0. Values 3 and -1
        // give 3 / 4, a point 3 units along the step of 4.
        const double a = value(ai, aj);
        const double b = value(bi, bj);
        return lerp(node(ai, aj), node(bi, bj), a / (a - b));
    }

private:
    Point m_origin;
    int m_columns = 0;
    int m_rows = 0;
    std::vector<double> m_values;
    const Polyline* m_line = nullptr;
    double m_halfWidth = 0;
};

std::vector<std::pair<Edge, Edge>> segmentsOf(const Field& field, int i, int j) {
    const int index = (field.inside(i, j) ? 1 : 0) | (field.inside(i + 1, j) ? 2 : 0) |
                      (field.inside(i + 1, j + 1) ? 4 : 0) | (field.inside(i, j + 1) ? 8 : 0);
    // Two opposite corners are inside. If the centre is too, they are joined and the segments cut
    // off the two outside corners; otherwise each inside corner is cut off alone.
    if (index == 5) {
        return field.centreInside(i, j) ? std::vector<std::pair<Edge, Edge>>{{Top, Right}, {Left, Bottom}}
                                        : std::vector<std::pair<Edge, Edge>>{{Left, Top}, {Right, Bottom}};
    }
    if (index == 10) {
        return field.centreInside(i, j) ? std::vector<std::pair<Edge, Edge>>{{Left, Top}, {Right, Bottom}}
                                        : std::vector<std::pair<Edge, Edge>>{{Top, Right}, {Left, Bottom}};
    }
    return Cases[std::size_t(index)];
}

}  // namespace

std::vector<Polyline> corridor(const Polyline& line, double halfWidth) {
    const Field field(line, halfWidth);
    // Ordered maps make the rings and their starting points come out in the same order on every
    // run.
    std::map<long, Point> points;
    std::map<long, std::vector<long>> links;  // each crossed edge meets exactly two others
    for (int j = 0; j + 1 < field.rows(); ++j) {
        for (int i = 0; i + 1 < field.columns(); ++i) {
            for (const auto& [from, to] : segmentsOf(field, i, j)) {
                const long a = field.edgeKey(i, j, from);
                const long b = field.edgeKey(i, j, to);
                points[a] = field.crossing(i, j, from);
                points[b] = field.crossing(i, j, to);
                links[a].push_back(b);
                links[b].push_back(a);
            }
        }
    }
    std::vector<Polyline> rings;
    std::map<long, bool> visited;
    for (const auto& [start, unused] : links) {
        if (visited[start]) {
            continue;
        }
        Polyline ring;
        // Keys are never negative, so -1 matches no neighbour and the first step takes next[0].
        // Later steps take the neighbour they did not come from, until the walk is back at its
        // start, which is not added again.
        long previous = -1;
        long current = start;
        while (!visited[current]) {
            visited[current] = true;
            ring.push_back(points[current]);
            const std::vector<long>& next = links[current];
            const long forward = next[0] != previous ? next[0] : next[1];
            previous = current;
            current = forward;
        }
        rings.push_back(simplifyRing(ring, SimplifyTolerance));
    }
    // A ring inside an odd number of others is a hole: holes turn one way, outer rings the other.
    for (Polyline& ring : rings) {
        // An outer ring counts 0, a hole in it 1, and an island within that hole 2, which makes it
        // an outer ring again. Testing one point per ring relies on rings not crossing.
        int around = 0;
        for (const Polyline& other : rings) {
            if (&other != &ring && contains({other}, ring.front())) {
                ++around;
            }
        }
        const bool hole = around % 2 == 1;
        // Leaves outer rings with a positive signed area and holes with a negative one.
        if ((signedArea(ring) > 0) == hole) {
            std::reverse(ring.begin(), ring.end());
        }
    }
    return rings;
}

}  // namespace art::model
