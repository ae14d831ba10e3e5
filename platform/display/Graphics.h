#pragma once

#include "platform/core/Object.h"
#include "platform/display/Matrix.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform::display {

class BitmapData;
class DisplayObject;

struct GradientType {
    static inline const std::string LINEAR = "linear";
    static inline const std::string RADIAL = "radial";
};
struct SpreadMethod {
    static inline const std::string PAD = "pad";
    static inline const std::string REFLECT = "reflect";
    static inline const std::string REPEAT = "repeat";
};
struct InterpolationMethod {
    static inline const std::string RGB = "rgb";
    static inline const std::string LINEAR_RGB = "linearRGB";
};
struct CapsStyle {
    static inline const std::string NONE = "none";
    static inline const std::string ROUND = "round";
    static inline const std::string SQUARE = "square";
};
struct JointStyle {
    static inline const std::string BEVEL = "bevel";
    static inline const std::string MITER = "miter";
    static inline const std::string ROUND = "round";
};
struct LineScaleMode {
    static inline const std::string HORIZONTAL = "horizontal";
    static inline const std::string NONE = "none";
    static inline const std::string NORMAL = "normal";
    static inline const std::string VERTICAL = "vertical";
};

// The drawing of a Shape or Sprite as a list of recorded commands. Fills collect every path drawn between
// beginFill and endFill (filled even-odd, each part closed); strokes follow the line style in force and are
// drawn above the fill they were drawn in. The renderer and hit tests replay the commands with cairo; their
// compiled form and bounds are kept until the next change. Owned by its display object.
class Graphics final : public core::Object {
public:
    struct Gradient {
        std::string type = GradientType::LINEAR;
        std::vector<std::uint32_t> colors;
        std::vector<double> alphas;
        std::vector<double> ratios;  // 0 .. 255
        Matrix matrix;
        std::string spreadMethod = SpreadMethod::PAD;
        double focalPointRatio = 0;
        bool operator==(const Gradient&) const = default;
    };
    struct Fill {
        enum class Kind { Solid, Gradient, Bitmap } kind = Kind::Solid;
        std::uint32_t color = 0;
        double alpha = 1;
        Gradient gradient;
        std::shared_ptr<BitmapData> bitmap;
        Matrix bitmapMatrix;
        bool repeat = true;
        bool smooth = false;
        bool operator==(const Fill&) const = default;
    };
    struct Line {
        double thickness = 0;  // 0 is a hairline: one device pixel at any scale
        std::uint32_t color = 0;
        double alpha = 1;
        bool pixelHinting = false;
        std::string scaleMode = LineScaleMode::NORMAL;
        std::string caps = CapsStyle::ROUND;
        std::string joints = JointStyle::ROUND;
        double miterLimit = 3;
        std::optional<Gradient> gradient;
        bool operator==(const Line&) const = default;
    };
    // A compiled path: verbs with their points in order (Move 1, Line 1, Cubic 3, Close 0).
    struct Path {
        enum class Verb : std::uint8_t { Move, Line, Cubic, Close };
        std::vector<Verb> verbs;
        std::vector<Point> points;
        bool isEmpty() const { return verbs.empty(); }
    };
    // One step of the replay: fill or stroke one path.
    struct Op {
        bool isStroke = false;
        Fill fill;
        Line line;
        Path path;
    };

    Graphics() = default;

    void beginFill(std::uint32_t color, double alpha = 1.0);
    void beginGradientFill(const std::string& type, const std::vector<std::uint32_t>& colors,
                           const std::vector<double>& alphas, const std::vector<double>& ratios,
                           const Matrix& matrix = Matrix(), const std::string& spreadMethod = SpreadMethod::PAD,
                           const std::string& interpolationMethod = InterpolationMethod::RGB,
                           double focalPointRatio = 0);
    void beginBitmapFill(const std::shared_ptr<BitmapData>& bitmap, const std::optional<Matrix>& matrix = {},
                         bool repeat = true, bool smooth = false);
    // A thickness of NaN (the default) draws no lines from here on.
    void lineStyle(double thickness = std::numeric_limits<double>::quiet_NaN(), std::uint32_t color = 0,
                   double alpha = 1.0, bool pixelHinting = false, const std::string& scaleMode = LineScaleMode::NORMAL,
                   const std::string& caps = "", const std::string& joints = "", double miterLimit = 3);
    // Strokes with a gradient from here on (after lineStyle set the thickness).
    void lineGradientStyle(const std::string& type, const std::vector<std::uint32_t>& colors,
                           const std::vector<double>& alphas, const std::vector<double>& ratios,
                           const Matrix& matrix = Matrix(), const std::string& spreadMethod = SpreadMethod::PAD,
                           const std::string& interpolationMethod = InterpolationMethod::RGB,
                           double focalPointRatio = 0);
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    // A quadratic curve through the control point to the anchor.
    void curveTo(double controlX, double controlY, double anchorX, double anchorY);
    void cubicCurveTo(double controlX1, double controlY1, double controlX2, double controlY2, double anchorX,
                      double anchorY);
    void drawRect(double x, double y, double width, double height);
    // Corners are quarter ellipses of ellipseWidth x ellipseHeight (ellipseHeight NaN: the same as the width).
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                       double ellipseHeight = std::numeric_limits<double>::quiet_NaN());
    void drawRoundRectComplex(double x, double y, double width, double height, double topLeftRadius,
                              double topRightRadius, double bottomLeftRadius, double bottomRightRadius);
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double width, double height);
    // A point list as one compact command: moveTo the first point, lineTo the rest (and back to the first when
    // closed). Long paths stay small: the points are kept as floats.
    void drawPolyline(const std::vector<Point>& points, bool closed = false);
    void drawPolyline(std::vector<float> xy, bool closed = false);
    void endFill();
    void clear();
    void copyFrom(const Graphics& source);

    // Internals for the renderer and hit tests.
    bool isEmpty() const { return m_commands.empty(); }
    std::size_t commandCount() const { return m_commands.size(); }
    // The replay steps in drawing order.
    const std::vector<Op>& ops() const;
    // Exact bounds of the drawing in its own space; strokes add half their thickness.
    Rectangle bounds(bool withStrokes = true) const;
    // Conservative bounds of what replaying under `toDevice` touches, in device pixels (antialiasing included).
    Rectangle deviceBounds(const Matrix& toDevice) const;
    // Conservative bounds of what replaying touches, in its own space, before antialiasing: strokes that scale
    // add their whole reach (joins included). Strokes of a fixed pixel width add nothing here and raise
    // `pixelReach` to their reach in device pixels instead.
    Rectangle reachBounds(double& pixelReach) const;
    // Device pixels that differ between two replays of compiled ops under the same transform. A stroke that only
    // grew at its end (a traced line redrawn one point longer) changes only around its new part.
    static Rectangle changedDeviceBounds(const std::vector<Op>& before, const std::vector<Op>& after,
                                         const Matrix& toDevice);
    // Equal for equal drawings, so identical shapes share one rasterisation.
    std::uint64_t contentHash() const;
    // Whether the point (in the drawing's space) is inside a fill or on a stroke.
    bool hitTest(const Point& local) const;

private:
    friend class DisplayObject;

    struct MoveTo {
        double x, y;
    };
    struct LineTo {
        double x, y;
    };
    struct CurveTo {
        double cx, cy, x, y;
    };
    struct CubicTo {
        double c1x, c1y, c2x, c2y, x, y;
    };
    struct Polyline {
        std::vector<float> xy;
        bool closed = false;
    };
    struct EndFill {};
    using Command = std::variant<Fill, Line, std::optional<Gradient>, MoveTo, LineTo, CurveTo, CubicTo, Polyline,
                                 EndFill>;

    void record(Command command);
    void compile() const;

    std::vector<Command> m_commands;
    DisplayObject* m_owner = nullptr;  // cleared by the owner when it goes
    mutable bool m_compiled = false;
    mutable std::vector<Op> m_ops;
    mutable Rectangle m_fillBounds;
    mutable Rectangle m_strokeBounds;
    mutable std::uint64_t m_hash = 0;
};

}  // namespace platform::display
