#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Rectangle.h"

#include <memory>
#include <optional>
#include <string>

namespace runtime::display {

// A bitmap that resizes by nine slices: with a grid, the corners keep their size, the edges stretch along one
// axis and the centre along both; without one it scales like a plain bitmap. It keeps its own copy of the
// source pixels and owns what it shows: whenever it replaces the shown pixels it disposes the old ones, the
// data given to the constructor included.
class ScaleBitmap : public platform::display::Bitmap {
public:
    // The pixel data is required; throws ArgumentError without it.
    explicit ScaleBitmap(std::shared_ptr<platform::display::BitmapData> bitmapData,
                         const std::string& pixelSnapping = platform::display::PixelSnapping::AUTO,
                         bool smoothing = false);

    // New source pixels (copied); the grid stays when it fits them, and the pixels are rebuilt at their size.
    using Bitmap::bitmapData;
    void bitmapData(const std::shared_ptr<platform::display::BitmapData>& value);
    const std::shared_ptr<platform::display::BitmapData>& getOriginalBitmapData() const { return m_originalBitmap; }

    using Bitmap::height;
    using Bitmap::width;
    void width(double value) override;
    void height(double value) override;

    const std::optional<platform::display::Rectangle>& scale9Grid() const { return m_scale9Grid; }
    // A grid must fit the source (right and bottom edges inside it), else the error "#001 - The _scale9Grid does
    // not match the original BitmapData" is raised and nothing changes.
    void scale9Grid(const std::optional<platform::display::Rectangle>& value);

    // Without a grid: scales. With one: rebuilds the pixels at the size, never below the fixed borders.
    void setSize(double width, double height);

protected:
    void resizeBitmap(double width, double height);

private:
    bool fits(const platform::display::Rectangle& grid) const;
    void show(const std::shared_ptr<platform::display::BitmapData>& pixels);

    std::shared_ptr<platform::display::BitmapData> m_originalBitmap;
    std::optional<platform::display::Rectangle> m_scale9Grid;
};

}  // namespace runtime::display
