#pragma once

#include "platform/display/Matrix.h"
#include "platform/display/Timeline.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::movie {

enum class SymbolKind { Clip, Sprite, Shape, Bitmap, Text, Sound };

// The kind's name as the file writes it ("clip", "shape" ...).
const char* symbolKindName(SymbolKind kind);

// A gradient of a beginGradientFill command.
struct GradientStyle {
    bool radial = false;
    std::vector<std::uint32_t> colors;
    std::vector<double> alphas;
    std::vector<double> ratios;  // 0 .. 255
    display::Matrix box;         // the gradient box as createGradientBox makes it
};

// One recorded Graphics command of a shape symbol, replayed on the shape's graphics when it is built.
struct GraphicsCommand {
    enum class Op {
        BeginFill,
        BeginGradientFill,
        EndFill,
        LineStyle,  // thickness NaN: no line
        MoveTo,
        LineTo,
        CurveTo,
        CubicCurveTo,
        DrawRect,
        DrawRoundRect,
        DrawRoundRectComplex,
        DrawCircle,
        DrawEllipse,
        Polyline,  // points[from..to] joined by lines, closed back to the first when `closed`
        Stroke,    // a polyline with a line style of its own, then no line
    };
    enum class Caps { Round, None, Square };
    enum class Joints { Round, Miter, Bevel };

    Op op = Op::EndFill;
    std::array<double, 8> args{};  // coordinates and sizes in the order of the Graphics call
    std::uint32_t color = 0;
    double alpha = 1;
    double thickness = 0;
    Caps caps = Caps::Round;
    Joints joints = Joints::Round;
    double miterLimit = 3;
    std::shared_ptr<const GradientStyle> gradient;
    std::shared_ptr<const std::vector<double>> points;  // flat x, y list (shared with the movie's named paths)
    std::size_t from = 0;
    std::size_t to = 0;  // inclusive
    bool closed = false;
};

// The text of a static text symbol.
struct TextStyle {
    std::string text;
    std::string font = "NanumGothic";
    double size = 12;
    std::uint32_t color = 0;
    bool bold = false;
    enum class Align { Left, Center, Right } align = Align::Left;
    bool hasBox = false;
    double boxWidth = 0;
    double boxHeight = 0;
};

// A symbol as read from a movie file: immutable once read, shared by every instance built from it.
// Inline symbols (defined inside a placement) have an empty name.
struct SymbolDefinition final : display::TimelineSymbol {
    std::string name;
    SymbolKind kind = SymbolKind::Clip;
    std::shared_ptr<const display::Timeline> timeline;  // clip
    std::vector<display::TimelineSpan> children;       // sprite, bottom first
    std::vector<GraphicsCommand> graphics;              // shape
    std::string file;                                   // bitmap, sound: path relative to the movie's folder
    bool smoothing = true;                              // bitmap
    TextStyle text;                                     // text
};

}  // namespace platform::movie
