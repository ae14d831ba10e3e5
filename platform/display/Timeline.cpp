/*
 * Works out the matrix and alpha of a span's instance on a given frame. The keyframes around the
 * frame are found first and held or blended, then the offset from a follow path is added to the
 * translation. Nothing is kept between calls, so frames can be asked for in any order.
 */
#include "platform/display/Timeline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::display {

namespace {

double lerp(double from, double to, double t)
{
    return from + (to - from) * t;
}

Matrix matrixOf(const TimelineKeyframe& key)
{
    return key.usesMatrix ? key.matrix
                          : Timeline::composeMatrix(key.x, key.y, key.scaleX, key.scaleY, key.rotation);
}

// Blending the properties keeps a turn at full size: halfway from 0 to 180 degrees is 90, while
// blending the two matrices would shrink the instance to nothing. Angles blend as plain numbers,
// so 350 to 10 turns back through 180.
Matrix between(const TimelineKeyframe& from, const TimelineKeyframe& to, double t)
{
    if (!from.usesMatrix && !to.usesMatrix) {
        return Timeline::composeMatrix(lerp(from.x, to.x, t), lerp(from.y, to.y, t), lerp(from.scaleX, to.scaleX, t),
                                       lerp(from.scaleY, to.scaleY, t), lerp(from.rotation, to.rotation, t));
    }
    const Matrix a = matrixOf(from);
    const Matrix b = matrixOf(to);
    return {lerp(a.a, b.a, t), lerp(a.b, b.b, t), lerp(a.c, b.c, t), lerp(a.d, b.d, t), lerp(a.tx, b.tx, t),
            lerp(a.ty, b.ty, t)};
}

}  // namespace

Matrix Timeline::composeMatrix(double x, double y, double scaleX, double scaleY, double rotationDegrees)
{
    if (rotationDegrees == 0) {
        return {scaleX, 0, 0, scaleY, x, y};
    }
    const double radians = rotationDegrees * std::numbers::pi / 180.0;
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    return {scaleX * cosine, scaleX * sine, -scaleY * sine, scaleY * cosine, x, y};
}

Timeline::Placement Timeline::placementAt(const TimelineSpan& span, int frame)
{
    Placement placement;
    const auto& keys = span.keyframes;
    if (!keys.empty()) {
        // The last keyframe at or before the frame; before the first keyframe, the first one holds.
        auto next = std::upper_bound(keys.begin(), keys.end(), frame,
                                     [](int f, const TimelineKeyframe& key) { return f < key.frame; });
        if (next == keys.begin()) {
            placement.matrix = matrixOf(keys.front());
            placement.alpha = keys.front().alpha;
        } else {
            const TimelineKeyframe& from = *(next - 1);
            if (next == keys.end() || !from.tween || from.frame == frame) {
                placement.matrix = matrixOf(from);
                placement.alpha = from.alpha;
            } else {
                // `next` lies strictly after `frame`, so the divisor is at least 1. Keyframes at 1
                // and 11 give t = 0.5 on frame 6.
                const double t = static_cast<double>(frame - from.frame) / static_cast<double>(next->frame - from.frame);
                placement.matrix = between(from, *next, t);
                placement.alpha = lerp(from.alpha, next->alpha, t);
            }
        }
    }
    // Without one full x, y pair the unsigned subtraction below would wrap around.
    if (span.followPath && span.followPath->size() >= 2) {
        const auto& points = *span.followPath;
        const double last = static_cast<double>(points.size() / 2 - 1);
        // Clamping holds the instance at either end of the path. Six numbers make three points, so
        // `last` is 2; from 0 with step 0.5, the third frame after firstFrame gives 1.5, midway
        // between points 1 and 2.
        const double index = std::clamp(span.followFrom + (frame - span.firstFrame) * span.followStep, 0.0, last);
        const auto low = static_cast<std::size_t>(std::floor(index));
        const std::size_t high = std::min(low + 1, static_cast<std::size_t>(last));
        const double t = index - static_cast<double>(low);
        placement.matrix.tx += lerp(points[low * 2], points[high * 2], t);
        placement.matrix.ty += lerp(points[low * 2 + 1], points[high * 2 + 1], t);
    }
    return placement;
}

}  // namespace platform::display
