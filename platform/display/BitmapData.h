#pragma once

#include "platform/core/Object.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/Matrix.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform::display {

class Bitmap;
class DisplayObject;

// A pixel buffer of a fixed size on a cairo image surface. Pixels are kept premultiplied; every pixel read or
// written through this class is unpremultiplied ARGB (0xAARRGGBB). An opaque buffer keeps alpha at 0xFF.
// dispose() frees the pixels at once; using the buffer afterwards throws.
class BitmapData final : public core::Object {
public:
    // Draws a display object into a buffer; the renderer installs it (the display layer cannot call upwards).
    using ObjectDrawer = std::function<void(BitmapData& target, DisplayObject& source, const Matrix& matrix,
                                            const std::optional<ColorTransform>& colorTransform,
                                            const std::optional<Rectangle>& clipRect, bool smoothing)>;

    // The largest buffer: MaxSide on a side and MaxPixels in all.
    static constexpr int MaxSide = 8191;
    static constexpr long long MaxPixels = 16777215;
    static constexpr bool fits(int width, int height)
    {
        return width >= 1 && height >= 1 && width <= MaxSide && height <= MaxSide &&
               static_cast<long long>(width) * height <= MaxPixels;
    }

    // Throws ArgumentError for a size that does not fit (1 .. 8191 on a side, at most 16,777,215 pixels).
    BitmapData(int width, int height, bool transparent = true, std::uint32_t fillColor = 0xFFFFFFFF);
    ~BitmapData() override;

    // A buffer from PNG bytes; throws ArgumentError when they are no PNG or their header names a size that does
    // not fit (checked before any pixel is decoded).
    [[nodiscard]] static std::shared_ptr<BitmapData> decodePng(const std::vector<std::uint8_t>& bytes);
    static void objectDrawer(ObjectDrawer drawer);
    static bool hasObjectDrawer();

    int width() const;
    int height() const;
    bool transparent() const { return m_transparent; }
    Rectangle rect() const { return {0, 0, static_cast<double>(width()), static_cast<double>(height())}; }
    bool isDisposed() const;

    // Outside the buffer reads give 0 and writes do nothing.
    std::uint32_t getPixel32(int x, int y) const;
    std::uint32_t getPixel(int x, int y) const { return getPixel32(x, y) & 0xFFFFFF; }
    void setPixel32(int x, int y, std::uint32_t argb);
    void setPixel(int x, int y, std::uint32_t rgb);
    // The pixels of the rectangle row by row, and the reverse.
    std::vector<std::uint32_t> getVector(const Rectangle& area) const;
    void setVector(const Rectangle& area, const std::vector<std::uint32_t>& argb);

    void fillRect(const Rectangle& area, std::uint32_t argb);
    // Copies the source's rectangle to destPoint. With mergeAlpha the source is composited over the pixels
    // there, otherwise it replaces them.
    void copyPixels(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                    const std::shared_ptr<BitmapData>& alphaBitmapData = nullptr, const Point& alphaPoint = {},
                    bool mergeAlpha = false);
    // Draws a display object (through the renderer) or another buffer over these pixels.
    void draw(const std::shared_ptr<DisplayObject>& source, const Matrix& matrix = Matrix(),
              const std::optional<ColorTransform>& colorTransform = std::nullopt,
              const std::optional<Rectangle>& clipRect = std::nullopt, bool smoothing = false);
    void draw(const std::shared_ptr<BitmapData>& source, const Matrix& matrix = Matrix(),
              const std::optional<ColorTransform>& colorTransform = std::nullopt,
              const std::optional<Rectangle>& clipRect = std::nullopt, bool smoothing = false);
    void colorTransform(const Rectangle& area, const ColorTransform& transform);
    [[nodiscard]] std::shared_ptr<BitmapData> clone() const;
    void dispose();
    void lock() {}
    void unlock() {}
    // The whole buffer as PNG bytes.
    std::vector<std::uint8_t> encodePng() const;

    // Changes whenever the pixels change, so displays of this buffer redraw.
    std::uint64_t version() const { return m_version; }
    // Buffers drawn to with cairo directly (the renderer) report their change here.
    void pixelsChanged();

    struct Impl;
    Impl& impl() const { return *m_impl; }

private:
    friend class Bitmap;

    void checkAlive() const;
    void addViewer(Bitmap& viewer);
    void removeViewer(const Bitmap& viewer);

    std::unique_ptr<Impl> m_impl;
    bool m_transparent = true;
    std::uint64_t m_version = 1;
    std::vector<std::weak_ptr<Bitmap>> m_viewers;  // bitmaps that show these pixels, told when they change
};

}  // namespace platform::display
