#include "platform/display/ImageHeader.h"

#include "platform/core/Error.h"
#include "platform/display/BitmapData.h"
#include "platform/display/GifImage.h"

#include <cstring>
#include <string>

namespace platform::display {

namespace {

const char* kindName(ImageHeader::Kind kind)
{
    switch (kind) {
    case ImageHeader::Kind::Png:
        return "PNG";
    case ImageHeader::Kind::Jpeg:
        return "JPEG";
    case ImageHeader::Kind::Gif:
        return "GIF";
    }
    return "image";
}

[[noreturn]] void refuse(ImageHeader::Kind kind, const std::string& reason)
{
    throw core::ArgumentError(std::string("The ") + kindName(kind) + " image " + reason);
}

// The size as the header gives it (up to 2^32 - 1 on a side), refused unless a BitmapData of that size fits.
ImageHeader sized(ImageHeader::Kind kind, std::uint32_t width, std::uint32_t height)
{
    const auto side = static_cast<std::uint32_t>(BitmapData::MaxSide);
    if (width > side || height > side || !BitmapData::fits(static_cast<int>(width), static_cast<int>(height))) {
        refuse(kind, "is " + std::to_string(width) + " x " + std::to_string(height) +
                         " pixels: a bitmap has 1 to " + std::to_string(BitmapData::MaxSide) + " on a side and at most " +
                         std::to_string(BitmapData::MaxPixels) + " pixels");
    }
    return {kind, static_cast<int>(width), static_cast<int>(height)};
}

bool startsWith(const std::vector<std::uint8_t>& bytes, const char* prefix, std::size_t size)
{
    return bytes.size() >= size && std::memcmp(bytes.data(), prefix, size) == 0;
}

std::uint32_t bigEndian(const std::uint8_t* p, int count)
{
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) {
        value = (value << 8) | p[i];
    }
    return value;
}

// The signature, then the first chunk, which must be IHDR: length 13, width and height as 4 bytes each.
ImageHeader readPng(const std::vector<std::uint8_t>& bytes)
{
    constexpr std::size_t Needed = 8 + 8 + 8;
    if (bytes.size() < Needed) {
        refuse(ImageHeader::Kind::Png, "header is cut off before its size");
    }
    if (std::memcmp(bytes.data() + 12, "IHDR", 4) != 0 || bigEndian(bytes.data() + 8, 4) != 13) {
        refuse(ImageHeader::Kind::Png, "does not begin with its header chunk (IHDR)");
    }
    return sized(ImageHeader::Kind::Png, bigEndian(bytes.data() + 16, 4), bigEndian(bytes.data() + 20, 4));
}

bool isFrameMarker(std::uint8_t marker)
{
    // SOF0 .. SOF15, but for DHT (C4), JPG (C8) and DAC (CC), which share the range.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// The next marker from `at`, as the decoder finds it: stray bytes and fill bytes (0xFF) are passed over, and so
// is a stuffed 0xFF 0x00. Zero when the bytes end first.
std::uint8_t nextMarker(const std::vector<std::uint8_t>& bytes, std::size_t& at)
{
    while (at < bytes.size()) {
        if (bytes[at++] != 0xFF) {
            continue;
        }
        while (at < bytes.size() && bytes[at] == 0xFF) {
            ++at;
        }
        if (at < bytes.size() && bytes[at] != 0x00) {
            return bytes[at++];
        }
    }
    return 0;
}

// The segments after SOI, skipped by their lengths up to the first frame header (SOFn), which holds the
// precision, the height and the width. The image data (SOS) or the end (EOI) before it means no size.
ImageHeader readJpeg(const std::vector<std::uint8_t>& bytes)
{
    std::size_t at = 2;
    while (true) {
        const std::uint8_t marker = nextMarker(bytes, at);
        if (marker == 0) {
            refuse(ImageHeader::Kind::Jpeg, "header is cut off before its frame header");
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            continue;  // markers without a segment
        }
        if (marker == 0xDA || marker == 0xD9) {
            refuse(ImageHeader::Kind::Jpeg, "has no frame header before its image data");
        }
        if (bytes.size() - at < 2) {
            refuse(ImageHeader::Kind::Jpeg, "header is cut off before its frame header");
        }
        const std::uint32_t length = bigEndian(bytes.data() + at, 2);
        if (isFrameMarker(marker)) {
            if (length < 8 || bytes.size() - at < 7) {
                refuse(ImageHeader::Kind::Jpeg, "frame header is cut off");
            }
            return sized(ImageHeader::Kind::Jpeg, bigEndian(bytes.data() + at + 5, 2), bigEndian(bytes.data() + at + 3, 2));
        }
        if (length < 2) {
            refuse(ImageHeader::Kind::Jpeg, "has a segment shorter than its length field at byte " + std::to_string(at));
        }
        at += length;
    }
}

}  // namespace

ImageHeader ImageHeader::read(const std::vector<std::uint8_t>& bytes)
{
    if (startsWith(bytes, "\x89PNG\r\n\x1a\n", 8)) {
        return readPng(bytes);
    }
    if (startsWith(bytes, "\xFF\xD8\xFF", 3)) {
        return readJpeg(bytes);
    }
    if (startsWith(bytes, "GIF87a", 6) || startsWith(bytes, "GIF89a", 6)) {
        const auto image = GifImage::find(bytes);
        return sized(Kind::Gif, static_cast<std::uint32_t>(image.width), static_cast<std::uint32_t>(image.height));
    }
    throw core::ArgumentError("The bytes are no PNG, JPEG or GIF image (" + std::to_string(bytes.size()) + " bytes)");
}

}  // namespace platform::display
