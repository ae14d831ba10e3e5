/*
 * Keeps the pixels of GPU textures in memory as decoded bitmaps and hands out textures from a
 * context that can be lost. A compressed upload fills the levels at once, or posts the decoding to
 * the main loop and reports by event. A generation number, raised by asynchronous and bitmap
 * uploads and by disposal, tells finishUpload whether its result is still wanted. The context
 * holds its textures weakly, so disposing it empties the live ones without prolonging their lives.
 */
#include "platform/gpu/GpuTexture.h"

#include "platform/core/Error.h"
#include "platform/display/BitmapData.h"
#include "platform/events/ErrorEvent.h"
#include "platform/loop/MainLoop.h"

#include <string>

namespace platform::gpu {

GpuTexture::GpuTexture(int width, int height, TextureFormat format, bool optimizeForRenderToTexture)
    : m_width(width), m_height(height), m_format(format), m_renderTarget(optimizeForRenderToTexture)
{
}

void GpuTexture::uploadCompressedTextureFromByteArray(const std::vector<std::uint8_t>& data,
                                                      std::uint32_t byteArrayOffset, bool async)
{
    if (m_disposed) {
        throw core::IllegalOperationError("GpuTexture: upload into a disposed texture");
    }
    if (!async) {
        // A decoding error goes straight to the caller here, and the earlier levels stay, because
        // the assignment comes after the decode.
        m_levels = decodeMatching(data, byteArrayOffset);
        return;
    }
    std::uint64_t generation = ++m_generation;
    auto self = this->self<GpuTexture>();
    // The closure owns a shared pointer and a copy of the bytes, since the caller may drop both
    // before the loop runs it; mutable lets the copy be moved out.
    loop::MainLoop::instance().post([self, generation, data, byteArrayOffset]() mutable {
        self->finishUpload(generation, std::move(data), byteArrayOffset);
    });
}

void GpuTexture::finishUpload(std::uint64_t generation, std::vector<std::uint8_t> data, std::uint32_t offset)
{
    // With two asynchronous uploads numbered 1 and 2, the first arrives here while the counter
    // reads 2 and ends without touching the levels or sending an event.
    if (generation != m_generation || m_disposed) {
        return;
    }
    // No uploading caller is left to catch an exception on this later turn, so a core::Error
    // becomes an event.
    try {
        m_levels = decodeMatching(data, offset);
    } catch (const core::Error& error) {
        dispatchEvent(core::make<events::ErrorEvent>(events::ErrorEvent::ERROR, false, false, error.message()));
        return;
    }
    dispatchEvent(core::make<events::Event>(TEXTURE_READY));
}

std::vector<std::shared_ptr<display::BitmapData>> GpuTexture::decodeMatching(const std::vector<std::uint8_t>& data,
                                                                            std::uint32_t offset) const
{
    // The header is compared first, so a mismatched container is refused before its pixels are
    // decoded.
    AtfHeader header = AtfFile::readHeader(data, offset);
    if (header.width != m_width || header.height != m_height || header.format() != m_format) {
        throw core::ArgumentError("GpuTexture: the container (" + std::to_string(header.width) + " x " +
                                  std::to_string(header.height) + ") does not match the texture (" +
                                  std::to_string(m_width) + " x " + std::to_string(m_height) + ")");
    }
    return AtfFile::decode(data, offset);
}

void GpuTexture::uploadFromBitmapData(const std::shared_ptr<display::BitmapData>& source)
{
    if (m_disposed) {
        throw core::IllegalOperationError("GpuTexture: upload into a disposed texture");
    }
    if (!source || source->width() != m_width || source->height() != m_height) {
        throw core::ArgumentError("GpuTexture: uploadFromBitmapData needs a bitmap of " + std::to_string(m_width) +
                                  " x " + std::to_string(m_height));
    }
    // Makes an asynchronous decode still waiting in the loop stale; it would otherwise replace
    // this bitmap later.
    ++m_generation;
    m_levels = {source->clone()};
}

void GpuTexture::dispose()
{
    m_disposed = true;
    ++m_generation;
    m_levels.clear();
}

std::shared_ptr<GpuTexture> GpuContext::createTexture(int width, int height, TextureFormat format,
                                                      bool optimizeForRenderToTexture)
{
    if (m_disposed) {
        throw core::IllegalOperationError("GpuContext: the context is lost; wait for a new one");
    }
    if (width < 1 || height < 1 || width > 4096 || height > 4096) {
        throw core::ArgumentError("GpuContext: texture size " + std::to_string(width) + " x " +
                                  std::to_string(height) + " is outside 1 .. 4096");
    }
    auto texture = core::make<GpuTexture>(width, height, format, optimizeForRenderToTexture);
    // Drops the entries of textures that are gone, so the list does not keep growing as textures
    // come and go.
    std::erase_if(m_textures, [](const auto& weak) { return weak.expired(); });
    m_textures.push_back(texture);
    return texture;
}

void GpuContext::dispose()
{
    m_disposed = true;
    for (const auto& weak : m_textures) {
        if (auto texture = weak.lock()) {
            texture->dispose();
        }
    }
    m_textures.clear();
}

}  // namespace platform::gpu
