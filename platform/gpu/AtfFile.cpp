/*
 * Turns a byte container into a list of mip level bitmaps and back. Decoding first checks the
 * fixed header, then walks the levels in order: a four-byte length, then that many payload bytes,
 * which go to the raw or the PNG decoder. Encoding writes the same layout, so the two directions
 * must change together. Faults found while reading go through one helper that puts the byte
 * position in the message. No state is kept between calls.
 */
#include "platform/gpu/AtfFile.h"

#include "platform/core/Error.h"
#include "platform/display/BitmapData.h"
#include "platform/display/ImageHeader.h"

#include <string>

namespace platform::gpu {

using display::BitmapData;
using display::ImageHeader;

namespace {

[[noreturn]] void fail(std::size_t offset, const std::string& reason)
{
    throw core::ArgumentError("Texture container at byte " + std::to_string(offset) + ": " + reason);
}

// Halves the side once per level but never goes below 1, so the shorter side of an oblong texture
// stays at 1 while the longer one shrinks: 8 x 2 gives 4 x 1, 2 x 1, 1 x 1.
int levelSide(int side, int level)
{
    int value = side >> level;
    return value < 1 ? 1 : value;
}

std::uint32_t readLength(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    if (at + 4 > bytes.size()) {
        fail(at, "the level length is cut off");
    }
    // High byte first, so 00 00 01 00 is 256. Each byte is widened to unsigned before the shift,
    // because a plain byte would become a signed int and a value from 0x80 up would reach the sign
    // bit.
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
           (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
}

void appendLength(std::vector<std::uint8_t>& out, std::size_t length)
{
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>((length >> shift) & 0xFF));
    }
}

// The caller has already checked that length bytes exist from at. Requiring length to equal width
// * height * 4 therefore keeps the pixel loop inside the container.
std::shared_ptr<BitmapData> decodeRgba(const std::vector<std::uint8_t>& bytes, std::size_t at, std::size_t length,
                                       int width, int height)
{
    std::size_t expected = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    if (length != expected) {
        fail(at, "an RGBA level of " + std::to_string(width) + " x " + std::to_string(height) + " needs " +
                     std::to_string(expected) + " bytes, not " + std::to_string(length));
    }
    std::vector<std::uint32_t> argb(expected / 4);
    for (std::size_t i = 0; i < argb.size(); ++i) {
        const std::uint8_t* p = &bytes[at + i * 4];
        // Reorders stored R, G, B, A into one ARGB number: bytes 10 20 30 80 (hex) become
        // 0x80102030.
        argb[i] = (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
    }
    auto level = core::make<BitmapData>(width, height, true, 0);
    level->setVector(level->rect(), argb);
    return level;
}

std::shared_ptr<BitmapData> decodePng(const std::vector<std::uint8_t>& bytes, std::size_t at, std::size_t length,
                                      int width, int height)
{
    std::vector<std::uint8_t> png(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                  bytes.begin() + static_cast<std::ptrdiff_t>(at + length));
    // The level's size is known from the container, so the PNG header must give it before any pixel is decoded.
    std::shared_ptr<BitmapData> level;
    // The errors thrown inside this block land in its own catch as well, so a wrong kind, a wrong
    // size and a failed decode are all reported with the container offset.
    try {
        const auto header = ImageHeader::read(png);
        if (header.kind != ImageHeader::Kind::Png) {
            throw core::ArgumentError("it is no PNG image");
        }
        if (header.width != width || header.height != height) {
            throw core::ArgumentError("its header gives " + std::to_string(header.width) + " x " +
                                      std::to_string(header.height) + ", not " + std::to_string(width) + " x " +
                                      std::to_string(height));
        }
        level = BitmapData::decodePng(png);
    } catch (const core::ArgumentError& error) {
        fail(at, std::string("the PNG level does not decode (") + error.what() + ")");
    }
    return level;
}

// Works on a copy of the pixels, so they have to be written back at the end. Colours stay as they
// are; only the alpha byte is set to 255.
void makeOpaque(BitmapData& level)
{
    auto pixels = level.getVector(level.rect());
    for (auto& pixel : pixels) {
        pixel |= 0xFF000000u;
    }
    level.setVector(level.rect(), pixels);
}

}  // namespace

TextureFormat AtfHeader::format() const
{
    if (formatByte <= 1) {
        return TextureFormat::Bgra;
    }
    return formatByte <= 3 ? TextureFormat::Compressed : TextureFormat::CompressedAlpha;
}

AtfHeader AtfFile::readHeader(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    // The offset is compared first because the subtraction is unsigned and would wrap round for an
    // offset past the end.
    if (offset > bytes.size() || bytes.size() - offset < HeaderBytes) {
        fail(offset, "the header needs " + std::to_string(HeaderBytes) + " bytes");
    }
    const std::uint8_t* p = &bytes[offset];
    if (p[0] != 'A' || p[1] != 'T' || p[2] != 'F') {
        fail(offset, "the signature is not \"ATF\"");
    }
    if (p[3] != Version) {
        fail(offset + 3, "unknown container version " + std::to_string(p[3]));
    }
    // Keeps format() to the values it has a meaning for, since it treats everything above 3 as
    // CompressedAlpha.
    if (p[6] > 5) {
        fail(offset + 6, "unknown format " + std::to_string(p[6]));
    }
    if (p[7] > MaxLog2Size || p[8] > MaxLog2Size) {
        fail(offset + 7, "a side above 2^" + std::to_string(MaxLog2Size));
    }
    AtfHeader header;
    header.formatByte = p[6];
    header.width = 1 << p[7];
    header.height = 1 << p[8];
    header.textureCount = p[9];
    // The longer side decides how many levels can exist: 8 x 2 has logs 3 and 1, so at most 4
    // levels, down to 1 x 1.
    int maxLevels = (p[7] > p[8] ? p[7] : p[8]) + 1;
    if (header.textureCount < 1 || header.textureCount > maxLevels) {
        fail(offset + 9, "a texture count of " + std::to_string(header.textureCount) + " for " +
                             std::to_string(maxLevels) + " possible levels");
    }
    if (p[10] > 1) {
        fail(offset + 10, "unknown payload kind " + std::to_string(p[10]));
    }
    // The cast can only give Rgba or Png, as larger values were refused just above.
    header.payload = static_cast<AtfPayload>(p[10]);
    return header;
}

// Any fault throws, so a caller gets all the levels or none. Bytes behind the last level are not
// looked at.
std::vector<std::shared_ptr<BitmapData>> AtfFile::decode(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    AtfHeader header = readHeader(bytes, offset);
    std::vector<std::shared_ptr<BitmapData>> levels;
    std::size_t at = offset + HeaderBytes;
    for (int level = 0; level < header.textureCount; ++level) {
        std::size_t length = readLength(bytes, at);
        at += 4;
        // readLength has shown that four bytes were there, so at is no larger than the size here
        // and the subtraction cannot wrap. Comparing this way also avoids adding a large length to
        // at.
        if (length > bytes.size() - at) {
            fail(at, "level " + std::to_string(level) + " is cut off");
        }
        int width = levelSide(header.width, level);
        int height = levelSide(header.height, level);
        auto pixels = header.payload == AtfPayload::Png ? decodePng(bytes, at, length, width, height)
                                                        : decodeRgba(bytes, at, length, width, height);
        // Only format bytes 2 and 3 drop their alpha; 0, 1, 4 and 5 keep what the payload holds.
        if (header.format() == TextureFormat::Compressed) {
            makeOpaque(*pixels);
        }
        levels.push_back(std::move(pixels));
        at += length;
    }
    return levels;
}

std::vector<std::uint8_t> AtfFile::encode(std::uint8_t formatByte, const std::vector<std::shared_ptr<BitmapData>>& levels,
                                          AtfPayload payload)
{
    if (levels.empty() || !levels.front()) {
        throw core::ArgumentError("AtfFile::encode needs at least one level");
    }
    // Finds the smallest power of two that is not below the side and accepts only an exact match:
    // 256 gives 8, while 300 stops at 512 and throws. A side of 0 stops at 1 and throws too.
    auto log2Of = [](int side) {
        int log = 0;
        while ((1 << log) < side) {
            ++log;
        }
        if ((1 << log) != side || log > MaxLog2Size) {
            throw core::ArgumentError("AtfFile::encode: side " + std::to_string(side) + " is no power of two up to 4096");
        }
        return log;
    };
    int width = levels.front()->width();
    int height = levels.front()->height();
    // The eleven header bytes in the order readHeader expects them. The two zeros fill positions 4
    // and 5, which readHeader does not check.
    std::vector<std::uint8_t> out = {'A', 'T', 'F', Version, 0, 0, formatByte,
                                     static_cast<std::uint8_t>(log2Of(width)), static_cast<std::uint8_t>(log2Of(height)),
                                     static_cast<std::uint8_t>(levels.size()), static_cast<std::uint8_t>(payload)};
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const auto& level = *levels[i];
        if (level.width() != levelSide(width, static_cast<int>(i)) ||
            level.height() != levelSide(height, static_cast<int>(i))) {
            throw core::ArgumentError("AtfFile::encode: level " + std::to_string(i) + " has the wrong size");
        }
        // Each payload is built apart from the output, because its length goes in front of it and
        // a PNG's length is known only after encoding.
        std::vector<std::uint8_t> data;
        if (payload == AtfPayload::Png) {
            data = level.encodePng();
        } else {
            for (std::uint32_t pixel : level.getVector(level.rect())) {
                // Alpha moves from the top of the number to the last byte, the reverse of
                // decodeRgba: 0x80102030 is written as 10 20 30 80.
                data.insert(data.end(), {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                                         static_cast<std::uint8_t>(pixel), static_cast<std::uint8_t>(pixel >> 24)});
            }
        }
        appendLength(out, data.size());
        out.insert(out.end(), data.begin(), data.end());
    }
    return out;
}

}  // namespace platform::gpu
