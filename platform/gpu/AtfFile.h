#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace platform::display {
class BitmapData;
}

namespace platform::gpu {

// How a texture's pixels are kept on the GPU, as the container's format byte names it (0-1, 2-3, 4-5).
enum class TextureFormat { Bgra, Compressed, CompressedAlpha };

// How the container stores each mip level's pixels.
enum class AtfPayload : std::uint8_t { Rgba = 0, Png = 1 };

// The fixed part of a texture container (docs/atf-format.md); a plain value.
struct AtfHeader {
    std::uint8_t formatByte = 0;
    int width = 0;
    int height = 0;
    int textureCount = 1;
    AtfPayload payload = AtfPayload::Rgba;

    TextureFormat format() const;
    bool operator==(const AtfHeader&) const = default;
};

// Reads and writes our texture container: "ATF", a version byte, the format, the log2 sizes, the mip count and
// one payload (raw RGBA or PNG) per level. Faults throw ArgumentError naming the offset and the reason.
class AtfFile final {
public:
    static constexpr std::uint8_t Version = 1;
    static constexpr std::size_t HeaderBytes = 11;
    static constexpr int MaxLog2Size = 12;

    static AtfHeader readHeader(const std::vector<std::uint8_t>& bytes, std::size_t offset = 0);
    // Every level's pixels, level 0 first; a format without alpha reads every pixel as opaque.
    static std::vector<std::shared_ptr<display::BitmapData>> decode(const std::vector<std::uint8_t>& bytes,
                                                                    std::size_t offset = 0);
    // A container of the levels (level i must be max(1, width >> i) by max(1, height >> i); width and height
    // powers of two).
    static std::vector<std::uint8_t> encode(std::uint8_t formatByte,
                                            const std::vector<std::shared_ptr<display::BitmapData>>& levels,
                                            AtfPayload payload = AtfPayload::Rgba);
};

}  // namespace platform::gpu
