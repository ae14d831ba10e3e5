#include "runtime/utils/MathSupporter.h"

#include <cmath>
#include <numbers>

namespace runtime::utils {

namespace {

double draw()
{
    return platform::loop::MainLoop::instance().random();
}

double nearest(double x)
{
    return std::floor(x + 0.5);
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
    int index = static_cast<int>(nearest((n + 1) * draw())) - 1;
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
    if (digits == 0) {
        digits = 1;
    }
    std::uint32_t power = 1;
    for (std::uint32_t i = 0; i < digits; ++i) {
        power *= 10;
    }
    return nearest(x * power) / power;
}

double MathSupporter::getSizeRate(double width, double height)
{
    return nearest(width / height * 100) / 100;
}

}  // namespace runtime::utils
