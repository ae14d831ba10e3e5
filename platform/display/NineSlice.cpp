/*
 * Cuts each axis of some content at the grid lines and builds a piecewise linear map between the
 * content's own space and the space it is shown in. NineSlice::of fills two sets of four edges per
 * axis, m_from for the content and m_to for the shown side, and the other methods only read them.
 * Points map either way by swapping the two sets, while a renderer asks hasCell before it takes
 * cellMatrix and cellClip for a cell.
 */
#include "platform/display/NineSlice.h"

#include <algorithm>
#include <cmath>

namespace platform::display {

namespace {

// One axis: false when it is scaled plainly (the edges are then the identity).
bool sliceAxis(double lo, double hi, double gridStart, double gridEnd, double scale, NineSlice::Edges& from,
               NineSlice::Edges& to)
{
    // The identity edges put the whole length in the middle segment and leave both borders empty,
    // so a plain axis still works in the mapping and cell methods.
    from = to = {lo, lo, hi, hi};
    bool finite = std::isfinite(lo) && std::isfinite(hi) && std::isfinite(gridStart) && std::isfinite(gridEnd);
    // The negated comparisons also turn away NaN.
    if (!finite || !(hi > lo) || !(scale > 0) || !std::isfinite(scale) || !(gridEnd > gridStart)) {
        return false;
    }
    double start = std::clamp(gridStart, lo, hi);
    double end = std::clamp(gridEnd, start, hi);
    double before = start - lo;
    double after = hi - end;
    if (!(end > start) || !(before + after > 0)) {
        return false;
    }
    double length = hi - lo;
    double shownStart = 0;
    double shownEnd = 0;
    // Dividing a border by the scale cancels the scaling later applied to the container. With
    // content 0..100, grid 20..70 and scale 2, the borders 20 and 30 become 10 and 15, so the
    // shown edges are 0, 10, 85, 100.
    if (before + after <= length * scale) {
        shownStart = lo + before / scale;
        shownEnd = hi - after / scale;
    } else {
        // At scale 0.4 the same borders need 50 but only 40 is shown, so both edges meet at 100 *
        // 20 / 50 = 40.
        shownStart = shownEnd = lo + length * before / (before + after);
    }
    from = {lo, start, end, hi};
    to = {lo, shownStart, shownEnd, hi};
    return true;
}

// The segment of `from` that holds v, skipping segments of no length, and v mapped onto the same one of `to`.
double mapAlong(double v, const NineSlice::Edges& from, const NineSlice::Edges& to)
{
    // The last segment with length also takes every v past its end, just as the first takes every
    // v before its start.
    int last = 0;
    for (int i = 0; i < 3; ++i) {
        if (from[i + 1] > from[i]) {
            last = i;
        }
    }
    int segment = last;
    for (int i = 0; i < 3; ++i) {
        if (from[i + 1] > from[i] && (v < from[i + 1] || i == last)) {
            segment = i;
            break;
        }
    }
    double span = from[segment + 1] - from[segment];
    // No segment has length when this axis has no content and only the other one is sliced; v then
    // stays as it is.
    if (!(span > 0)) {
        return v;
    }
    return to[segment] + (v - from[segment]) * (to[segment + 1] - to[segment]) / span;
}

}  // namespace

std::optional<NineSlice> NineSlice::of(const Rectangle& content, const Rectangle& grid, double scaleX, double scaleY)
{
    NineSlice slice;
    // Both axes are worked out before the test, because a plain axis needs its identity edges when
    // the other one is sliced.
    bool x = sliceAxis(content.left(), content.right(), grid.left(), grid.right(), std::abs(scaleX), slice.m_from[0],
                       slice.m_to[0]);
    bool y = sliceAxis(content.top(), content.bottom(), grid.top(), grid.bottom(), std::abs(scaleY), slice.m_from[1],
                       slice.m_to[1]);
    if (!x && !y) {
        return std::nullopt;
    }
    return slice;
}

Point NineSlice::toShown(const Point& content) const
{
    return {mapAlong(content.x, m_from[0], m_to[0]), mapAlong(content.y, m_from[1], m_to[1])};
}

Point NineSlice::toContent(const Point& shown) const
{
    return {mapAlong(shown.x, m_to[0], m_from[0]), mapAlong(shown.y, m_to[1], m_from[1])};
}

Rectangle NineSlice::toShown(const Rectangle& content) const
{
    Point topLeft = toShown(content.topLeft());
    Point bottomRight = toShown(content.bottomRight());
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

Rectangle NineSlice::toContent(const Rectangle& shown) const
{
    Point topLeft = toContent(shown.topLeft());
    Point bottomRight = toContent(shown.bottomRight());
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

bool NineSlice::hasCell(int column, int row) const
{
    // The content length must be positive because cellMatrix divides by it; a shown length of 0
    // means the cell has vanished.
    return m_from[0][column + 1] > m_from[0][column] && m_to[0][column + 1] > m_to[0][column] &&
           m_from[1][row + 1] > m_from[1][row] && m_to[1][row + 1] > m_to[1][row];
}

Matrix NineSlice::cellMatrix(int column, int row) const
{
    // For content 20..70 shown at 10..85, kx is 75 / 50 = 1.5 and the shift 10 - 20 * 1.5 = -20,
    // which takes 20 to 10 and 70 to 85.
    double kx = (m_to[0][column + 1] - m_to[0][column]) / (m_from[0][column + 1] - m_from[0][column]);
    double ky = (m_to[1][row + 1] - m_to[1][row]) / (m_from[1][row + 1] - m_from[1][row]);
    return {kx, 0, 0, ky, m_to[0][column] - m_from[0][column] * kx, m_to[1][row] - m_from[1][row] * ky};
}

Rectangle NineSlice::cellClip(int column, int row) const
{
    // With shown edges 0, 10, 85, 100 cell 0 spans -100..10 and cell 2 spans 85..200. On a plain
    // axis cell 1 is first and last at once and grows on both sides.
    auto range = [](const Edges& edges, int cell, double& lo, double& hi) {
        double reach = edges[3] - edges[0];
        lo = edges[cell];
        hi = edges[cell + 1];
        // A cell is outer when no cell with length lies beyond it on that side.
        bool first = true;
        bool last = true;
        for (int i = 0; i < 3; ++i) {
            if (edges[i + 1] > edges[i]) {
                first = first && !(i < cell);
                last = last && !(i > cell);
            }
        }
        if (first) {
            lo -= reach;
        }
        if (last) {
            hi += reach;
        }
    };
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;
    range(m_to[0], column, left, right);
    range(m_to[1], row, top, bottom);
    return {left, top, right - left, bottom - top};
}

}  // namespace platform::display
