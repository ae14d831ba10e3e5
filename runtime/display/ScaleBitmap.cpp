/*
 * Shows a bitmap whose pixels are rebuilt on resize when a nine-slice grid is set, and which is
 * merely scaled when none is. The untouched copy in m_originalBitmap is the source of each
 * rebuild, so repeated resizing does not degrade the picture. Size changes go through setSize,
 * which picks scaling or resizeBitmap, and replacement pixels go through show, which frees the old
 * ones. With a grid, the size lies in the pixel buffer rather than in the scale factors.
 */
#include "runtime/display/ScaleBitmap.h"

#include "platform/core/Error.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Matrix.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace runtime::display {

using platform::display::BitmapData;
using platform::display::Matrix;
using platform::display::Rectangle;

namespace {

// Runs while the constructor's base argument is being built, so a null is refused before Bitmap
// sees it.
std::shared_ptr<BitmapData> required(std::shared_ptr<BitmapData> bitmapData)
{
    if (!bitmapData) {
        throw platform::core::ArgumentError("ScaleBitmap needs pixel data to show; it was given none");
    }
    return bitmapData;
}

// A buffer side: whole pixels, at least one (a buffer cannot be empty).
int pixels(double size)
{
    return std::max(1, static_cast<int>(std::lround(size)));
}

}  // namespace

// The copy is taken from the base's pixels because the parameter has already been moved from; the
// base is initialised before the members.
ScaleBitmap::ScaleBitmap(std::shared_ptr<BitmapData> bitmapData, const std::string& pixelSnapping, bool smoothing)
    : Bitmap(required(std::move(bitmapData)), pixelSnapping, smoothing),
      m_originalBitmap(Bitmap::bitmapData()->clone())
{
}

void ScaleBitmap::show(const std::shared_ptr<BitmapData>& pixels)
{
    // The new pixels are set before the old are disposed, so the bitmap does not point at a freed
    // buffer; passing the buffer already shown leaves it alive.
    auto old = Bitmap::bitmapData();
    Bitmap::bitmapData(pixels);
    if (old && old != pixels && !old->isDisposed()) {
        old->dispose();
    }
}

bool ScaleBitmap::fits(const Rectangle& grid) const
{
    return grid.right() <= m_originalBitmap->width() && grid.bottom() <= m_originalBitmap->height();
}

void ScaleBitmap::bitmapData(const std::shared_ptr<BitmapData>& value)
{
    // A null throws here, before the source, the grid or the shown pixels have changed.
    m_originalBitmap = required(value)->clone();
    if (m_scale9Grid && fits(*m_scale9Grid)) {
        setSize(value->width(), value->height());
    } else if (m_scale9Grid) {
        // A grid that reaches past the new source cannot be used, so it is dropped and the new
        // pixels appear at their natural size.
        m_scale9Grid.reset();
        show(m_originalBitmap->clone());
        scaleX(1);
        scaleY(1);
    } else {
        show(m_originalBitmap->clone());
    }
}

void ScaleBitmap::width(double value)
{
    if (value != width()) {
        setSize(value, height());
    }
}

void ScaleBitmap::height(double value)
{
    if (value != height()) {
        setSize(width(), value);
    }
}

void ScaleBitmap::scale9Grid(const std::optional<Rectangle>& value)
{
    if (value == m_scale9Grid) {
        return;
    }
    if (!value) {
        // The size is read before show swaps the pixels, since it depends on them; setSize then
        // restores it by scaling.
        double shownWidth = width();
        double shownHeight = height();
        m_scale9Grid.reset();
        show(m_originalBitmap->clone());
        setSize(shownWidth, shownHeight);
        return;
    }
    if (!fits(*value)) {
        throw platform::core::Error("#001 - The _scale9Grid does not match the original BitmapData");
    }
    m_scale9Grid = value;
    // The shown size moves from the scale into the pixels: 100 pixels at scale 2 become a 200
    // pixel buffer at scale 1. Leaving the scale at 2 would double the size again.
    resizeBitmap(width(), height());
    scaleX(1);
    scaleY(1);
}

void ScaleBitmap::setSize(double width, double height)
{
    if (!m_scale9Grid) {
        const auto& shown = Bitmap::bitmapData();
        scaleX(width / shown->width());
        scaleY(height / shown->height());
        return;
    }
    // Source size minus grid size is what the fixed borders need: a 100 wide source with a 60 wide
    // grid cannot go below 40.
    width = std::max(width, m_originalBitmap->width() - m_scale9Grid->width);
    height = std::max(height, m_originalBitmap->height() - m_scale9Grid->height);
    resizeBitmap(width, height);
}

void ScaleBitmap::resizeBitmap(double width, double height)
{
    const Rectangle& grid = *m_scale9Grid;
    int targetWidth = pixels(width);
    int targetHeight = pixels(height);
    double sourceWidth = m_originalBitmap->width();
    double sourceHeight = m_originalBitmap->height();
    auto buffer = platform::core::make<BitmapData>(targetWidth, targetHeight, true, 0x00000000);

    const std::array<double, 4> sourceColumns{0, grid.left(), grid.right(), sourceWidth};
    const std::array<double, 4> sourceRows{0, grid.top(), grid.bottom(), sourceHeight};
    // The outer slices keep their source size and the middle takes the rest. With a source width
    // of 100, a grid from 20 to 80 and a target of 200, the edges are 0, 20, 180 and 200, so the
    // middle stretches from 60 to 160.
    const std::array<double, 4> columns{0, grid.left(), targetWidth - (sourceWidth - grid.right()),
                                        static_cast<double>(targetWidth)};
    const std::array<double, 4> rows{0, grid.top(), targetHeight - (sourceHeight - grid.bottom()),
                                     static_cast<double>(targetHeight)};
    for (std::size_t column = 0; column < 3; ++column) {
        for (std::size_t row = 0; row < 3; ++row) {
            double sourceCellWidth = sourceColumns[column + 1] - sourceColumns[column];
            double sourceCellHeight = sourceRows[row + 1] - sourceRows[row];
            double cellWidth = columns[column + 1] - columns[column];
            double cellHeight = rows[row + 1] - rows[row];
            if (sourceCellWidth <= 0 || sourceCellHeight <= 0 || cellWidth <= 0 || cellHeight <= 0) {
                continue;  // an empty slice draws nothing
            }
            double scaleAcross = cellWidth / sourceCellWidth;
            double scaleDown = cellHeight / sourceCellHeight;
            Matrix placement(scaleAcross, 0, 0, scaleDown, columns[column] - sourceColumns[column] * scaleAcross,
                             rows[row] - sourceRows[row] * scaleDown);
            // The whole source is drawn for each slice, placed so that this slice falls on its
            // cell; the clip rectangle keeps the neighbouring slices out.
            buffer->draw(m_originalBitmap, placement, std::nullopt,
                         Rectangle(columns[column], rows[row], cellWidth, cellHeight), smoothing());
        }
    }
    show(buffer);
}

}  // namespace runtime::display
