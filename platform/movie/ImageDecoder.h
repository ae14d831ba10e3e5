#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::display {
class BitmapData;
}

namespace platform::movie::detail {

// Decodes PNG (through BitmapData::decodePng), GIF (its first image, through display::GifImage) or JPEG (through
// SDL2_image) bytes into a transparent BitmapData. Throws core::IOError naming `source` and the decoder's
// description when the bytes are no such image, or naming the size when the header claims more than a bitmap
// holds (read before any pixel is decoded).
std::shared_ptr<display::BitmapData> decodeImage(const std::vector<std::uint8_t>& bytes, const std::string& source);

// Whether the bytes start like a PNG, JPEG or GIF file.
bool looksLikeImage(const std::vector<std::uint8_t>& bytes);

// Reads the whole file; false when it is missing, a folder, or cannot be read.
bool readFileBytes(const std::string& path, std::vector<std::uint8_t>& bytes);

}  // namespace platform::movie::detail
