#pragma once

#include "platform/display/Point.h"

#include <cstddef>
#include <string>

namespace platform::display {

// An axis-aligned rectangle by its top-left corner and size; a plain value. A rectangle whose width or height is
// not positive is empty.
struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr Rectangle() = default;
    constexpr Rectangle(double xValue, double yValue, double widthValue, double heightValue)
        : x(xValue), y(yValue), width(widthValue), height(heightValue)
    {
    }

    constexpr double left() const { return x; }
    constexpr double right() const { return x + width; }
    constexpr double top() const { return y; }
    constexpr double bottom() const { return y + height; }
    // Moving an edge keeps the opposite edge where it is.
    constexpr void left(double value)
    {
        width += x - value;
        x = value;
    }
    constexpr void right(double value) { width = value - x; }
    constexpr void top(double value)
    {
        height += y - value;
        y = value;
    }
    constexpr void bottom(double value) { height = value - y; }
    constexpr Point topLeft() const { return {x, y}; }
    constexpr Point bottomRight() const { return {right(), bottom()}; }
    constexpr Point size() const { return {width, height}; }

    constexpr bool isEmpty() const { return !(width > 0) || !(height > 0); }
    constexpr void setEmpty() { x = y = width = height = 0; }
    constexpr bool contains(double px, double py) const
    {
        return px >= x && px < x + width && py >= y && py < y + height;
    }
    constexpr bool containsPoint(const Point& point) const { return contains(point.x, point.y); }
    constexpr bool containsRect(const Rectangle& other) const
    {
        return !other.isEmpty() && other.x >= x && other.y >= y && other.right() <= right() &&
               other.bottom() <= bottom();
    }
    constexpr bool intersects(const Rectangle& other) const { return !intersection(other).isEmpty(); }
    // The common area; an empty rectangle at 0, 0 when there is none.
    constexpr Rectangle intersection(const Rectangle& other) const
    {
        double l = x > other.x ? x : other.x;
        double t = y > other.y ? y : other.y;
        double r = right() < other.right() ? right() : other.right();
        double b = bottom() < other.bottom() ? bottom() : other.bottom();
        if (isEmpty() || other.isEmpty() || r <= l || b <= t) {
            return {};
        }
        return {l, t, r - l, b - t};
    }
    // The smallest rectangle holding both; an empty side does not count.
    constexpr Rectangle unionWith(const Rectangle& other) const
    {
        if (isEmpty()) {
            return other;
        }
        if (other.isEmpty()) {
            return *this;
        }
        double l = x < other.x ? x : other.x;
        double t = y < other.y ? y : other.y;
        double r = right() > other.right() ? right() : other.right();
        double b = bottom() > other.bottom() ? bottom() : other.bottom();
        return {l, t, r - l, b - t};
    }
    // The smallest rectangle holding the points (at least one).
    static Rectangle around(const Point* points, std::size_t count);
    constexpr void inflate(double dx, double dy)
    {
        x -= dx;
        y -= dy;
        width += 2 * dx;
        height += 2 * dy;
    }
    constexpr void offset(double dx, double dy)
    {
        x += dx;
        y += dy;
    }
    std::string toString() const;

    bool operator==(const Rectangle&) const = default;
};

}  // namespace platform::display
