#pragma once

#include "platform/display/Rectangle.h"

#include <cstdint>
#include <memory>

namespace platform::display {
class Bitmap;
class BitmapData;
class DisplayObject;
}  // namespace platform::display

namespace runtime::display {

// Snapshots of display objects and turns about their centre or by quarter turns; no state. A snapshot draws
// the object in its own coordinates (its position, scale and rotation do not act) and cuts off what falls outside
// the bitmap. Drawing goes through the renderer that the host installs for BitmapData::draw.
struct DisplayObjectConverter final {
    // Transparent, of the object's current width x height, the object at its own origin, smoothed.
    static std::shared_ptr<platform::display::BitmapData> createBitmapData(
        const std::shared_ptr<platform::display::DisplayObject>& obj);
    // Transparent, of rect's size: the region rect of the object's own coordinate space, smoothed.
    static std::shared_ptr<platform::display::BitmapData> createBitmapDataByBounds(
        const std::shared_ptr<platform::display::DisplayObject>& obj, const platform::display::Rectangle& rect);
    // A bitmap of createBitmapData with automatic pixel snapping and smoothing.
    static std::shared_ptr<platform::display::Bitmap> createBitmap(
        const std::shared_ptr<platform::display::DisplayObject>& obj);
    // A bitmap of createBitmapDataByBounds, never snapped to whole pixels (slides stay smooth), with smoothing.
    static std::shared_ptr<platform::display::Bitmap> createBitmapByBounds(
        const std::shared_ptr<platform::display::DisplayObject>& obj, const platform::display::Rectangle& rect);
    // The region snapshot at the origin of a bitmap of rect's size, with automatic pixel snapping and smoothing.
    static std::shared_ptr<platform::display::Bitmap> cutNConvertToBitmap(
        const std::shared_ptr<platform::display::DisplayObject>& obj, const platform::display::Rectangle& rect);

    // Turns the object by degrees about its centre; returns it.
    static std::shared_ptr<platform::display::DisplayObject> rotate(
        const std::shared_ptr<platform::display::DisplayObject>& obj, double degrees);
    // Turns the object by the nearest whole number of quarter turns and moves it back over the area that starts
    // at its origin; returns it.
    static std::shared_ptr<platform::display::DisplayObject> rotate90Degree(
        const std::shared_ptr<platform::display::DisplayObject>& obj, std::uint32_t degrees = 90);
};

}  // namespace runtime::display
