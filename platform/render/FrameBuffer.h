#pragma once

#include "platform/core/Object.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform::render {

// A pixel buffer the renderer draws a frame into: width x height pixels, rows `stride` bytes apart, each pixel
// a native-endian 32-bit premultiplied ARGB word (cairo's ARGB32, SDL's ARGB8888). Hosts present it as is.
class FrameBuffer final : public core::Object {
public:
    FrameBuffer(int width, int height);
    ~FrameBuffer() override;

    int width() const;
    int height() const;
    int stride() const;
    const std::uint8_t* data() const;
    // One pixel as unpremultiplied 0xAARRGGBB (0 outside the buffer).
    std::uint32_t pixel(int x, int y) const;
    // A new size drops the pixels; the next render redraws everything.
    void resize(int width, int height);
    std::vector<std::uint8_t> encodePng() const;

    struct Impl;
    Impl& impl() const { return *m_impl; }

private:
    std::unique_ptr<Impl> m_impl;
};

}  // namespace platform::render
