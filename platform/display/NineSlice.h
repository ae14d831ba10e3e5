#pragma once

#include "platform/display/Matrix.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"

#include <array>
#include <optional>

namespace platform::display {

// The nine-slice mapping of a container's content, in the container's own space. Each axis is cut by the grid
// into three segments of the content's bounds; the outer two keep their size as shown in the parent's space
// (their length is divided by the container's own scale on that axis) and the middle one takes the rest. When
// the shown length is shorter than the two borders, the borders shrink in proportion and the middle vanishes.
// An axis whose grid leaves no border or no middle inside the content is scaled plainly.
class NineSlice final {
public:
    using Edges = std::array<double, 4>;  // content start, grid start, grid end, content end

    // None when nothing is sliced: no content, a scale of 0 or not finite, or both axes plain.
    static std::optional<NineSlice> of(const Rectangle& content, const Rectangle& grid, double scaleX, double scaleY);

    // Content space to shown space, and back (the point in the shown space that a hit test reads).
    Point toShown(const Point& content) const;
    Point toContent(const Point& shown) const;
    // The rectangle's corners mapped to the shown space and back (each axis is monotone, so a rectangle stays
    // one). Points and rectangles outside the content follow its outer segments.
    Rectangle toShown(const Rectangle& content) const;
    Rectangle toContent(const Rectangle& shown) const;

    // Cell (column, row), 0..2 each: whether it shows anything, the map from content to shown space that draws
    // it, and the shown area it is clipped to. The outer cells reach past the content by its own size, so that
    // the antialiased rim of the drawing is never cut.
    bool hasCell(int column, int row) const;
    Matrix cellMatrix(int column, int row) const;
    Rectangle cellClip(int column, int row) const;

    const Edges& contentEdges(int axis) const { return m_from[axis]; }
    const Edges& shownEdges(int axis) const { return m_to[axis]; }

private:
    NineSlice() = default;

    std::array<Edges, 2> m_from{};
    std::array<Edges, 2> m_to{};
};

}  // namespace platform::display
