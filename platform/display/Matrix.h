#pragma once

#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"

#include <string>

namespace platform::display {

// A 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty; a plain value.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    constexpr Matrix() = default;
    constexpr Matrix(double aValue, double bValue, double cValue, double dValue, double txValue, double tyValue)
        : a(aValue), b(bValue), c(cValue), d(dValue), tx(txValue), ty(tyValue)
    {
    }

    constexpr void identity() { *this = Matrix(); }
    constexpr bool isIdentity() const { return *this == Matrix(); }
    // This transform followed by `then`, stored in this matrix.
    constexpr void concat(const Matrix& then) { *this = followedBy(then); }
    // This transform followed by `then`, as a new matrix.
    constexpr Matrix followedBy(const Matrix& then) const
    {
        return {a * then.a + b * then.c,         a * then.b + b * then.d,         c * then.a + d * then.c,
                c * then.b + d * then.d,         tx * then.a + ty * then.c + then.tx, tx * then.b + ty * then.d + then.ty};
    }
    // Inverts in place; a matrix that cannot be inverted becomes one that maps everything to its translation's
    // opposite with zero scale, as the runtime does.
    void invert();
    Matrix inverted() const;
    constexpr double determinant() const { return a * d - b * c; }

    constexpr Point transformPoint(const Point& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr Point deltaTransformPoint(const Point& p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
    // The axis-aligned bounds of the transformed rectangle (an empty rectangle stays empty at its mapped corner).
    Rectangle transformRect(const Rectangle& r) const;

    // Scale, then rotation (radians), then translation.
    void createBox(double scaleX, double scaleY, double rotation = 0, double txValue = 0, double tyValue = 0);
    // The box a gradient fills: the unit gradient square (-819.2 .. 819.2) mapped onto width x height at tx, ty.
    void createGradientBox(double width, double height, double rotation = 0, double txValue = 0,
                           double tyValue = 0);
    constexpr void translate(double dx, double dy)
    {
        tx += dx;
        ty += dy;
    }
    constexpr void scale(double sx, double sy) { concat(Matrix(sx, 0, 0, sy, 0, 0)); }
    void rotate(double angleRadians);

    bool isFinite() const;
    std::string toString() const;

    bool operator==(const Matrix&) const = default;
};

}  // namespace platform::display
