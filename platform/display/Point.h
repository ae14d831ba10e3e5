#pragma once

#include <cmath>
#include <string>

namespace platform::display {

// A point in some coordinate space; a plain value.
struct Point {
    double x = 0;
    double y = 0;

    constexpr Point() = default;
    constexpr Point(double xValue, double yValue) : x(xValue), y(yValue) {}

    double length() const { return std::hypot(x, y); }
    constexpr Point add(const Point& other) const { return {x + other.x, y + other.y}; }
    constexpr Point subtract(const Point& other) const { return {x - other.x, y - other.y}; }
    constexpr void offset(double dx, double dy)
    {
        x += dx;
        y += dy;
    }
    // Scales the point so that its length becomes `thickness`; a zero point stays zero.
    void normalize(double thickness);
    std::string toString() const;

    static double distance(const Point& a, const Point& b) { return a.subtract(b).length(); }
    // The point at `f` between b (f = 0) and a (f = 1), as the runtime defines it.
    static constexpr Point interpolate(const Point& a, const Point& b, double f)
    {
        return {b.x + (a.x - b.x) * f, b.y + (a.y - b.y) * f};
    }
    static Point polar(double length, double angleRadians)
    {
        return {length * std::cos(angleRadians), length * std::sin(angleRadians)};
    }

    bool operator==(const Point&) const = default;
};

}  // namespace platform::display
