/*
 * Turns the bytes of a PNG, GIF or JPEG image into a BitmapData. The header is read first and
 * selects the decoder: PNG and GIF go to the display layer, and JPEG goes through SDL_image and a
 * pixel conversion done here. Header, PNG and JPEG faults are rethrown as IOError with the
 * caller's source text in front. The prefix test and the file reader are separate helpers that
 * report failure as false.
 */
#include "platform/movie/ImageDecoder.h"

#include "platform/core/Error.h"
#include "platform/display/BitmapData.h"
#include "platform/display/GifImage.h"
#include "platform/display/ImageHeader.h"
#include "platform/fs/FileIO.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace platform::movie::detail {

namespace {

// Frees the surface on every way out of decodeImage, including the throws between decoding and
// conversion.
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfaceHandle = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

void initialiseDecoders()
{
    // The static's initialiser runs once, on the first JPEG, so later calls cost only a check.
    static const bool initialised = [] {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        return true;
    }();
    (void)initialised;
}

}  // namespace

// Compares only the first three or four bytes, so a true result does not promise that the image
// can be decoded. Input shorter than a prefix cannot match it.
bool looksLikeImage(const std::vector<std::uint8_t>& bytes)
{
    static const std::uint8_t png[] = {0x89, 'P', 'N', 'G'};
    static const std::uint8_t jpeg[] = {0xFF, 0xD8, 0xFF};
    static const std::uint8_t gif[] = {'G', 'I', 'F', '8'};
    auto startsWith = [&](const std::uint8_t* prefix, std::size_t size) {
        return bytes.size() >= size && std::memcmp(bytes.data(), prefix, size) == 0;
    };
    return startsWith(png, sizeof png) || startsWith(jpeg, sizeof jpeg) || startsWith(gif, sizeof gif);
}

std::shared_ptr<display::BitmapData> decodeImage(const std::vector<std::uint8_t>& bytes, const std::string& source)
{
    if (bytes.empty()) {
        throw core::IOError(source + ": the image is empty");
    }
    // The size comes from the header first: an image too large for a bitmap costs no decoding.
    display::ImageHeader header;
    try {
        header = display::ImageHeader::read(bytes);
    } catch (const core::ArgumentError& error) {
        // Callers deal with IOError, so the header reader's ArgumentError is translated and given
        // the source.
        throw core::IOError(source + ": " + error.message());
    }
    if (header.kind == display::ImageHeader::Kind::Png) {
        // PNG through the display layer's own reader, which reports faults quietly (libpng under SDL_image
        // writes them to standard error).
        try {
            return display::BitmapData::decodePng(bytes);
        } catch (const core::Error& error) {
            throw core::IOError(source + ": not a readable PNG image (" + error.message() + ")");
        }
    }
    if (header.kind == display::ImageHeader::Kind::Gif) {
        return display::GifImage::find(bytes).decode(bytes);
    }
    initialiseDecoders();
    // The stream reads straight from `bytes` without a copy, so the vector must stay unchanged
    // until decoding ends.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (stream == nullptr) {
        throw core::IOError(source + ": " + SDL_GetError());
    }
    // The 1 hands the stream to SDL_image, which closes it on success and on failure; closing it
    // here too would free it twice.
    SurfaceHandle decoded(IMG_LoadTyped_RW(stream, 1, "JPG"));
    if (!decoded) {
        throw core::IOError(source + ": not a readable JPEG image (" + IMG_GetError() + ")");
    }
    // Straight into the bitmap's pixel order: no converted copy of the whole image on the way.
    const int width = decoded->w;
    const int height = decoded->h;
    // Widened before multiplying, so the product is not computed in int.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    if (SDL_LockSurface(decoded.get()) != 0) {
        throw core::IOError(source + ": cannot read the image's pixels (" + SDL_GetError() + ")");
    }
    // Source rows are stepped by the surface's pitch, which may include padding: 5 pixels of 3
    // bytes take 15 bytes but can have a pitch of 16. The target rows are packed, here 5 * 4 = 20
    // bytes.
    const int converted = SDL_ConvertPixels(width, height, decoded->format->format, decoded->pixels, decoded->pitch,
                                            SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4);
    // Unlocked before the result is tested, so that the failing path unlocks too.
    SDL_UnlockSurface(decoded.get());
    if (converted != 0) {
        throw core::IOError(source + ": cannot convert the image's pixels (" + SDL_GetError() + ")");
    }
    // The surface is released before the bitmap is allocated, so a large image does not hold both
    // at once.
    decoded.reset();
    auto bitmap = core::make<display::BitmapData>(width, height, true, 0u);
    bitmap->setVector(bitmap->rect(), pixels);
    return bitmap;
}

bool readFileBytes(const std::string& path, std::vector<std::uint8_t>& bytes)
{
    try {
        // When the read throws, the assignment does not happen and `bytes` keeps its earlier
        // content.
        bytes = fs::FileIO::readBytes(path);
    } catch (const core::IOError&) {
        return false;  // missing, a folder, or unreadable: the caller names the file
    }
    return true;
}

}  // namespace platform::movie::detail
