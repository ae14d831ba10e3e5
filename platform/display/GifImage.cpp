/*
 * Turns the first image in a GIF file's bytes into a bitmap, in two steps. GifImage::find walks
 * the blocks and records the size, the interlacing, the transparent index and the offsets of the
 * colour table and the LZW data. GifImage::decode then reads the same bytes through those offsets,
 * unpacking the codes to colour indices and looking these up as ARGB pixels. Bytes without a
 * usable image throw, while pixel data that ends early still gives a bitmap of full size.
 */
#include "platform/display/GifImage.h"

#include "platform/core/Error.h"
#include "platform/display/BitmapData.h"

#include <array>
#include <string>

namespace platform::display {

namespace {

constexpr int MaxCodeBits = 12;
constexpr int TableSize = 1 << MaxCodeBits;

[[noreturn]] void refuse(const std::string& reason)
{
    throw core::ArgumentError("The GIF image " + reason);
}

std::uint32_t littleEndian16(const std::uint8_t* p)
{
    return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8);
}

// Skips a run of data sub-blocks (each a length byte and that many bytes) up to and past its empty block.
std::size_t skipSubBlocks(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    // A length byte of 3 moves on by 4. In data that is cut off the result may lie past the end,
    // so callers compare it with the size before reading.
    while (at < bytes.size() && bytes[at] != 0) {
        at += 1 + std::size_t{bytes[at]};
    }
    return at + 1;
}

// The LZW codes of an image, read least significant bit first across its sub-blocks.
class CodeReader final {
public:
    CodeReader(const std::vector<std::uint8_t>& bytes, std::size_t at)
    {
        while (at < bytes.size() && bytes[at] != 0) {
            // A last block that is cut off gives what is left of it; the full step below then ends
            // the loop.
            const std::size_t length = std::min<std::size_t>(bytes[at], bytes.size() - at - 1);
            m_data.insert(m_data.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at + 1),
                          bytes.begin() + static_cast<std::ptrdiff_t>(at + 1 + length));
            at += 1 + std::size_t{bytes[at]};
        }
    }

    // -1 when the data ends.
    int next(int bits)
    {
        // Leftover bits too few for a whole code count as the end.
        if (m_bit + static_cast<std::size_t>(bits) > m_data.size() * 8) {
            return -1;
        }
        int code = 0;
        for (int i = 0; i < bits; ++i, ++m_bit) {
            // With 3-bit codes the byte 0x8C (10001100) gives 4 from its lowest bits, then 1; the
            // two bits left over begin the next code.
            code |= ((m_data[m_bit / 8] >> (m_bit % 8)) & 1) << i;
        }
        return code;
    }

private:
    std::vector<std::uint8_t> m_data;
    std::size_t m_bit = 0;
};

// Where the n-th decoded pixel goes: rows in order, or the four passes of an interlaced image.
std::size_t rowOf(int n, int height, bool interlaced)
{
    if (!interlaced) {
        return static_cast<std::size_t>(n);
    }
    const int starts[] = {0, 4, 2, 1};
    const int steps[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass) {
        // Rows in this pass, rounded up. At height 10 the passes hold 2, 1, 2 and 5 rows, so
        // decoded row 3 skips the first two passes and lands on row 2.
        const int rows = starts[pass] < height ? (height - starts[pass] + steps[pass] - 1) / steps[pass] : 0;
        if (n < rows) {
            return static_cast<std::size_t>(starts[pass] + n * steps[pass]);
        }
        n -= rows;
    }
    return 0;
}

// Colour indices, row by row, from the LZW data; what the data leaves out stays 0.
std::vector<std::uint8_t> decodeIndices(const std::vector<std::uint8_t>& bytes, const GifImage& image)
{
    const std::size_t pixels = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
    std::vector<std::uint8_t> indices(pixels, 0);
    const int minimum = bytes[image.dataAt];
    const int clear = 1 << minimum;
    // A string is stored as its last index (suffix) and the code of the rest (prefix); its first
    // index and length are kept to save walking the chain.
    std::array<std::uint16_t, TableSize> prefix{};
    std::array<std::uint8_t, TableSize> suffix{};
    std::array<std::uint8_t, TableSize> first{};
    std::array<std::uint16_t, TableSize> length{};
    for (int code = 0; code < clear; ++code) {
        suffix[code] = first[code] = static_cast<std::uint8_t>(code);
        length[code] = 1;
    }
    std::array<std::uint8_t, TableSize> run{};
    CodeReader reader(bytes, image.dataAt + 1);
    int bits = minimum + 1;
    // Strings are numbered after clear and the end code, clear + 1. With a minimum of 2 these are
    // 4 and 5, and the first new entry is 6.
    int nextCode = clear + 2;
    int previous = -1;
    std::size_t written = 0;
    while (written < pixels) {
        const int code = reader.next(bits);
        if (code < 0 || code == clear + 1) {
            break;
        }
        if (code == clear) {
            bits = minimum + 1;
            nextCode = clear + 2;
            previous = -1;
            continue;
        }
        // The first code after a clear must be a single index, as there is no previous string.
        // Later ones may reach nextCode, the entry about to be made, if the table has room.
        if (previous < 0 ? code >= clear : code > nextCode || (code == nextCode && nextCode >= TableSize)) {
            break;  // a code no table has
        }
        int entry = code;
        // A full table takes no more entries, but its codes stay usable until the next clear.
        if (previous >= 0 && nextCode < TableSize) {
            // The new entry: the previous string and the first index of this one (of the previous, when this
            // code is the entry being made).
            prefix[nextCode] = static_cast<std::uint16_t>(previous);
            // With previous 1 and nextCode 6, code 6 becomes the string 1 1. It must be made
            // before it is read out below.
            suffix[nextCode] = code == nextCode ? first[previous] : first[code];
            first[nextCode] = first[previous];
            length[nextCode] = static_cast<std::uint16_t>(length[previous] + 1);
            ++nextCode;
            // The width grows as soon as the next entry needs it: from 3 bits to 4 when nextCode
            // reaches 8.
            if (nextCode == (1 << bits) && bits < MaxCodeBits) {
                ++bits;
            }
        }
        const int size = length[entry];
        // The chain gives the last index first, so the run is filled from its end.
        for (int i = size - 1; i >= 0; --i) {
            run[static_cast<std::size_t>(i)] = suffix[entry];
            entry = prefix[entry];
        }
        for (int i = 0; i < size && written < pixels; ++i, ++written) {
            const int n = static_cast<int>(written);
            const std::size_t row = rowOf(n / image.width, image.height, image.interlaced);
            indices[row * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(n % image.width)] = run[i];
        }
        previous = code;
    }
    return indices;
}

}  // namespace

GifImage GifImage::find(const std::vector<std::uint8_t>& bytes)
{
    if (bytes.size() < 13) {
        refuse("header is cut off before its screen");
    }
    GifImage image;
    std::size_t at = 13;
    std::size_t globalAt = 0;
    int globalColours = 0;
    if (bytes[10] & 0x80) {
        globalAt = at;
        // Three bits give 2 to 256 colours of three bytes each. With 256, the blocks begin at 13 +
        // 768 = 781.
        globalColours = 1 << ((bytes[10] & 0x07) + 1);
        at += 3 * static_cast<std::size_t>(globalColours);
    }
    while (at < bytes.size()) {
        const std::uint8_t block = bytes[at];
        if (block == 0x3B) {
            refuse("has no image (its end comes at byte " + std::to_string(at) + ")");
        }
        if (block == 0x21) {
            // An extension: introducer, label, sub-blocks; a graphic control extension may name a transparent index.
            if (at + 6 < bytes.size() && bytes[at + 1] == 0xF9 && bytes[at + 2] >= 4) {
                image.transparentIndex = (bytes[at + 3] & 1) ? bytes[at + 6] : -1;
            }
            at = skipSubBlocks(bytes, at + 2);
            continue;
        }
        if (block != 0x2C) {
            ++at;
            continue;
        }
        if (bytes.size() - at < 10) {
            break;
        }
        image.width = static_cast<int>(littleEndian16(bytes.data() + at + 5));
        image.height = static_cast<int>(littleEndian16(bytes.data() + at + 7));
        const std::uint8_t flags = bytes[at + 9];
        image.interlaced = (flags & 0x40) != 0;
        at += 10;
        image.coloursAt = globalAt;
        image.colours = globalColours;
        // The image's own table replaces the global one.
        if (flags & 0x80) {
            image.coloursAt = at;
            image.colours = 1 << ((flags & 0x07) + 1);
            at += 3 * static_cast<std::size_t>(image.colours);
        }
        if (at >= bytes.size()) {
            break;
        }
        // Points at the code size byte; the sub-blocks start right after it.
        image.dataAt = at++;
        // A size below MaxCodeBits keeps the first code width, one bit more, within the table.
        if (bytes[image.dataAt] >= 1 && bytes[image.dataAt] < MaxCodeBits && image.width > 0 && image.height > 0) {
            if (image.coloursAt + 3 * static_cast<std::size_t>(image.colours) > bytes.size()) {
                image.colours = 0;  // a colour table cut off: no colours
            }
            return image;
        }
    }
    refuse("is cut off before its first image");
}

// Needs the bytes that find was given: the offsets were checked against those and are not checked
// again.
std::shared_ptr<BitmapData> GifImage::decode(const std::vector<std::uint8_t>& bytes) const
{
    const auto indices = decodeIndices(bytes, *this);
    std::vector<std::uint32_t> argb(indices.size());
    for (std::size_t i = 0; i < indices.size(); ++i) {
        const int index = indices[i];
        // Tested before the colour table, so a transparent index past the table's end is still
        // transparent.
        if (index == transparentIndex) {
            argb[i] = 0;
        } else if (index < colours) {
            const std::uint8_t* rgb = &bytes[coloursAt + 3 * static_cast<std::size_t>(index)];
            argb[i] = 0xFF000000u | (std::uint32_t{rgb[0]} << 16) | (std::uint32_t{rgb[1]} << 8) | rgb[2];
        } else {
            argb[i] = 0xFF000000u;  // an index past the colour table: black
        }
    }
    auto bitmap = core::make<BitmapData>(width, height, true, 0u);
    bitmap->setVector(bitmap->rect(), argb);
    return bitmap;
}

}  // namespace platform::display
