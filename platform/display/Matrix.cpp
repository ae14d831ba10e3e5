/*
 * Holds the Matrix operations that need more than inline arithmetic: inversion, bounds, box
 * building, rotation and text. The mutating ones overwrite all six fields or go through concat, so
 * they act after what is stored.
 */
#include "platform/display/Matrix.h"

#include "platform/core/Value.h"

#include <cmath>

namespace platform::display {

void Matrix::invert()
{
    *this = inverted();
}

Matrix Matrix::inverted() const
{
    double det = determinant();
    // A NaN or infinite determinant is handled like zero, and that result cannot be inverted back.
    if (det == 0 || !std::isfinite(det)) {
        return {0, 0, 0, 0, -tx, -ty};
    }
    double ia = d / det;
    double ib = -b / det;
    double ic = -c / det;
    double id = a / det;
    // Undoes the translation in inverted scale: a = d = 2, tx = 10 gives 0.5 and -5, so 3 maps to
    // 16 and back to 3.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Rectangle Matrix::transformRect(const Rectangle& r) const
{
    // Rotation or skew can make any corner the extreme, so two would not do.
    const Point corners[4] = {transformPoint({r.x, r.y}), transformPoint({r.right(), r.y}),
                              transformPoint({r.x, r.bottom()}), transformPoint({r.right(), r.bottom()})};
    return Rectangle::around(corners, 4);
}

void Matrix::createBox(double scaleX, double scaleY, double rotation, double txValue, double tyValue)
{
    double cosR = std::cos(rotation);
    double sinR = std::sin(rotation);
    *this = {scaleX * cosR, scaleX * sinR, -scaleY * sinR, scaleY * cosR, txValue, tyValue};
}

void Matrix::createGradientBox(double width, double height, double rotation, double txValue, double tyValue)
{
    // The gradient square is centred on zero, hence the half-size shift: width 200 at tx 0 spans
    // 100 - 100 to 100 + 100.
    createBox(width / 1638.4, height / 1638.4, rotation, txValue + width / 2, tyValue + height / 2);
}

void Matrix::rotate(double angleRadians)
{
    double cosR = std::cos(angleRadians);
    double sinR = std::sin(angleRadians);
    // The translation turns too: tx = 10 becomes ty = 10 after a quarter turn.
    concat(Matrix(cosR, sinR, -sinR, cosR, 0, 0));
}

bool Matrix::isFinite() const
{
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d) && std::isfinite(tx) &&
           std::isfinite(ty);
}

std::string Matrix::toString() const
{
    using core::numberToText;
    return "(a=" + numberToText(a) + ", b=" + numberToText(b) + ", c=" + numberToText(c) + ", d=" +
           numberToText(d) + ", tx=" + numberToText(tx) + ", ty=" + numberToText(ty) + ")";
}

}  // namespace platform::display
