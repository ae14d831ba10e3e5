#pragma once

#include "platform/render/FrameBuffer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>

namespace support {

// One pixel a picture test expects: what it shows, where, and its colour as unpremultiplied 0xAARRGGBB.
struct PixelProbe {
    const char* what;
    int x, y;
    std::uint32_t color;
};

// Checks every probe against the frame, each moved down by `dy`; a failure names its probe.
inline void expectPixels(const platform::render::FrameBuffer& frame, std::span<const PixelProbe> probes, int dy = 0)
{
    for (const auto& probe : probes) {
        SCOPED_TRACE(probe.what);
        EXPECT_EQ(frame.pixel(probe.x, probe.y + dy), probe.color);
    }
}

}  // namespace support
