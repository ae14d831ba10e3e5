/*
 * Wraps a cairo image surface as the frame's pixel store, with size, stride and pixels read
 * straight from that surface. resize replaces the surface and raises the generation, by which a
 * renderer notices that its earlier pixels are gone.
 */
#include "platform/render/FrameBuffer.h"

#include "platform/display/CairoBridge.h"

#include "platform/core/Error.h"
#include "platform/render/FrameBufferImpl.h"

#include <algorithm>

namespace platform::render {

FrameBuffer::FrameBuffer(int width, int height) : m_impl(std::make_unique<Impl>())
{
    resize(width, height);
}

FrameBuffer::~FrameBuffer() = default;

int FrameBuffer::width() const
{
    return cairo_image_surface_get_width(m_impl->surface.get());
}

int FrameBuffer::height() const
{
    return cairo_image_surface_get_height(m_impl->surface.get());
}

int FrameBuffer::stride() const
{
    return cairo_image_surface_get_stride(m_impl->surface.get());
}

const std::uint8_t* FrameBuffer::data() const
{
    // Cairo requires a flush before its pixels are read directly, so that pending drawing has
    // reached memory.
    cairo_surface_flush(m_impl->surface.get());
    return cairo_image_surface_get_data(m_impl->surface.get());
}

std::uint32_t FrameBuffer::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width() || y >= height()) {
        return 0;
    }
    const auto* row = reinterpret_cast<const std::uint32_t*>(data() + static_cast<std::ptrdiff_t>(y) * stride());
    std::uint32_t p = row[x];
    std::uint32_t a = p >> 24;
    // Transparent and opaque pixels need no division, and alpha 0 would divide by zero below.
    if (a == 0 || a == 255) {
        return a == 0 ? 0 : p;
    }
    // Adding a / 2 rounds to nearest: a stored 64 at alpha 128 gives (16320 + 64) / 128 = 128. The
    // cap keeps a colour above its alpha from spilling into the next channel.
    auto div = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
    return (a << 24) | (div((p >> 16) & 0xFF) << 16) | (div((p >> 8) & 0xFF) << 8) | div(p & 0xFF);
}

void FrameBuffer::resize(int width, int height)
{
    width = std::max(1, width);
    height = std::max(1, height);
    // The old surface is released here, so a pointer taken from data() earlier no longer holds.
    m_impl->surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    if (cairo_surface_status(m_impl->surface.get()) != CAIRO_STATUS_SUCCESS) {
        throw core::ArgumentError("A frame of " + std::to_string(width) + " x " + std::to_string(height) +
                                  " pixels could not be made: " +
                                  cairo_status_to_string(cairo_surface_status(m_impl->surface.get())));
    }
    ++m_impl->generation;
}

std::vector<std::uint8_t> FrameBuffer::encodePng() const
{
    return display::cairoBridge::encodePng(m_impl->surface.get(), "the frame");
}

}  // namespace platform::render
