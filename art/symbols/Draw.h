#pragma once

// Private to art/symbols: the building blocks of movie-file symbols. Only this folder's sources include it.

#include "art/model/Geometry.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace art::symbols {

using Json = nlohmann::json;
using model::Point;

// Coordinates are written with two decimals: small files, and the same text on every machine.
double rounded(double value);
Json flat(const std::vector<Point>& points);
std::string colour(std::uint32_t rgb);

// Records Graphics commands for a shape symbol.
class Gfx {
public:
    Gfx& fill(std::uint32_t rgb, double alpha = 1);
    Gfx& radial(std::uint32_t inner, std::uint32_t outer, double cx, double cy, double radius);
    Gfx& linear(std::uint32_t top, std::uint32_t bottom, double x, double y, double width, double height);
    Gfx& end();
    Gfx& line(double thickness, std::uint32_t rgb, double alpha = 1);
    Gfx& noLine();
    Gfx& circle(double x, double y, double radius);
    Gfx& ellipse(double cx, double cy, double rx, double ry);
    Gfx& rect(double x, double y, double width, double height);
    Gfx& roundRect(double x, double y, double width, double height, double corner);
    Gfx& polygon(const std::vector<Point>& points);
    Gfx& moveTo(double x, double y);
    Gfx& lineTo(double x, double y);
    Gfx& curveTo(double cx, double cy, double x, double y);
    Gfx& stroke(const std::vector<Point>& points, double thickness, std::uint32_t rgb, double alpha = 1);
    Gfx& strokePath(const std::string& path, int to, double thickness, std::uint32_t rgb, double alpha = 1);

    // Filled one-liners: a fill, the figure, the end.
    Gfx& disc(double x, double y, double radius, std::uint32_t rgb, double alpha = 1);
    Gfx& oval(double cx, double cy, double rx, double ry, std::uint32_t rgb, double alpha = 1);
    Gfx& box(double x, double y, double width, double height, double corner, std::uint32_t rgb, double alpha = 1);
    Gfx& blob(const std::vector<Point>& points, std::uint32_t rgb, double alpha = 1);

    Json shape() const;
    bool empty() const { return m_ops.empty(); }

private:
    Gfx& op(Json command);

    std::vector<Json> m_ops;
};

// Static bold text in a box of the given size; its instance stands at the box's top-left corner.
Json text(const std::string& value, double size, std::uint32_t rgb, double width, double height,
          const std::string& align = "center");
// The same text placed with its box's corner at (x, y).
Json textSpan(const std::string& value, double size, std::uint32_t rgb, double x, double y, double width, double height);

// A placed instance: symbol is a linkage name or an inline symbol.
Json span(const std::string& instance, Json symbol, double x = 0, double y = 0);
Json anonymous(Json symbol, double x = 0, double y = 0);  // no instance name the code looks for
Json frames(Json span, int first, int last);
Json scaled(Json span, double scale);
Json keyframe(int frame, std::initializer_list<std::pair<const char*, double>> values);

Json layer(std::vector<Json> spans);
Json clip(int frameCount, std::vector<Json> layers, std::vector<Json> actions = {});
Json sprite(std::vector<Json> children);

Json stopAt(int frame);
Json raise(int frame, const std::string& type);
Json startChild(int frame, const std::string& target, int from);
Json stopChild(int frame, const std::string& target);

// The symbol table and the named paths of the movie being written.
class Library {
public:
    void add(const std::string& name, Json symbol);
    void addPath(const std::string& name, const std::vector<Point>& points);
    bool has(const std::string& name) const { return m_symbols.contains(name); }
    const Json& symbols() const { return m_symbols; }
    const Json& paths() const { return m_paths; }

private:
    Json m_symbols = Json::object();
    Json m_paths = Json::object();
};

}  // namespace art::symbols
