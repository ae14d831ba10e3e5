#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform::display {

class BitmapData;

// The first image of a GIF file that gives pixels, as a walk over the file's blocks finds it, and its decoding
// into a bitmap. Our own reader: the GIF decoder of SDL_image corrupts its heap on some damaged LZW data. A value.
struct GifImage {
    int width = 0;
    int height = 0;
    std::size_t dataAt = 0;     // the LZW code size byte, followed by the data sub-blocks
    std::size_t coloursAt = 0;  // the colour table the image uses; 0 when the file has none
    int colours = 0;
    int transparentIndex = -1;  // from the last graphic control extension before the image
    bool interlaced = false;

    // Throws ArgumentError naming what is missing when the bytes hold no image that gives pixels. Images of a
    // zero side or a code size outside 1 to 11 bits are passed over, as any byte that starts no block.
    static GifImage find(const std::vector<std::uint8_t>& bytes);

    // The image's pixels (the transparent index clear, any other opaque); the caller has checked the size
    // (ImageHeader::read). Data that ends early, or holds a code no table has, leaves the rest at index 0, as a
    // GIF drawn only in part.
    std::shared_ptr<BitmapData> decode(const std::vector<std::uint8_t>& bytes) const;
};

}  // namespace platform::display
