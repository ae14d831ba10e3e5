#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::display {
class BitmapData;
}

namespace platform::movie::detail {

// Decodes PNG, JPEG or GIF bytes (SDL2_image) into a transparent BitmapData. Throws core::IOError naming
// `source` with SDL_image's own description when the bytes are no image it can read.
std::shared_ptr<display::BitmapData> decodeImage(const std::vector<std::uint8_t>& bytes, const std::string& source);

// Whether the bytes start like a PNG, JPEG or GIF file.
bool looksLikeImage(const std::vector<std::uint8_t>& bytes);

// Reads the whole file; false when it cannot be opened or read.
bool readFileBytes(const std::string& path, std::vector<std::uint8_t>& bytes);

}  // namespace platform::movie::detail
