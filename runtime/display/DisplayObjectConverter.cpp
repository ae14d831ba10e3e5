/*
 * Draws display objects into transparent bitmaps and turns objects through their matrix. The
 * whole-object and region snapshots start from a blank buffer, and the bitmap makers wrap those
 * snapshots with differing pixel snapping. The two rotations work on a copy of the object's matrix
 * and assign it back at the end, so they change the object passed in. Callers must pass a non-null
 * object.
 */
#include "runtime/display/DisplayObjectConverter.h"

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

#include <cmath>
#include <numbers>

namespace runtime::display {

using platform::core::make;
using platform::display::Bitmap;
using platform::display::BitmapData;
using platform::display::Matrix;
using platform::display::PixelSnapping;

namespace {

// Fully transparent white.
constexpr std::uint32_t Clear = 0x00FFFFFF;

// The one shared identity transform of snapshots drawn at the object's own origin.
const Matrix& identity()
{
    static const Matrix matrix;
    return matrix;
}

std::shared_ptr<BitmapData> blank(double width, double height)
{
    // The casts drop fractions: a size of 100.9 x 50.2 gives a 100 x 50 buffer.
    return make<BitmapData>(static_cast<int>(width), static_cast<int>(height), true, Clear);
}

}  // namespace

std::shared_ptr<BitmapData> DisplayObjectConverter::createBitmapData(
    const std::shared_ptr<platform::display::DisplayObject>& obj)
{
    auto data = blank(obj->width(), obj->height());
    data->draw(obj, identity(), std::nullopt, std::nullopt, true);
    return data;
}

std::shared_ptr<BitmapData> DisplayObjectConverter::createBitmapDataByBounds(
    const std::shared_ptr<platform::display::DisplayObject>& obj, const platform::display::Rectangle& rect)
{
    auto data = blank(rect.width, rect.height);
    // Shifting by minus the corner brings the region to the bitmap's origin: with rect.x at 30, a
    // point at x = 30 lands at 0.
    data->draw(obj, Matrix(1, 0, 0, 1, -rect.x, -rect.y), std::nullopt, std::nullopt, true);
    return data;
}

std::shared_ptr<Bitmap> DisplayObjectConverter::createBitmap(const std::shared_ptr<platform::display::DisplayObject>& obj)
{
    return make<Bitmap>(createBitmapData(obj), PixelSnapping::AUTO, true);
}

std::shared_ptr<Bitmap> DisplayObjectConverter::createBitmapByBounds(
    const std::shared_ptr<platform::display::DisplayObject>& obj, const platform::display::Rectangle& rect)
{
    return make<Bitmap>(createBitmapDataByBounds(obj, rect), PixelSnapping::NEVER, true);
}

std::shared_ptr<Bitmap> DisplayObjectConverter::cutNConvertToBitmap(
    const std::shared_ptr<platform::display::DisplayObject>& obj, const platform::display::Rectangle& rect)
{
    auto region = createBitmapDataByBounds(obj, rect);
    auto data = blank(rect.width, rect.height);
    data->copyPixels(*region, region->rect(), {0, 0});
    // The returned bitmap holds only the copy, so the intermediate buffer can be freed at once.
    region->dispose();
    return make<Bitmap>(data, PixelSnapping::AUTO, true);
}

std::shared_ptr<platform::display::DisplayObject> DisplayObjectConverter::rotate(
    const std::shared_ptr<platform::display::DisplayObject>& obj, double degrees)
{
    Matrix matrix = obj->matrix();
    auto centre = matrix.transformPoint({obj->width() / 2, obj->height() / 2});
    // Rotation acts about the origin, so the pivot is moved there, turned and moved back; without
    // both moves the object would swing around its parent's origin.
    matrix.translate(-centre.x, -centre.y);
    matrix.rotate(degrees * std::numbers::pi / 180);
    matrix.translate(centre.x, centre.y);
    obj->matrix(matrix);
    return obj;
}

std::shared_ptr<platform::display::DisplayObject> DisplayObjectConverter::rotate90Degree(
    const std::shared_ptr<platform::display::DisplayObject>& obj, std::uint32_t degrees)
{
    // Rounds to the nearest quarter and wraps at four: 44 gives 0, 45 gives 1, 270 gives 3 and 360
    // gives 0 again.
    auto turns = static_cast<int>(static_cast<std::uint64_t>(std::floor(degrees / 90.0 + 0.5)) % 4);
    double width = obj->width();
    double height = obj->height();
    // Exact quarter turns, so that no rounding error of sine and cosine creeps into the matrix.
    static const Matrix quarter[4] = {Matrix(1, 0, 0, 1, 0, 0), Matrix(0, 1, -1, 0, 0, 0), Matrix(-1, 0, 0, -1, 0, 0),
                                      Matrix(0, -1, 1, 0, 0, 0)};
    Matrix matrix = obj->matrix();
    matrix.concat(quarter[turns]);
    if (turns == 1) {
        // A quarter turn maps (x, y) to (-y, x), so an unmoved 200 x 100 object covers x from -100
        // to 0; adding the old height of 100 brings it back to start at 0.
        matrix.translate(height, 0);
    } else if (turns == 2) {
        matrix.translate(width, height);
    } else if (turns == 3) {
        matrix.translate(0, width);
    }
    obj->matrix(matrix);
    return obj;
}

}  // namespace runtime::display
