#pragma once

#include <cstdint>
#include <vector>

namespace platform::display {

// The kind and pixel size that an image file's header gives, read before any pixel is decoded, so an image
// claiming more pixels than a BitmapData may hold is refused while it costs nothing. A plain value.
struct ImageHeader {
    enum class Kind { Png, Jpeg, Gif };

    Kind kind = Kind::Png;
    int width = 0;
    int height = 0;

    // Reads a PNG (its IHDR chunk), JPEG (its first frame header) or GIF (its first image that gives pixels,
    // GifImage::find, which is what a GIF decodes to) header. Throws ArgumentError when the bytes start like none of the three, when the header is cut
    // off or names no size, or when a size is past the BitmapData limit (BitmapData::fits).
    static ImageHeader read(const std::vector<std::uint8_t>& bytes);

    bool operator==(const ImageHeader&) const = default;
};

}  // namespace platform::display
