/*
 * Stores premultiplied pixels in a cairo image surface and converts to and from straight ARGB
 * where single pixels are read or written. Work on the raw rows flushes the surface first, and a
 * change to an existing buffer ends in pixelsChanged, which marks the surface dirty, raises the
 * version and tells the viewing bitmaps. Rectangles for row access are clipped to the buffer
 * beforehand, while drawing leaves clipping and blending to cairo. The surface pointer doubles as
 * the alive flag: dispose empties it, and checkAlive then throws.
 */
#include "platform/display/BitmapData.h"

#include "platform/core/Error.h"
#include "platform/display/Bitmap.h"
#include "platform/display/CairoBridge.h"
#include "platform/display/ImageHeader.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform::display {

namespace {

const char* const InvalidBitmapData = "Error #2015: Invalid BitmapData.";

// One slot for the whole process. It is built on first use, so a drawer can be installed even
// during static initialisation.
BitmapData::ObjectDrawer& objectDrawerSlot()
{
    static BitmapData::ObjectDrawer drawer;
    return drawer;
}

// Scales each colour channel by alpha, rounded to nearest: 0x80FF8000 becomes 0x80804000. With
// alpha 0 the result is plain 0, so the colour of a fully transparent pixel is not kept.
std::uint32_t premultiply(std::uint32_t argb)
{
    std::uint32_t a = argb >> 24;
    if (a == 255) {
        return argb;
    }
    if (a == 0) {
        return 0;
    }
    auto mul = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (mul((argb >> 16) & 0xFF) << 16) | (mul((argb >> 8) & 0xFF) << 8) | mul(argb & 0xFF);
}

// Reverses premultiply as far as rounding allows. 0x80804000 gives 0x80FF8000 again, but at low
// alpha colour is lost: 0x01640000 is stored as 0x01000000 and reads back that way.
std::uint32_t unpremultiply(std::uint32_t pixel)
{
    std::uint32_t a = pixel >> 24;
    if (a == 255) {
        return pixel;
    }
    if (a == 0) {
        return 0;
    }
    // The limit matters when a stored channel exceeds its alpha; the quotient would then pass 255
    // and spill into the neighbouring channel.
    auto div = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
    return (a << 24) | (div((pixel >> 16) & 0xFF) << 16) | (div((pixel >> 8) & 0xFF) << 8) | div(pixel & 0xFF);
}

struct IntRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Floors both edges, not the width, and cuts them to the buffer: x -5 with width 10 gives 0 to 5,
// and x 1.7 with width 2 gives 1 to 3. Without overlap all four fields are 0, so the callers'
// loops do not run.
IntRect clampTo(const Rectangle& area, int width, int height)
{
    int left = std::max(0, static_cast<int>(std::floor(area.x)));
    int top = std::max(0, static_cast<int>(std::floor(area.y)));
    int right = std::min(width, static_cast<int>(std::floor(area.x + area.width)));
    int bottom = std::min(height, static_cast<int>(std::floor(area.y + area.height)));
    if (std::isnan(area.x) || std::isnan(area.y) || std::isnan(area.width) || std::isnan(area.height) ||
        right <= left || bottom <= top) {
        return {};
    }
    return {left, top, right - left, bottom - top};
}

}  // namespace

struct BitmapData::Impl {
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface{nullptr, cairo_surface_destroy};
    int width = 0;
    int height = 0;

    // Steps by cairo's stride, which is in bytes and may be larger than width * 4, so rows must
    // not be treated as one continuous array. Needs a live surface.
    std::uint32_t* row(int y) const
    {
        return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface.get()) +
                                                static_cast<std::ptrdiff_t>(y) *
                                                    cairo_image_surface_get_stride(surface.get()));
    }
};

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillColor)
    : m_impl(std::make_unique<Impl>()), m_transparent(transparent)
{
    if (!fits(width, height)) {
        throw core::ArgumentError("Error #2015: Invalid BitmapData.", 2015);
    }
    m_impl->surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    // cairo returns a surface in an error state instead of null, so the status has to be asked
    // before the rows are touched.
    if (cairo_surface_status(m_impl->surface.get()) != CAIRO_STATUS_SUCCESS) {
        throw core::ArgumentError(std::string("BitmapData of ") + std::to_string(width) + " x " +
                                      std::to_string(height) + " could not be made: " +
                                      cairo_status_to_string(cairo_surface_status(m_impl->surface.get())),
                                  2015);
    }
    m_impl->width = width;
    m_impl->height = height;
    // An opaque buffer forces alpha to 0xFF before premultiplying, so a fill colour given as
    // 0x00RRGGBB keeps its colour. The other pixel writers follow the same rule.
    std::uint32_t fill = premultiply(transparent ? fillColor : (fillColor | 0xFF000000));
    cairo_surface_flush(m_impl->surface.get());
    for (int y = 0; y < height; ++y) {
        std::fill_n(m_impl->row(y), width, fill);
    }
    cairo_surface_mark_dirty(m_impl->surface.get());
}

BitmapData::~BitmapData() = default;

std::shared_ptr<BitmapData> BitmapData::decodePng(const std::vector<std::uint8_t>& bytes)
{
    if (ImageHeader::read(bytes).kind != ImageHeader::Kind::Png) {
        throw core::ArgumentError("The bytes are no PNG image: they start like another image kind");
    }
    struct Reader {
        const std::vector<std::uint8_t>* bytes;
        std::size_t at = 0;
    } reader{&bytes};
    auto read = [](void* closure, unsigned char* data, unsigned int length) -> cairo_status_t {
        auto* r = static_cast<Reader*>(closure);
        // cairo expects exactly the requested length, so a stream that ends early is reported as
        // an error and no partial block is handed over.
        if (r->at + length > r->bytes->size()) {
            return CAIRO_STATUS_READ_ERROR;
        }
        std::memcpy(data, r->bytes->data() + r->at, length);
        r->at += length;
        return CAIRO_STATUS_SUCCESS;
    };
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> decoded(
        cairo_image_surface_create_from_png_stream(read, &reader), cairo_surface_destroy);
    if (cairo_surface_status(decoded.get()) != CAIRO_STATUS_SUCCESS) {
        throw core::ArgumentError(std::string("The bytes are no PNG image: ") +
                                  cairo_status_to_string(cairo_surface_status(decoded.get())));
    }
    int width = cairo_image_surface_get_width(decoded.get());
    int height = cairo_image_surface_get_height(decoded.get());
    auto result = core::make<BitmapData>(width, height, true, 0);
    // Painting instead of copying rows lets cairo convert, since the decoded surface may have
    // another pixel format than this ARGB32 buffer.
    cairo_t* cr = cairo_create(result->m_impl->surface.get());
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, decoded.get(), 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    result->pixelsChanged();
    return result;
}

void BitmapData::objectDrawer(ObjectDrawer drawer)
{
    objectDrawerSlot() = std::move(drawer);
}

bool BitmapData::hasObjectDrawer()
{
    return static_cast<bool>(objectDrawerSlot());
}

int BitmapData::width() const
{
    checkAlive();
    return m_impl->width;
}

int BitmapData::height() const
{
    checkAlive();
    return m_impl->height;
}

bool BitmapData::isDisposed() const
{
    // Asks the surface directly and does not throw, unlike width, height and the pixel methods.
    return !m_impl->surface;
}

std::uint32_t BitmapData::getPixel32(int x, int y) const
{
    checkAlive();
    if (x < 0 || y < 0 || x >= m_impl->width || y >= m_impl->height) {
        return 0;
    }
    // cairo may hold back drawing, so it must be flushed before memory is read directly.
    cairo_surface_flush(m_impl->surface.get());
    return unpremultiply(m_impl->row(y)[x]);
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb)
{
    checkAlive();
    if (x < 0 || y < 0 || x >= m_impl->width || y >= m_impl->height) {
        return;
    }
    cairo_surface_flush(m_impl->surface.get());
    m_impl->row(y)[x] = premultiply(m_transparent ? argb : (argb | 0xFF000000));
    // Each call notifies the viewers, so for many pixels setVector is cheaper: it notifies once.
    pixelsChanged();
}

void BitmapData::setPixel(int x, int y, std::uint32_t rgb)
{
    // Keeps the alpha already there. On a pixel with alpha 0 the new colour is dropped by
    // premultiply, and outside the buffer both calls have no effect.
    std::uint32_t alpha = getPixel32(x, y) & 0xFF000000;
    setPixel32(x, y, alpha | (rgb & 0xFFFFFF));
}

std::vector<std::uint32_t> BitmapData::getVector(const Rectangle& area) const
{
    checkAlive();
    IntRect r = clampTo(area, m_impl->width, m_impl->height);
    std::vector<std::uint32_t> result;
    result.reserve(static_cast<std::size_t>(r.width) * r.height);
    cairo_surface_flush(m_impl->surface.get());
    for (int y = r.y; y < r.y + r.height; ++y) {
        const std::uint32_t* row = m_impl->row(y);
        for (int x = r.x; x < r.x + r.width; ++x) {
            result.push_back(unpremultiply(row[x]));
        }
    }
    return result;
}

void BitmapData::setVector(const Rectangle& area, const std::vector<std::uint32_t>& argb)
{
    checkAlive();
    IntRect r = clampTo(area, m_impl->width, m_impl->height);
    // Checked before the first write, so a vector that is too short changes nothing. The count is
    // that of the clipped rectangle, and values are taken row by row without gaps for the parts
    // cut off; surplus values are ignored.
    if (static_cast<std::size_t>(r.width) * r.height > argb.size()) {
        throw core::RangeError("Error #1125: The index " + std::to_string(argb.size()) +
                                   " is out of range " + std::to_string(r.width * r.height) + ".",
                               1125);
    }
    cairo_surface_flush(m_impl->surface.get());
    std::size_t at = 0;
    for (int y = r.y; y < r.y + r.height; ++y) {
        std::uint32_t* row = m_impl->row(y);
        for (int x = r.x; x < r.x + r.width; ++x) {
            row[x] = premultiply(m_transparent ? argb[at] : (argb[at] | 0xFF000000));
            ++at;
        }
    }
    pixelsChanged();
}

// Replaces the pixels, alpha included, and does not blend. An area outside the buffer writes
// nothing but still raises the version.
void BitmapData::fillRect(const Rectangle& area, std::uint32_t argb)
{
    checkAlive();
    IntRect r = clampTo(area, m_impl->width, m_impl->height);
    std::uint32_t pixel = premultiply(m_transparent ? argb : (argb | 0xFF000000));
    cairo_surface_flush(m_impl->surface.get());
    for (int y = r.y; y < r.y + r.height; ++y) {
        std::fill_n(m_impl->row(y) + r.x, r.width, pixel);
    }
    pixelsChanged();
}

void BitmapData::copyPixels(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                            const std::shared_ptr<BitmapData>& alphaBitmapData, const Point& alphaPoint,
                            bool mergeAlpha)
{
    checkAlive();
    source.checkAlive();
    IntRect from = clampTo(sourceRect, source.m_impl->width, source.m_impl->height);
    // clampTo empties width and height together, so testing one is enough. Returning here leaves
    // the version as it was.
    if (from.width == 0) {
        return;
    }
    // Moves the target by whatever was clipped off the source's left and top: a sourceRect.x of -3
    // gives from.x 0, so with destPoint.x 10 the copy starts at 13.
    double dx = std::floor(destPoint.x) + (from.x - std::floor(sourceRect.x));
    double dy = std::floor(destPoint.y) + (from.y - std::floor(sourceRect.y));
    cairo_t* cr = cairo_create(m_impl->surface.get());
    cairo_rectangle(cr, dx, dy, from.width, from.height);
    cairo_clip(cr);
    cairo_set_operator(cr, mergeAlpha ? CAIRO_OPERATOR_OVER : CAIRO_OPERATOR_SOURCE);
    // The offset places the whole source so that its pixel from.x lands on dx: from.x 4 and dx 10
    // give 6. The clip set above hides the rest of the source.
    cairo_set_source_surface(cr, source.m_impl->surface.get(), dx - from.x, dy - from.y);
    if (alphaBitmapData && !alphaBitmapData->isDisposed()) {
        cairo_mask_surface(cr, alphaBitmapData->m_impl->surface.get(), dx - from.x - std::floor(alphaPoint.x),
                           dy - from.y - std::floor(alphaPoint.y));
    } else {
        cairo_paint(cr);
    }
    cairo_destroy(cr);
    pixelsChanged();
}

void BitmapData::draw(const std::shared_ptr<DisplayObject>& source, const Matrix& matrix,
                      const std::optional<ColorTransform>& colorTransform, const std::optional<Rectangle>& clipRect,
                      bool smoothing)
{
    checkAlive();
    if (!source) {
        throw core::TypeError("Error #2007: Parameter source must be non-null.", 2007);
    }
    auto& drawer = objectDrawerSlot();
    // With no drawer installed this throws before a pixel is touched. The drawer receives the
    // target itself, and the change is reported once it returns.
    if (!drawer) {
        throw core::IllegalOperationError(
            "BitmapData.draw of a display object needs a renderer: install one with "
            "platform::render::Renderer::installObjectDrawer() first.");
    }
    drawer(*this, *source, matrix, colorTransform, clipRect, smoothing);
    pixelsChanged();
}

void BitmapData::draw(const std::shared_ptr<BitmapData>& source, const Matrix& matrix,
                      const std::optional<ColorTransform>& colorTransform, const std::optional<Rectangle>& clipRect,
                      bool smoothing)
{
    checkAlive();
    if (!source) {
        throw core::TypeError("Error #2007: Parameter source must be non-null.", 2007);
    }
    source->checkAlive();
    // A matrix with NaN or infinity would put the cairo context into an error state, so nothing is
    // drawn and no change is reported.
    if (!matrix.isFinite()) {
        return;
    }
    std::shared_ptr<BitmapData> pixels = source;
    if (colorTransform && !colorTransform->isIdentity()) {
        // The transform works in place, so it runs on a copy to leave the caller's source
        // unchanged. An identity transform skips that cost.
        pixels = source->clone();
        pixels->colorTransform(pixels->rect(), *colorTransform);
    }
    cairo_t* cr = cairo_create(m_impl->surface.get());
    // Has to come before cairo_transform: the clip rectangle is in target coordinates and would
    // otherwise be moved and scaled by the matrix.
    if (clipRect) {
        cairo_rectangle(cr, clipRect->x, clipRect->y, clipRect->width, clipRect->height);
        cairo_clip(cr);
    }
    // cairo's fields are xx, yx, xy, yy, x0, y0, which is the order a, b, c, d, tx, ty.
    cairo_matrix_t m{matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
    cairo_transform(cr, &m);
    cairo_set_source_surface(cr, pixels->m_impl->surface.get(), 0, 0);
    // The filter belongs to the pattern made by cairo_set_source_surface, so it can be set only
    // after that call.
    cairo_pattern_set_filter(cairo_get_source(cr), smoothing ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    cairo_rectangle(cr, 0, 0, pixels->m_impl->width, pixels->m_impl->height);
    cairo_fill(cr);
    cairo_destroy(cr);
    pixelsChanged();
}

void BitmapData::colorTransform(const Rectangle& area, const ColorTransform& transform)
{
    checkAlive();
    IntRect r = clampTo(area, m_impl->width, m_impl->height);
    cairo_surface_flush(m_impl->surface.get());
    for (int y = r.y; y < r.y + r.height; ++y) {
        std::uint32_t* row = m_impl->row(y);
        for (int x = r.x; x < r.x + r.width; ++x) {
            // The transform gets straight ARGB; applied to premultiplied channels, it would mix
            // alpha into the colours.
            std::uint32_t argb = transform.apply(unpremultiply(row[x]));
            row[x] = premultiply(m_transparent ? argb : (argb | 0xFF000000));
        }
    }
    pixelsChanged();
}

std::shared_ptr<BitmapData> BitmapData::clone() const
{
    checkAlive();
    auto copy = core::make<BitmapData>(m_impl->width, m_impl->height, m_transparent, 0);
    cairo_surface_flush(m_impl->surface.get());
    cairo_surface_flush(copy->m_impl->surface.get());
    for (int y = 0; y < m_impl->height; ++y) {
        // Copies the stored premultiplied values at 4 bytes a pixel, so no rounding is added. The
        // copy starts with its own version and without viewers.
        std::memcpy(copy->m_impl->row(y), m_impl->row(y), static_cast<std::size_t>(m_impl->width) * 4);
    }
    cairo_surface_mark_dirty(copy->m_impl->surface.get());
    return copy;
}

void BitmapData::dispose()
{
    if (!m_impl->surface) {
        return;
    }
    m_impl->surface.reset();
    m_impl->width = 0;
    m_impl->height = 0;
    // With the surface gone this skips the cairo call but still raises the version and tells the
    // viewers. They keep their pointer to the disposed buffer.
    pixelsChanged();
}

std::vector<std::uint8_t> BitmapData::encodePng() const
{
    checkAlive();
    return cairoBridge::encodePng(m_impl->surface.get(), "a BitmapData");
}

namespace cairoBridge {

// Collects the PNG in memory through cairo's write callback. The argument what is used only in the
// error text; on failure the partial bytes are dropped with the exception.
std::vector<std::uint8_t> encodePng(cairo_surface_t* surface, const std::string& what)
{
    std::vector<std::uint8_t> bytes;
    auto write = [](void* closure, const unsigned char* data, unsigned int length) -> cairo_status_t {
        auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
        out->insert(out->end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_status_t status = cairo_surface_write_to_png_stream(surface, write, &bytes);
    if (status != CAIRO_STATUS_SUCCESS) {
        throw core::IOError("Encoding " + what + " as PNG failed: " + cairo_status_to_string(status));
    }
    return bytes;
}

}  // namespace cairoBridge

void BitmapData::pixelsChanged()
{
    // dispose also comes through here after freeing the surface, hence the test. Marking dirty
    // makes cairo notice pixels written behind its back.
    if (m_impl->surface) {
        cairo_surface_mark_dirty(m_impl->surface.get());
    }
    ++m_version;
    // Telling a bitmap runs no outside code, so the list itself can be walked.
    std::erase_if(m_viewers, [](const std::weak_ptr<Bitmap>& viewer) { return viewer.expired(); });
    for (const auto& viewer : m_viewers) {
        if (auto bitmap = viewer.lock()) {
            bitmap->onPixelsChanged();
        }
    }
}

void BitmapData::checkAlive() const
{
    if (!m_impl->surface) {
        throw core::ArgumentError(InvalidBitmapData, 2015);
    }
}

void BitmapData::addViewer(Bitmap& viewer)
{
    // Does not look for duplicates; Bitmap keeps its entry single by removing itself from the old
    // buffer before joining a new one.
    m_viewers.push_back(core::weakOf(&viewer));
}

void BitmapData::removeViewer(const Bitmap& viewer)
{
    // A bitmap calls this from its destructor, when its weak pointers have already expired and can
    // no longer be compared. Dropping the expired entries is what removes it in that case.
    std::erase_if(m_viewers, [&](const std::weak_ptr<Bitmap>& v) {
        auto alive = v.lock();
        return !alive || alive.get() == &viewer;
    });
}

namespace cairoBridge {

// The surface stays owned by the buffer, so the caller must not destroy it. It is null after
// dispose, and whoever draws on it has to call pixelsChanged afterwards.
cairo_surface_t* surface(const BitmapData& data)
{
    return data.impl().surface.get();
}

}  // namespace cairoBridge

}  // namespace platform::display
