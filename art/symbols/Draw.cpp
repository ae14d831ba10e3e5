/*
 * Builds the JSON description of the art; nothing is rendered here. Gfx collects drawing commands
 * in call order and shape() wraps them as a symbol. Symbols go into spans, spans into layers, and
 * layers into clips, while sprites hold their children directly; Library stores the finished
 * symbols and paths by name. Numbers pass through rounded and colours through colour, which keeps
 * the output compact and uniform, and optional fields are mostly left out at their default.
 */
#include "art/symbols/Draw.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace art::symbols {

// Two decimals, halves away from zero: 12.345678 becomes 12.35. A value such as -0.001 rounds to
// -0, which equals 0 and is replaced by it.
double rounded(double value) {
    const double r = std::round(value * 100) / 100;
    return r == 0 ? 0 : r;  // no "-0" in the file
}

Json flat(const std::vector<Point>& points) {
    // Starts as an explicit array so that no points give [] and not null. Points are interleaved:
    // (1, 2) and (3, 4) become [1, 2, 3, 4].
    Json list = Json::array();
    for (Point p : points) {
        list.push_back(rounded(p.x));
        list.push_back(rounded(p.y));
    }
    return list;
}

std::string colour(std::uint32_t rgb) {
    // Exactly enough for "#", six hex digits and the terminator; the mask below keeps higher bits
    // from adding digits. 0xff gives "#0000ff".
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", unsigned(rgb & 0xffffff));
    return text;
}

// Every drawing method ends up here. Returning the object allows chaining, and the order of calls
// is the order of the commands.
Gfx& Gfx::op(Json command) {
    m_ops.push_back(std::move(command));
    return *this;
}

// Opens a fill that the shapes after it use, so it needs a matching end(). The disc, oval, box and
// blob helpers make that pair themselves.
Gfx& Gfx::fill(std::uint32_t rgb, double alpha) {
    Json command = {{"op", "beginFill"}, {"color", colour(rgb)}};
    if (alpha != 1) {
        command["alpha"] = rounded(alpha);
    }
    return op(command);
}

// The gradient is stored as a bounding box: centre 50 with radius 20 gives x 30 and width 40. Like
// fill, it stays open until end().
Gfx& Gfx::radial(std::uint32_t inner, std::uint32_t outer, double cx, double cy, double radius) {
    return op({{"op", "beginGradientFill"}, {"type", "radial"}, {"colors", {colour(inner), colour(outer)}},
               {"alphas", {1, 1}}, {"ratios", {0, 255}},
               {"box", {{"x", rounded(cx - radius)}, {"y", rounded(cy - radius)}, {"width", rounded(2 * radius)},
                        {"height", rounded(2 * radius)}}}});
}

// The rotation of 90 degrees turns a left-to-right gradient into one from top to bottom, which is
// why the colours are named that way.
Gfx& Gfx::linear(std::uint32_t top, std::uint32_t bottom, double x, double y, double width, double height) {
    return op({{"op", "beginGradientFill"}, {"type", "linear"}, {"colors", {colour(top), colour(bottom)}},
               {"alphas", {1, 1}}, {"ratios", {0, 255}},
               {"box", {{"x", rounded(x)}, {"y", rounded(y)}, {"width", rounded(width)}, {"height", rounded(height)},
                        {"rotation", 90}}}});
}

Gfx& Gfx::end() { return op({{"op", "endFill"}}); }

Gfx& Gfx::line(double thickness, std::uint32_t rgb, double alpha) {
    Json command = {{"op", "lineStyle"}, {"thickness", rounded(thickness)}, {"color", colour(rgb)}};
    if (alpha != 1) {
        command["alpha"] = rounded(alpha);
    }
    return op(command);
}

Gfx& Gfx::noLine() { return op({{"op", "lineStyle"}}); }

Gfx& Gfx::circle(double x, double y, double radius) {
    return op({{"op", "drawCircle"}, {"x", rounded(x)}, {"y", rounded(y)}, {"radius", rounded(radius)}});
}

// Takes a centre and radii but stores the top left corner and full size, unlike circle, which
// keeps its centre.
Gfx& Gfx::ellipse(double cx, double cy, double rx, double ry) {
    return op({{"op", "drawEllipse"}, {"x", rounded(cx - rx)}, {"y", rounded(cy - ry)}, {"width", rounded(2 * rx)},
               {"height", rounded(2 * ry)}});
}

Gfx& Gfx::rect(double x, double y, double width, double height) {
    return op({{"op", "drawRect"}, {"x", rounded(x)}, {"y", rounded(y)}, {"width", rounded(width)}, {"height", rounded(height)}});
}

Gfx& Gfx::roundRect(double x, double y, double width, double height, double corner) {
    return op({{"op", "drawRoundRect"}, {"x", rounded(x)}, {"y", rounded(y)}, {"width", rounded(width)},
               {"height", rounded(height)}, {"ellipseWidth", rounded(corner)}});
}

Gfx& Gfx::polygon(const std::vector<Point>& points) {
    // Marked closed, so callers needn't repeat the first point.
    return op({{"op", "polyline"}, {"points", flat(points)}, {"closed", true}});
}

Gfx& Gfx::moveTo(double x, double y) { return op({{"op", "moveTo"}, {"x", rounded(x)}, {"y", rounded(y)}}); }
Gfx& Gfx::lineTo(double x, double y) { return op({{"op", "lineTo"}, {"x", rounded(x)}, {"y", rounded(y)}}); }

Gfx& Gfx::curveTo(double cx, double cy, double x, double y) {
    return op({{"op", "curveTo"}, {"cx", rounded(cx)}, {"cy", rounded(cy)}, {"x", rounded(x)}, {"y", rounded(y)}});
}

// Carries its points inside the command, whereas strokePath refers to a path by name.
Gfx& Gfx::stroke(const std::vector<Point>& points, double thickness, std::uint32_t rgb, double alpha) {
    Json command = {{"op", "stroke"}, {"points", flat(points)}, {"thickness", rounded(thickness)}, {"color", colour(rgb)}};
    if (alpha != 1) {
        command["alpha"] = rounded(alpha);
    }
    return op(command);
}

// Colour 0 and a negative to mean "not given" and are left out of the command, so black can't be
// requested explicitly here, while a to of 0 is written. The path name is not checked against any
// Library.
Gfx& Gfx::strokePath(const std::string& path, int to, double thickness, std::uint32_t rgb, double alpha) {
    Json command = {{"op", "stroke"}, {"path", path}, {"thickness", rounded(thickness)}};
    if (rgb != 0) {
        command["color"] = colour(rgb);
    }
    if (to >= 0) {
        command["to"] = to;
    }
    if (alpha != 1) {
        command["alpha"] = rounded(alpha);
    }
    return op(command);
}

Gfx& Gfx::disc(double x, double y, double radius, std::uint32_t rgb, double alpha) {
    return fill(rgb, alpha).circle(x, y, radius).end();
}

Gfx& Gfx::oval(double cx, double cy, double rx, double ry, std::uint32_t rgb, double alpha) {
    return fill(rgb, alpha).ellipse(cx, cy, rx, ry).end();
}

Gfx& Gfx::box(double x, double y, double width, double height, double corner, std::uint32_t rgb, double alpha) {
    fill(rgb, alpha);
    // A corner of zero or less falls back to a plain rectangle.
    if (corner > 0) {
        roundRect(x, y, width, height, corner);
    } else {
        rect(x, y, width, height);
    }
    return end();
}

Gfx& Gfx::blob(const std::vector<Point>& points, std::uint32_t rgb, double alpha) {
    return fill(rgb, alpha).polygon(points).end();
}

// Copies the commands, so the Gfx can be drawn on further without changing the shape already
// returned.
Json Gfx::shape() const { return {{"kind", "shape"}, {"graphics", m_ops}}; }

Json text(const std::string& value, double size, std::uint32_t rgb, double width, double height, const std::string& align) {
    return {{"kind", "text"}, {"text", value}, {"font", "NanumGothic"}, {"size", rounded(size)}, {"color", colour(rgb)},
            {"bold", true}, {"align", align}, {"box", {{"width", rounded(width)}, {"height", rounded(height)}}}};
}

Json textSpan(const std::string& value, double size, std::uint32_t rgb, double x, double y, double width, double height) {
    return anonymous(text(value, size, rgb, width, height), x, y);
}

// A position of 0 is left out. The test comes before rounding, so an x of 0.001 is still written,
// as 0.
Json span(const std::string& instance, Json symbol, double x, double y) {
    Json result = {{"instance", instance}, {"symbol", std::move(symbol)}};
    if (x != 0) {
        result["x"] = rounded(x);
    }
    if (y != 0) {
        result["y"] = rounded(y);
    }
    return result;
}

// Reuses span so that positions follow the same rules, then drops the empty instance name from the
// result.
Json anonymous(Json symbol, double x, double y) {
    Json result = span("", std::move(symbol), x, y);
    result.erase("instance");
    return result;
}

// Takes the span by value and returns the changed copy, so the caller's original keeps its own
// range. Both ends are included: frames(s, 2, 2) shows it on frame 2 alone.
Json frames(Json span, int first, int last) {
    span["firstFrame"] = first;
    span["lastFrame"] = last;
    return span;
}

Json scaled(Json span, double scale) {
    if (scale != 1) {
        span["scaleX"] = rounded(scale);
        span["scaleY"] = rounded(scale);
    }
    return span;
}

Json keyframe(int frame, std::initializer_list<std::pair<const char*, double>> values) {
    Json result = {{"frame", frame}};
    for (const auto& [key, value] : values) {
        // "scale" is shorthand that sets both axes; other keys are written as given. The
        // conversion to std::string compares the text, since comparing the pointers would compare
        // addresses.
        if (std::string(key) == "scale") {
            result["scaleX"] = rounded(value);
            result["scaleY"] = rounded(value);
        } else {
            result[key] = rounded(value);
        }
    }
    return result;
}

Json layer(std::vector<Json> spans) { return {{"spans", std::move(spans)}}; }

Json clip(int frameCount, std::vector<Json> layers, std::vector<Json> actions) {
    Json result = {{"kind", "clip"}, {"frames", frameCount}, {"layers", std::move(layers)}};
    // Without actions the key is missing altogether, not an empty list.
    if (!actions.empty()) {
        result["actions"] = std::move(actions);
    }
    return result;
}

Json sprite(std::vector<Json> children) { return {{"kind", "sprite"}, {"children", std::move(children)}}; }

// Acts on the clip that holds the action; stopChild adds a target to stop a named child instead.
Json stopAt(int frame) { return {{"frame", frame}, {"do", "stop"}}; }
Json raise(int frame, const std::string& type) { return {{"frame", frame}, {"do", "event"}, {"type", type}}; }

// frame is when the parent triggers the action, from is where the child starts playing; the latter
// is stored under "to".
Json startChild(int frame, const std::string& target, int from) {
    return {{"frame", frame}, {"do", "gotoAndPlay"}, {"to", from}, {"target", target}};
}

Json stopChild(int frame, const std::string& target) { return {{"frame", frame}, {"do", "stop"}, {"target", target}}; }

void Library::add(const std::string& name, Json symbol) {
    // A repeated name throws instead of replacing the first symbol, so a naming clash shows up
    // while the art is being built.
    if (m_symbols.contains(name)) {
        throw std::logic_error("the art defines the symbol " + name + " twice");
    }
    m_symbols[name] = std::move(symbol);
}

// Stores the points in the same flat form that stroke uses. Unlike add, a repeated name replaces
// the earlier path.
void Library::addPath(const std::string& name, const std::vector<Point>& points) { m_paths[name] = flat(points); }

}  // namespace art::symbols
