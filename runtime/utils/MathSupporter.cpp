#include "runtime/utils/MathSupporter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace runtime::utils {

namespace {

double draw()
{
    return platform::loop::MainLoop::instance().random();
}

// From 2^52 on every double is a whole number.
constexpr double WholeFrom = 4503599627370496.0;

// The nearest integer, halves going upward. Not floor(x + 0.5): that sum rounds 0.49999999999999994 up to 1 and
// moves odd numbers above 2^52 to the next even one. x - floor(x) is exact, so the half is compared exactly.
double nearest(double x)
{
    if (!(std::abs(x) < WholeFrom)) {
        return x;
    }
    double whole = std::floor(x);
    return x - whole >= 0.5 ? whole + 1 : whole;
}

}  // namespace

double MathSupporter::absCeil(double x)
{
    return x < 0 ? std::floor(x) : std::ceil(x);
}

std::size_t MathSupporter::checkedChanceIndex(const std::vector<double>& chances, std::size_t itemCount)
{
    double u = draw();
    double from = 0;
    std::size_t index = 0;
    for (; index < chances.size(); ++index) {
        double to = from + chances[index];
        if (u >= from && u < to) {
            break;
        }
        from = to;
    }
    if (index >= itemCount) {
        throw platform::core::RangeError("MathSupporter.getChanceOfItem drew item " + std::to_string(index) +
                                         " of a list of " + std::to_string(itemCount) +
                                         " items; give one item more than chances");
    }
    return index;
}

double MathSupporter::getDestance(const platform::display::Point& p, const platform::display::Point& q)
{
    return std::hypot(q.x - p.x, q.y - p.y);
}

double MathSupporter::getRadientValue(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

double MathSupporter::getDegreeValue(double radians)
{
    return radians * 180 / std::numbers::pi;
}

int MathSupporter::getRandomIndex(int n)
{
    int index = static_cast<int>(nearest((static_cast<double>(n) + 1) * draw()) - 1);
    if (index < 0) {
        index = 0;
    }
    if (index >= n) {
        index = n - 1;
    }
    return index;
}

int MathSupporter::getRandomIndexExceptNum(int n, int except)
{
    // Below 2 indices getRandomIndex has one possible result; when that is the excluded one, no draw can end.
    int only = n >= 1 ? 0 : n - 1;
    if (n < 2 && only == except) {
        throw platform::core::ArgumentError("MathSupporter.getRandomIndexExceptNum(" + std::to_string(n) + ", " +
                                            std::to_string(except) +
                                            "): every index is excluded; give at least 2 indices");
    }
    int index = getRandomIndex(n);
    while (index == except) {
        index = getRandomIndex(n);
    }
    return index;
}

int MathSupporter::getRandomIntSign()
{
    return getRandomRange(1) < 0 ? -1 : 1;
}

double MathSupporter::getRandomRange(double range)
{
    return range / 2 - range * draw();
}

double MathSupporter::getRoundPoint(double x, std::uint32_t digits)
{
    // No double has a decimal digit beyond the 308th place that a power of ten can reach.
    const auto places = std::clamp<std::uint32_t>(digits, 1, std::numeric_limits<double>::max_exponent10);
    const double power = std::pow(10.0, places);
    const double scaled = x * power;
    if (!(std::abs(scaled) < WholeFrom)) {
        return x;  // no digit of x lies below that place
    }
    return nearest(scaled) / power;
}

double MathSupporter::getSizeRate(double width, double height)
{
    return nearest(width / height * 100) / 100;
}

}  // namespace runtime::utils
