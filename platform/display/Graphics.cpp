/*
 * Records drawing calls as a list of commands and turns that list into fill and stroke ops when
 * something asks for them. The public drawing methods end in record, which marks the cached ops
 * and hash as stale and tells the owner. The queries that need geometry call compile first; it
 * runs the commands through Compiler only when the cache is stale. Compiler lays the strokes of a
 * shape over its fill. contentHash reads the commands, not the ops. cairoBridge::replay paints the
 * ops in order under the matrix the context has at that moment.
 */
#include "platform/display/Graphics.h"

#include "platform/display/BitmapData.h"
#include "platform/display/CairoBridge.h"
#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>

namespace platform::display {

namespace {

constexpr double Kappa = 0.5522847498307936;  // cubic control distance of a quarter circle of radius 1

using Verb = Graphics::Path::Verb;

// A box grown point by point. It starts inside out (left at plus infinity, right at minus
// infinity), so the first point sets all four sides and isSet can tell a box of one point from one
// that got none.
struct Extent {
    double left = INFINITY;
    double top = INFINITY;
    double right = -INFINITY;
    double bottom = -INFINITY;

    void add(const Point& p)
    {
        // The stored side has to stay the first argument: a NaN coordinate then fails the
        // comparison and leaves the side as it was, where the other order would put NaN into the
        // box.
        left = std::min(left, p.x);
        top = std::min(top, p.y);
        right = std::max(right, p.x);
        bottom = std::max(bottom, p.y);
    }
    bool isSet() const { return left <= right; }
    // A horizontal line gives a set box of height 0, which still has its place and width; an unset
    // one gives the default Rectangle instead of infinite sides.
    Rectangle rect() const { return isSet() ? Rectangle{left, top, right - left, bottom - top} : Rectangle(); }
};

double cubicAt(double p0, double p1, double p2, double p3, double t)
{
    double u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

// Adds the extreme points of one coordinate of a cubic (roots of its derivative inside 0 .. 1).
void cubicExtremes(const Point& p0, const Point& p1, const Point& p2, const Point& p3, Extent& extent)
{
    // The derivative of the cubic divided by 3 is a*t*t + b*t + c, so its roots are where the
    // coordinate turns back.
    auto solve = [&](double a0, double a1, double a2, double a3, auto&& addAt) {
        double a = -a0 + 3 * a1 - 3 * a2 + a3;
        double b = 2 * (a0 - 2 * a1 + a2);
        double c = a1 - a0;
        if (std::abs(a) < 1e-12) {
            // Without a square term there is one root at most, and none when b vanishes too.
            // Coordinates 0, 10, 10, 0 give a = 0, b = -20, c = 10, so t = 0.5 and the curve
            // reaches 7.5, not the 10 of its control points.
            if (std::abs(b) > 1e-12) {
                addAt(-c / b);
            }
            return;
        }
        double disc = b * b - 4 * a * c;
        // Without a real root the coordinate runs one way along the whole curve, and the end
        // points the caller has added bound it.
        if (disc < 0) {
            return;
        }
        double root = std::sqrt(disc);
        addAt((-b + root) / (2 * a));
        addAt((-b - root) / (2 * a));
    };
    auto addAt = [&](double t) {
        // Roots outside the open range belong to the curve's continuation. The whole point is
        // added though one coordinate alone is extreme there; as it lies on the curve, it cannot
        // make the box too wide.
        if (t > 0 && t < 1) {
            extent.add({cubicAt(p0.x, p1.x, p2.x, p3.x, t), cubicAt(p0.y, p1.y, p2.y, p3.y, t)});
        }
    };
    solve(p0.x, p1.x, p2.x, p3.x, addAt);
    solve(p0.y, p1.y, p2.y, p3.y, addAt);
}

// Tight local box of what the path draws, without line width. `at` is the cursor into the points:
// Move and Line use one, Cubic three, Close none, and each reader of a Path has to step it the
// same way.
Extent pathExtent(const Graphics::Path& path)
{
    Extent extent;
    std::size_t at = 0;
    Point pen;
    for (Verb verb : path.verbs) {
        switch (verb) {
        case Verb::Move:
            // A move only sets the pen. Its point counts once a line or curve leaves from it, so a
            // trailing move does not stretch the box.
            pen = path.points[at++];
            break;
        case Verb::Line:
            extent.add(pen);
            pen = path.points[at++];
            extent.add(pen);
            break;
        case Verb::Cubic: {
            const Point& c1 = path.points[at];
            const Point& c2 = path.points[at + 1];
            const Point& end = path.points[at + 2];
            extent.add(pen);
            extent.add(end);
            cubicExtremes(pen, c1, c2, end, extent);
            pen = end;
            at += 3;
            break;
        }
        case Verb::Close:
            // The closing edge joins two points of the path, so it lies inside the box that holds
            // them.
            break;
        }
    }
    return extent;
}

// Builds the paths of the ops as the commands draw them.
class Compiler {
public:
    explicit Compiler(std::vector<Graphics::Op>& ops) : m_ops(ops) {}

    // The running fill is flushed while m_fill still holds its old style. The new path starts with
    // a move to the pen, so a lineTo straight after beginFill has a point to leave from.
    void fill(const Graphics::Fill& style)
    {
        flushFill();
        m_fill = style;
        m_fillPath.verbs.push_back(Verb::Move);
        m_fillPath.points.push_back(m_pen);
    }
    void endFill()
    {
        flushFill();
        m_fill.reset();
    }
    // A new line style ends the stroke path but not the fill path, so a filled shape can change
    // its outline style halfway and remain one fill op.
    void line(const Graphics::Line& style, bool drawsLines)
    {
        flushStroke();
        m_line = style;
        m_hasLine = drawsLines;
        m_strokePath.verbs.push_back(Verb::Move);
        m_strokePath.points.push_back(m_pen);
    }
    void lineGradient(const std::optional<Graphics::Gradient>& gradient)
    {
        flushStroke();
        // Only the paint of the current line changes; thickness and m_hasLine stay, so a gradient
        // without a line style before it draws nothing. A later line() replaces m_line whole, and
        // the gradient goes with it.
        m_line.gradient = gradient;
        m_strokePath.verbs.push_back(Verb::Move);
        m_strokePath.points.push_back(m_pen);
    }
    void moveTo(const Point& p)
    {
        m_pen = p;
        m_start = p;
        add(Verb::Move, {p});
    }
    void lineTo(const Point& p)
    {
        add(Verb::Line, {p});
        m_pen = p;
    }
    void cubicTo(const Point& c1, const Point& c2, const Point& p)
    {
        add(Verb::Cubic, {c1, c2, p});
        m_pen = p;
    }
    void curveTo(const Point& c, const Point& p)
    {
        // Writes a quadratic curve as the same curve in cubic form: each control point lies two
        // thirds of the way from its end to the quadratic one. Pen (0,0), control (3,3) and end
        // (6,0) give (2,2) and (4,2).
        Point c1{m_pen.x + 2.0 / 3.0 * (c.x - m_pen.x), m_pen.y + 2.0 / 3.0 * (c.y - m_pen.y)};
        Point c2{p.x + 2.0 / 3.0 * (c.x - p.x), p.y + 2.0 / 3.0 * (c.y - p.y)};
        cubicTo(c1, c2, p);
    }
    // Closing takes the pen back to the last moveTo point, where cairo continues too. The caller
    // is a closed Polyline, which begins with its own moveTo, so m_start is that polyline's first
    // point.
    void close()
    {
        add(Verb::Close, {});
        m_pen = m_start;
    }
    void finish() { flushFill(); }

private:
    // Each segment goes to the fill path and the stroke path alike, as far as a style is set. With
    // neither, only the pen moves.
    void add(Verb verb, std::initializer_list<Point> points)
    {
        if (m_fill) {
            m_fillPath.verbs.push_back(verb);
            m_fillPath.points.insert(m_fillPath.points.end(), points);
        }
        if (m_hasLine) {
            m_strokePath.verbs.push_back(verb);
            m_strokePath.points.insert(m_strokePath.points.end(), points);
        }
    }
    static bool draws(const Graphics::Path& path)
    {
        // Paths are seeded with a move before anything is drawn; one that got nothing more must
        // not become an op.
        return std::any_of(path.verbs.begin(), path.verbs.end(), [](Verb v) { return v != Verb::Move; });
    }
    // Parks the finished stroke in m_pendingStrokes instead of m_ops, because the fill under it
    // may still be growing. Callers that go on drawing have to seed the emptied path with a move.
    void flushStroke()
    {
        if (m_hasLine && draws(m_strokePath)) {
            Graphics::Op op;
            op.isStroke = true;
            op.line = m_line;
            op.path = std::move(m_strokePath);
            m_pendingStrokes.push_back(std::move(op));
        }
        m_strokePath = {};
    }
    // Ends a shape: its fill goes out first, then the strokes gathered meanwhile, in drawing
    // order. beginFill, line A, line B and endFill give the ops fill, stroke A, stroke B, so the
    // fill covers no half of its own outline.
    void flushFill()
    {
        // The running stroke has to be parked before the fill goes out; otherwise it would miss
        // the loop below and end up over a later shape.
        flushStroke();
        if (m_fill && draws(m_fillPath)) {
            Graphics::Op op;
            op.fill = *m_fill;
            op.path = std::move(m_fillPath);
            m_ops.push_back(std::move(op));
        }
        m_fillPath = {};
        // The style outlives the flush, so the fill goes on with a fresh path from the pen.
        // endFill drops the style after this, and the leftover move is cleared at the next flush.
        if (m_fill) {
            m_fillPath.verbs.push_back(Verb::Move);
            m_fillPath.points.push_back(m_pen);
        }
        for (auto& stroke : m_pendingStrokes) {
            m_ops.push_back(std::move(stroke));
        }
        m_pendingStrokes.clear();
        if (m_hasLine) {
            m_strokePath.verbs.push_back(Verb::Move);
            m_strokePath.points.push_back(m_pen);
        }
    }

    // The list of the Graphics being compiled; ops are appended, so the caller clears it first.
    std::vector<Graphics::Op>& m_ops;
    std::optional<Graphics::Fill> m_fill;
    Graphics::Line m_line;
    bool m_hasLine = false;
    Graphics::Path m_fillPath;
    Graphics::Path m_strokePath;
    // Strokes finished since the last fill flush; they wait here until the fill they lie over is
    // in m_ops.
    std::vector<Graphics::Op> m_pendingStrokes;
    Point m_pen;
    Point m_start;
};

// Folds values byte by byte into one 64-bit number, xor first and multiply after, so the order of
// the values counts.
struct Hasher {
    std::uint64_t value = 1469598103934665603ull;

    void bytes(const void* data, std::size_t size)
    {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            value = (value ^ p[i]) * 1099511628211ull;
        }
    }
    // Hashes the bit pattern: integers, flags and enums come here as doubles, and 0.0 and -0.0
    // count as different.
    void number(double v) { bytes(&v, sizeof v); }
    // The length goes in after the characters, so that "ab" then "c" does not hash like "a" then
    // "bc".
    void text(const std::string& s) { bytes(s.data(), s.size()), number(static_cast<double>(s.size())); }
    void gradient(const Graphics::Gradient& g)
    {
        text(g.type);
        bytes(g.colors.data(), g.colors.size() * sizeof(std::uint32_t));
        for (double a : g.alphas) {
            number(a);
        }
        for (double r : g.ratios) {
            number(r);
        }
        bytes(&g.matrix, sizeof g.matrix);
        text(g.spreadMethod);
        number(g.focalPointRatio);
    }
};

double clampAlpha(double alpha)
{
    // std::clamp would hand NaN through, so it is caught first and means opaque.
    return std::isnan(alpha) ? 1.0 : std::clamp(alpha, 0.0, 1.0);
}

// Four quarter arcs from the rightmost point, sent through the public methods: one ellipse is five
// recorded commands, and the path ends where it began.
void addEllipse(Graphics& g, double cx, double cy, double rx, double ry)
{
    double kx = rx * Kappa;
    double ky = ry * Kappa;
    g.moveTo(cx + rx, cy);
    g.cubicCurveTo(cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry);
    g.cubicCurveTo(cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy);
    g.cubicCurveTo(cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry);
    g.cubicCurveTo(cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy);
}

}  // namespace

void Graphics::beginFill(std::uint32_t color, double alpha)
{
    Fill fill;
    fill.color = color & 0xFFFFFF;
    fill.alpha = clampAlpha(alpha);
    record(fill);
}

void Graphics::beginGradientFill(const std::string& type, const std::vector<std::uint32_t>& colors,
                                 const std::vector<double>& alphas, const std::vector<double>& ratios,
                                 const Matrix& matrix, const std::string& spreadMethod,
                                 const std::string& /*interpolationMethod*/, double focalPointRatio)
{
    Fill fill;
    fill.kind = Fill::Kind::Gradient;
    fill.gradient = {type, colors, alphas, ratios, matrix, spreadMethod, std::clamp(focalPointRatio, -1.0, 1.0)};
    record(fill);
}

// A null bitmap is recorded like any other. setFill then refuses it and nothing is painted, though
// the shape still counts for bounds and hitTest, which look at the path alone.
void Graphics::beginBitmapFill(const std::shared_ptr<BitmapData>& bitmap, const std::optional<Matrix>& matrix,
                               bool repeat, bool smooth)
{
    Fill fill;
    fill.kind = Fill::Kind::Bitmap;
    fill.bitmap = bitmap;
    fill.bitmapMatrix = matrix.value_or(Matrix());
    fill.repeat = repeat;
    fill.smooth = smooth;
    record(fill);
}

void Graphics::lineStyle(double thickness, std::uint32_t color, double alpha, bool pixelHinting,
                         const std::string& scaleMode, const std::string& caps, const std::string& joints,
                         double miterLimit)
{
    Line line;
    // NaN means no line: -1 lies outside the clamped range, and compile tests for thickness >= 0.
    // A thickness of 0 is a real line, drawn one pixel wide at any scale.
    line.thickness = std::isnan(thickness) ? -1 : std::clamp(thickness, 0.0, 255.0);
    line.color = color & 0xFFFFFF;
    line.alpha = clampAlpha(alpha);
    line.pixelHinting = pixelHinting;
    line.scaleMode = scaleMode;
    line.caps = caps.empty() ? CapsStyle::ROUND : caps;
    line.joints = joints.empty() ? JointStyle::ROUND : joints;
    line.miterLimit = std::clamp(std::isnan(miterLimit) ? 3.0 : miterLimit, 1.0, 255.0);
    record(line);
}

void Graphics::lineGradientStyle(const std::string& type, const std::vector<std::uint32_t>& colors,
                                 const std::vector<double>& alphas, const std::vector<double>& ratios,
                                 const Matrix& matrix, const std::string& spreadMethod,
                                 const std::string& /*interpolationMethod*/, double focalPointRatio)
{
    // The wrapper selects the command alternative that changes the paint of a line. It acts on the
    // line style recorded before it, so lineStyle has to come first.
    record(std::optional<Gradient>(
        Gradient{type, colors, alphas, ratios, matrix, spreadMethod, std::clamp(focalPointRatio, -1.0, 1.0)}));
}

void Graphics::moveTo(double x, double y)
{
    record(MoveTo{x, y});
}

void Graphics::lineTo(double x, double y)
{
    record(LineTo{x, y});
}

void Graphics::curveTo(double controlX, double controlY, double anchorX, double anchorY)
{
    record(CurveTo{controlX, controlY, anchorX, anchorY});
}

void Graphics::cubicCurveTo(double controlX1, double controlY1, double controlX2, double controlY2,
                            double anchorX, double anchorY)
{
    record(CubicTo{controlX1, controlY1, controlX2, controlY2, anchorX, anchorY});
}

void Graphics::drawRect(double x, double y, double width, double height)
{
    // A rectangle is one closed Polyline command, so the owner is told once and not per edge. The
    // coordinates are rounded to float on the way.
    drawPolyline(std::vector<float>{static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + width),
                                    static_cast<float>(y), static_cast<float>(x + width),
                                    static_cast<float>(y + height), static_cast<float>(x),
                                    static_cast<float>(y + height)},
                 true);
}

void Graphics::drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                             double ellipseHeight)
{
    // A missing height makes the corners round. This has to come before the clamp, which would let
    // NaN through.
    if (std::isnan(ellipseHeight)) {
        ellipseHeight = ellipseWidth;
    }
    // The arguments are full diameters of the corner ellipse. Half a side is the limit, where the
    // arcs of two neighbouring corners meet.
    double rx = std::clamp(ellipseWidth / 2, 0.0, std::abs(width) / 2);
    double ry = std::clamp(ellipseHeight / 2, 0.0, std::abs(height) / 2);
    if (rx == 0 || ry == 0) {
        drawRect(x, y, width, height);
        return;
    }
    // Distance of the control points from the corner itself. A width of 100 and an ellipse width
    // of 20 give rx = 10 and kx of about 4.48, so with x = 0 the first control point lies at
    // 95.52, which is 5.52 past the arc's start at 90.
    double kx = rx * (1 - Kappa);
    double ky = ry * (1 - Kappa);
    double r = x + width;
    double b = y + height;
    moveTo(x + rx, y);
    lineTo(r - rx, y);
    cubicCurveTo(r - kx, y, r, y + ky, r, y + ry);
    lineTo(r, b - ry);
    cubicCurveTo(r, b - ky, r - kx, b, r - rx, b);
    lineTo(x + rx, b);
    cubicCurveTo(x + kx, b, x, b - ky, x, b - ry);
    lineTo(x, y + ry);
    cubicCurveTo(x, y + ky, x + kx, y, x + rx, y);
}

void Graphics::drawRoundRectComplex(double x, double y, double width, double height, double topLeftRadius,
                                    double topRightRadius, double bottomLeftRadius, double bottomRightRadius)
{
    // One limit for the four corners, half the shorter side, keeps two arcs on a side from
    // overlapping: in a box of 100 by 40 a radius of 30 becomes 20. NaN counts as a square corner.
    double limit = std::min(std::abs(width), std::abs(height)) / 2;
    auto radius = [&](double value) { return std::isnan(value) ? 0.0 : std::clamp(value, 0.0, limit); };
    double tl = radius(topLeftRadius);
    double tr = radius(topRightRadius);
    double bl = radius(bottomLeftRadius);
    double br = radius(bottomRightRadius);
    double r = x + width;
    double b = y + height;
    double k = 1 - Kappa;
    moveTo(x + tl, y);
    lineTo(r - tr, y);
    // With radius 0 the lineTo above has already reached the corner, so the curve would only add a
    // segment without length.
    if (tr > 0) {
        cubicCurveTo(r - tr * k, y, r, y + tr * k, r, y + tr);
    }
    lineTo(r, b - br);
    if (br > 0) {
        cubicCurveTo(r, b - br * k, r - br * k, b, r - br, b);
    }
    lineTo(x + bl, b);
    if (bl > 0) {
        cubicCurveTo(x + bl * k, b, x, b - bl * k, x, b - bl);
    }
    lineTo(x, y + tl);
    if (tl > 0) {
        cubicCurveTo(x, y + tl * k, x + tl * k, y, x + tl, y);
    }
}

void Graphics::drawCircle(double x, double y, double radius)
{
    addEllipse(*this, x, y, radius, radius);
}

void Graphics::drawEllipse(double x, double y, double width, double height)
{
    // The arguments are a box, addEllipse wants centre and radii: 0, 0, 20, 10 becomes centre (10,
    // 5) with radii 10 and 5.
    addEllipse(*this, x + width / 2, y + height / 2, width / 2, height / 2);
}

void Graphics::drawPolyline(const std::vector<Point>& points, bool closed)
{
    std::vector<float> xy;
    xy.reserve(points.size() * 2);
    for (const auto& p : points) {
        xy.push_back(static_cast<float>(p.x));
        xy.push_back(static_cast<float>(p.y));
    }
    drawPolyline(std::move(xy), closed);
}

void Graphics::drawPolyline(std::vector<float> xy, bool closed)
{
    // compile reads the first pair of a Polyline without a check, so a list that holds no whole
    // point must not be recorded.
    if (xy.size() < 2) {
        return;
    }
    // Drops a lone last x: 5 values become 4, two whole points.
    xy.resize(xy.size() & ~std::size_t(1));
    record(Polyline{std::move(xy), closed});
}

void Graphics::endFill()
{
    record(EndFill{});
}

void Graphics::clear()
{
    // Nothing recorded means nothing changes on screen, so the owner is not told.
    if (m_commands.empty()) {
        return;
    }
    m_commands.clear();
    m_compiled = false;
    m_hash = 0;
    if (m_owner != nullptr) {
        m_owner->contentChanged();
    }
}

void Graphics::copyFrom(const Graphics& source)
{
    if (&source == this) {
        return;
    }
    // Only the commands are taken over; ops, bounds and hash are worked out again on demand, and
    // this object keeps its own owner. Bitmap fills of both then point to the same bitmap.
    m_commands = source.m_commands;
    m_compiled = false;
    m_hash = 0;
    if (m_owner != nullptr) {
        m_owner->contentChanged();
    }
}

// The reference is to the cache itself, which the first query after a change rebuilds in place.
// Whoever wants to compare before and after with changedDeviceBounds needs a copy of the old ops.
const std::vector<Graphics::Op>& Graphics::ops() const
{
    compile();
    return m_ops;
}

Rectangle Graphics::bounds(bool withStrokes) const
{
    compile();
    return withStrokes ? m_strokeBounds : m_fillBounds;
}

namespace {

// Conservative device bounds of the drawn points of a path from point index `fromPoint` on, with the stroke's
// reach; `pen` is where the path stands before that point.
Extent opDeviceExtent(const Graphics::Op& op, const Matrix& toDevice, std::size_t fromPoint, double& pad)
{
    // Unlike pathExtent this takes the control points as they are: the box may be larger than the
    // curve, but it needs no roots and holds under any matrix.
    Extent own;
    std::size_t at = 0;
    Point pen;
    for (Verb verb : op.path.verbs) {
        std::size_t count = verb == Verb::Move || verb == Verb::Line ? 1 : verb == Verb::Cubic ? 3 : 0;
        // Control points bound their curves; a move that nothing is drawn from adds nothing.
        if (verb != Verb::Move && count > 0 && at + count > fromPoint) {
            own.add(toDevice.transformPoint(pen));
            for (std::size_t k = 0; k < count; ++k) {
                own.add(toDevice.transformPoint(op.path.points[at + k]));
            }
        }
        if (count > 0) {
            pen = op.path.points[at + count - 1];
        }
        at += count;
    }
    if (op.isStroke && own.isSet()) {
        // The longer image of the two unit axes, so that uneven scaling does not give too small a
        // width.
        double scale = std::max(std::hypot(toDevice.a, toDevice.b), std::hypot(toDevice.c, toDevice.d));
        double width = op.line.thickness == 0 || op.line.scaleMode == LineScaleMode::NONE
                           ? std::max(1.0, op.line.thickness)
                           : op.line.thickness * scale;
        // A square cap's corner lies about 1.41 half widths from the end point, which 1.5 covers;
        // a miter can reach the miter limit times the half width. Thickness 4 at scale 2 with
        // miter limit 3 gives 8 / 2 * 3 = 12.
        double reach = op.line.joints == JointStyle::MITER ? std::max(op.line.miterLimit, 1.5) : 1.5;
        pad = std::max(pad, width / 2 * reach);
    }
    return own;
}

Rectangle padded(const Extent& extent, double pad)
{
    Rectangle result = extent.rect();
    // The inflating must pass over an unset extent: its empty rectangle would otherwise become an
    // area where nothing is drawn.
    if (extent.isSet()) {
        result.inflate(pad + 1, pad + 1);
    }
    return result;
}

bool samePath(const Graphics::Path& a, const Graphics::Path& b)
{
    // The sizes have to be compared first, since this form of std::equal reads as many points from
    // the second path as the first one has.
    return a.verbs == b.verbs && a.points.size() == b.points.size() &&
           std::equal(a.points.begin(), a.points.end(), b.points.begin());
}

// Whether `longer` is `shorter` with more drawn on at its end.
bool extends(const Graphics::Path& longer, const Graphics::Path& shorter)
{
    return longer.verbs.size() >= shorter.verbs.size() && longer.points.size() >= shorter.points.size() &&
           std::equal(shorter.verbs.begin(), shorter.verbs.end(), longer.verbs.begin()) &&
           std::equal(shorter.points.begin(), shorter.points.end(), longer.points.begin());
}

}  // namespace

Rectangle Graphics::deviceBounds(const Matrix& toDevice) const
{
    compile();
    Extent extent;
    double pad = 0;
    for (const auto& op : m_ops) {
        Extent own = opDeviceExtent(op, toDevice, 0, pad);
        // Adding the corners of an unset box would put infinities into the total, which would then
        // count as set.
        if (own.isSet()) {
            extent.add({own.left, own.top});
            extent.add({own.right, own.bottom});
        }
    }
    return padded(extent, pad);
}

// Bounds under which a caller can apply its own matrix later: a reach that scales goes into the
// rectangle in local units, while one fixed in pixels comes back apart. pixelReach is only ever
// raised, so the caller has to give it a start value.
Rectangle Graphics::reachBounds(double& pixelReach) const
{
    compile();
    Extent extent;
    for (const auto& op : m_ops) {
        double reach = 0;
        Extent own = opDeviceExtent(op, Matrix(), 0, reach);
        if (!own.isSet()) {
            continue;
        }
        // A hairline with round joints has width 1 and so a pixel reach of 0.75, whatever the
        // matrix. A normal line of thickness 10 adds 7.5 local units to the rectangle instead.
        if (op.isStroke && (op.line.thickness == 0 || op.line.scaleMode == LineScaleMode::NONE)) {
            pixelReach = std::max(pixelReach, reach);
            reach = 0;
        }
        extent.add({own.left - reach, own.top - reach});
        extent.add({own.right + reach, own.bottom + reach});
    }
    return extent.rect();
}

// Area to repaint when one list of ops replaces another. Ops are compared by position, and one
// without an equal partner adds its whole old and new area: the old to wipe, the new to draw.
Rectangle Graphics::changedDeviceBounds(const std::vector<Op>& before, const std::vector<Op>& after,
                                        const Matrix& toDevice)
{
    Rectangle changed;
    std::size_t common = std::min(before.size(), after.size());
    for (std::size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
        const Op* old = i < before.size() ? &before[i] : nullptr;
        const Op* now = i < after.size() ? &after[i] : nullptr;
        double pad = 0;
        if (i < common && old->isStroke == now->isStroke && old->fill == now->fill && old->line == now->line) {
            if (samePath(old->path, now->path)) {
                continue;
            }
            // The stroke's old end point is where the new part joins: its cap turns into a join there.
            if (old->isStroke && extends(now->path, old->path) && !old->path.points.empty()) {
                // Counting from the old last point takes in the old last segment as well. With
                // three old points the index is 2, so the line that ends there is covered along
                // with what follows. Fills don't take this way: a new point also moves the edge
                // that closes them, far from the tail.
                Extent tail = opDeviceExtent(*now, toDevice, old->path.points.size() - 1, pad);
                changed = changed.unionWith(padded(tail, pad));
                continue;
            }
        }
        for (const Op* op : {old, now}) {
            if (op != nullptr) {
                Extent whole = opDeviceExtent(*op, toDevice, 0, pad);
                changed = changed.unionWith(padded(whole, pad));
            }
        }
    }
    return changed;
}

std::uint64_t Graphics::contentHash() const
{
    // 0 marks a hash that is not worked out yet; record, clear and copyFrom set it.
    if (m_hash != 0) {
        return m_hash;
    }
    Hasher h;
    for (const auto& command : m_commands) {
        // The kind of command goes in first, so that a MoveTo and a LineTo to the same point
        // differ. For EndFill it is all there is.
        double index = static_cast<double>(command.index());
        h.number(index);
        std::visit(
            [&](const auto& c) {
                using C = std::decay_t<decltype(c)>;
                if constexpr (std::is_same_v<C, Fill>) {
                    h.number(static_cast<double>(c.kind));
                    h.number(c.color);
                    h.number(c.alpha);
                    h.gradient(c.gradient);
                    h.bytes(&c.bitmapMatrix, sizeof c.bitmapMatrix);
                    // A bitmap goes in by address and version number, which spares reading its
                    // pixels.
                    const void* bitmap = c.bitmap.get();
                    h.bytes(&bitmap, sizeof bitmap);
                    h.number(c.bitmap ? static_cast<double>(c.bitmap->version()) : 0);
                    // Packs two flags into one number from 0 to 3.
                    h.number(c.repeat + 2 * c.smooth);
                } else if constexpr (std::is_same_v<C, Line>) {
                    h.number(c.thickness);
                    h.number(c.color);
                    h.number(c.alpha);
                    h.text(c.scaleMode);
                    h.text(c.caps);
                    h.text(c.joints);
                    h.number(c.miterLimit);
                    if (c.gradient) {
                        h.gradient(*c.gradient);
                    }
                } else if constexpr (std::is_same_v<C, std::optional<Gradient>>) {
                    if (c) {
                        h.gradient(*c);
                    }
                } else if constexpr (std::is_same_v<C, Polyline>) {
                    h.bytes(c.xy.data(), c.xy.size() * sizeof(float));
                    h.number(c.closed);
                } else if constexpr (std::is_same_v<C, EndFill>) {
                } else {
                    // Raw bytes are right only for commands made of plain numbers without padding.
                    // A command with a string, vector or pointer needs a branch of its own above.
                    h.bytes(&c, sizeof c);
                }
            },
            command);
    }
    // A real result of 0 is moved to 1, or it would be taken for a missing hash and worked out at
    // each call.
    m_hash = h.value == 0 ? 1 : h.value;
    return m_hash;
}

// Tests the shapes and not the paint, so a fill with alpha 0 is hit like an opaque one. The point
// is in local coordinates, as are the paths.
bool Graphics::hitTest(const Point& local) const
{
    compile();
    Rectangle reach = m_strokeBounds;
    // Rectangle::contains leaves out the right and bottom edges; shapes touching them still hit there.
    reach.inflate(1, 1);
    if (m_ops.empty() || !reach.containsPoint(local)) {
        return false;
    }
    // Made once and kept for later calls. One pixel is enough, as cairo answers the in-fill and
    // in-stroke questions from the path, whatever the surface size. Since the context is shared,
    // calls must not overlap, and each leaves it without a path.
    static std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1), cairo_surface_destroy);
    static std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()), cairo_destroy);
    // From the topmost op down. Any hit decides, so the order affects the speed, not the answer.
    for (auto it = m_ops.rbegin(); it != m_ops.rend(); ++it) {
        const Op& op = *it;
        cairo_new_path(cr.get());
        std::size_t at = 0;
        for (Verb verb : op.path.verbs) {
            const auto& pts = op.path.points;
            switch (verb) {
            case Verb::Move:
                cairo_move_to(cr.get(), pts[at].x, pts[at].y);
                at += 1;
                break;
            case Verb::Line:
                cairo_line_to(cr.get(), pts[at].x, pts[at].y);
                at += 1;
                break;
            case Verb::Cubic:
                cairo_curve_to(cr.get(), pts[at].x, pts[at].y, pts[at + 1].x, pts[at + 1].y, pts[at + 2].x,
                               pts[at + 2].y);
                at += 3;
                break;
            case Verb::Close:
                cairo_close_path(cr.get());
                break;
            }
        }
        bool hit = false;
        if (op.isStroke) {
            // Thin lines count as at least 1 local unit wide, so that a hairline can be hit at
            // all.
            cairo_set_line_width(cr.get(), std::max(1.0, op.line.thickness));
            cairo_set_line_cap(cr.get(), op.line.caps == CapsStyle::NONE     ? CAIRO_LINE_CAP_BUTT
                                         : op.line.caps == CapsStyle::SQUARE ? CAIRO_LINE_CAP_SQUARE
                                                                             : CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(cr.get(), op.line.joints == JointStyle::MITER   ? CAIRO_LINE_JOIN_MITER
                                          : op.line.joints == JointStyle::BEVEL ? CAIRO_LINE_JOIN_BEVEL
                                                                                : CAIRO_LINE_JOIN_ROUND);
            cairo_set_miter_limit(cr.get(), op.line.miterLimit);
            hit = cairo_in_stroke(cr.get(), local.x, local.y);
        } else {
            cairo_set_fill_rule(cr.get(), CAIRO_FILL_RULE_EVEN_ODD);
            hit = cairo_in_fill(cr.get(), local.x, local.y);
        }
        if (hit) {
            cairo_new_path(cr.get());
            return true;
        }
    }
    cairo_new_path(cr.get());
    return false;
}

void Graphics::record(Command command)
{
    m_commands.push_back(std::move(command));
    // Both caches are marked stale before the owner is told, so an owner that asks for bounds or
    // ops from contentChanged gets the new state.
    m_compiled = false;
    m_hash = 0;
    if (m_owner != nullptr) {
        m_owner->contentChanged();
    }
}

// Works on a const object because ops and bounds are only a cache of the commands. A run of
// drawing calls costs one compile, at the first question after it.
void Graphics::compile() const
{
    if (m_compiled) {
        return;
    }
    m_ops.clear();
    Compiler compiler(m_ops);
    for (const auto& command : m_commands) {
        std::visit(
            [&](const auto& c) {
                using C = std::decay_t<decltype(c)>;
                if constexpr (std::is_same_v<C, Fill>) {
                    compiler.fill(c);
                } else if constexpr (std::is_same_v<C, Line>) {
                    // A thickness of -1, the mark for no line, ends the running stroke without
                    // starting a new one.
                    compiler.line(c, c.thickness >= 0);
                } else if constexpr (std::is_same_v<C, std::optional<Gradient>>) {
                    compiler.lineGradient(c);
                } else if constexpr (std::is_same_v<C, MoveTo>) {
                    compiler.moveTo({c.x, c.y});
                } else if constexpr (std::is_same_v<C, LineTo>) {
                    compiler.lineTo({c.x, c.y});
                } else if constexpr (std::is_same_v<C, CurveTo>) {
                    compiler.curveTo({c.cx, c.cy}, {c.x, c.y});
                } else if constexpr (std::is_same_v<C, CubicTo>) {
                    compiler.cubicTo({c.c1x, c.c1y}, {c.c2x, c.c2y}, {c.x, c.y});
                } else if constexpr (std::is_same_v<C, Polyline>) {
                    compiler.moveTo({c.xy[0], c.xy[1]});
                    // The first pair was the move, so the lines start at index 2.
                    for (std::size_t i = 2; i + 1 < c.xy.size(); i += 2) {
                        compiler.lineTo({c.xy[i], c.xy[i + 1]});
                    }
                    if (c.closed) {
                        compiler.close();
                    }
                } else if constexpr (std::is_same_v<C, EndFill>) {
                    compiler.endFill();
                }
            },
            command);
    }
    // A fill or stroke still open when the commands end becomes an op here; endFill is not needed
    // for a shape to show.
    compiler.finish();
    Extent fills;
    Extent strokes;
    for (const auto& op : m_ops) {
        Extent e = pathExtent(op.path);
        if (!e.isSet()) {
            continue;
        }
        fills.add({e.left, e.top});
        fills.add({e.right, e.bottom});
        double half = op.isStroke ? op.line.thickness / 2 : 0;
        // Half the line width goes to each side. A line of thickness 4 from (0,0) to (10,0) has
        // fill bounds of 10 by 0 and stroke bounds of 14 by 4 from (-2,-2).
        strokes.add({e.left - half, e.top - half});
        strokes.add({e.right + half, e.bottom + half});
    }
    m_fillBounds = fills.rect();
    m_strokeBounds = strokes.rect();
    m_compiled = true;
}

namespace cairoBridge {

namespace {

void setColor(cairo_t* cr, std::uint32_t rgb, double alpha)
{
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
                          alpha);
}

// Gradients are defined on the unit square -819.2 .. 819.2 mapped by their matrix. Returns false when the
// gradient cannot be drawn (no stops or a flat matrix).
bool setGradient(cairo_t* cr, const Graphics::Gradient& g)
{
    if (g.colors.empty() || !g.matrix.isFinite() || g.matrix.determinant() == 0) {
        return false;
    }
    // The radial form runs from a circle of radius 0 at the focal point to the full circle: a
    // ratio of 0.5 puts the focus at x = 409.6. The pointer drops only this function's reference,
    // as cairo_set_source takes its own.
    std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)> pattern(
        g.type == GradientType::RADIAL
            ? cairo_pattern_create_radial(g.focalPointRatio * 819.2, 0, 0, 0, 0, 819.2)
            : cairo_pattern_create_linear(-819.2, 0, 819.2, 0),
        cairo_pattern_destroy);
    for (std::size_t i = 0; i < g.colors.size(); ++i) {
        // A colour without a ratio gets its even share of 0 to 255, so three colours without
        // ratios stand at 0, 127.5 and 255. One without an alpha is opaque.
        double ratio = i < g.ratios.size() ? g.ratios[i] : (g.colors.size() > 1 ? 255.0 * i / (g.colors.size() - 1) : 0);
        double alpha = i < g.alphas.size() ? clampAlpha(g.alphas[i]) : 1.0;
        std::uint32_t c = g.colors[i];
        cairo_pattern_add_color_stop_rgba(pattern.get(), std::clamp(ratio, 0.0, 255.0) / 255.0,
                                          ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0,
                                          alpha);
    }
    cairo_pattern_set_extend(pattern.get(), g.spreadMethod == SpreadMethod::REFLECT  ? CAIRO_EXTEND_REFLECT
                                            : g.spreadMethod == SpreadMethod::REPEAT ? CAIRO_EXTEND_REPEAT
                                                                                     : CAIRO_EXTEND_PAD);
    // cairo's pattern matrix leads from the drawing to the pattern, the opposite way to the
    // gradient's own, hence the inverse. The determinant check above makes sure there is one.
    Matrix inverse = g.matrix.inverted();
    cairo_matrix_t m{inverse.a, inverse.b, inverse.c, inverse.d, inverse.tx, inverse.ty};
    cairo_pattern_set_matrix(pattern.get(), &m);
    cairo_set_source(cr, pattern.get());
    return true;
}

// Sets the paint for the next cairo_fill. On false the source is still that of an earlier op, so
// the caller must not paint.
bool setFill(cairo_t* cr, const Graphics::Fill& fill)
{
    switch (fill.kind) {
    case Graphics::Fill::Kind::Solid:
        setColor(cr, fill.color, fill.alpha);
        return true;
    case Graphics::Fill::Kind::Gradient:
        return setGradient(cr, fill.gradient);
    case Graphics::Fill::Kind::Bitmap: {
        cairo_surface_t* pixels = fill.bitmap ? surface(*fill.bitmap) : nullptr;
        if (pixels == nullptr || !fill.bitmapMatrix.isFinite() || fill.bitmapMatrix.determinant() == 0) {
            return false;
        }
        std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)> pattern(
            cairo_pattern_create_for_surface(pixels), cairo_pattern_destroy);
        // Without repeat the area outside the bitmap remains clear instead of carrying on its edge
        // pixels.
        cairo_pattern_set_extend(pattern.get(), fill.repeat ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_NONE);
        cairo_pattern_set_filter(pattern.get(), fill.smooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
        Matrix inverse = fill.bitmapMatrix.inverted();
        cairo_matrix_t m{inverse.a, inverse.b, inverse.c, inverse.d, inverse.tx, inverse.ty};
        cairo_pattern_set_matrix(pattern.get(), &m);
        cairo_set_source(cr, pattern.get());
        return true;
    }
    }
    return false;
}

// cairo applies the current matrix to the points as they are added, so the matrix has to be set
// before this runs; later changes do not move the path.
void buildPath(cairo_t* cr, const Graphics::Path& path)
{
    cairo_new_path(cr);
    std::size_t at = 0;
    const auto& pts = path.points;
    for (Verb verb : path.verbs) {
        switch (verb) {
        case Verb::Move:
            cairo_move_to(cr, pts[at].x, pts[at].y);
            at += 1;
            break;
        case Verb::Line:
            cairo_line_to(cr, pts[at].x, pts[at].y);
            at += 1;
            break;
        case Verb::Cubic:
            cairo_curve_to(cr, pts[at].x, pts[at].y, pts[at + 1].x, pts[at + 1].y, pts[at + 2].x, pts[at + 2].y);
            at += 3;
            break;
        case Verb::Close:
            cairo_close_path(cr);
            break;
        }
    }
}

void stroke(cairo_t* cr, const Graphics::Line& line)
{
    // The paint has to be set before the matrix is reset below: cairo ties a pattern to the matrix
    // in force when it becomes the source, so the gradient keeps its place on the shape.
    bool ok = line.gradient ? setGradient(cr, *line.gradient) : (setColor(cr, line.color, line.alpha), true);
    if (!ok) {
        return;
    }
    cairo_set_line_cap(cr, line.caps == CapsStyle::NONE     ? CAIRO_LINE_CAP_BUTT
                           : line.caps == CapsStyle::SQUARE ? CAIRO_LINE_CAP_SQUARE
                                                            : CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, line.joints == JointStyle::MITER   ? CAIRO_LINE_JOIN_MITER
                            : line.joints == JointStyle::BEVEL ? CAIRO_LINE_JOIN_BEVEL
                                                               : CAIRO_LINE_JOIN_ROUND);
    cairo_set_miter_limit(cr, line.miterLimit);
    if (line.thickness == 0 || line.scaleMode == LineScaleMode::NONE) {
        // The path is already in device space: stroke it there at the given pixel width.
        cairo_save(cr);
        cairo_identity_matrix(cr);
        // With the identity matrix a width of 1 is one pixel, the least such a line gets:
        // thickness 0 or 0.5 gives 1, thickness 3 gives 3.
        cairo_set_line_width(cr, std::max(1.0, line.thickness));
        cairo_stroke(cr);
        cairo_restore(cr);
        return;
    }
    cairo_set_line_width(cr, line.thickness);
    cairo_stroke(cr);
}

}  // namespace

void replay(cairo_t* cr, const Graphics& graphics)
{
    for (const auto& op : graphics.ops()) {
        buildPath(cr, op.path);
        if (op.isStroke) {
            stroke(cr, op.line);
        } else if (setFill(cr, op.fill)) {
            // Even-odd makes an area covered twice by one path a hole, such as a circle drawn
            // inside a rectangle in the same fill. hitTest uses the same rule, so such holes are
            // not hit either.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            cairo_fill(cr);
        }
        // An op whose paint could not be set leaves its path behind, and it must not stay on the
        // caller's context.
        cairo_new_path(cr);
    }
}

}  // namespace cairoBridge

}  // namespace platform::display
