#pragma once

// The cairo side of a FrameBuffer, for the .cpp files of platform/render only.

#include "platform/render/FrameBuffer.h"

#include <cairo.h>

#include <cstdint>
#include <memory>

namespace platform::render {

struct FrameBuffer::Impl {
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface{nullptr, cairo_surface_destroy};
    std::uint64_t generation = 0;  // changes with every new surface, so renderers know to redraw all
};

}  // namespace platform::render
