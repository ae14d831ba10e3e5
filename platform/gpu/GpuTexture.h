#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/gpu/AtfFile.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform::display {
class BitmapData;
}

namespace platform::gpu {

// One texture of a GPU context: a fixed size and format, and the pixels of each mip level once uploaded.
// A compressed upload decodes on a later turn of the loop and then sends "textureReady" (or "error", an
// ErrorEvent with the container's fault); while it runs the upload keeps the texture alive.
class GpuTexture : public events::EventDispatcher {
public:
    static inline const std::string TEXTURE_READY = "textureReady";

    GpuTexture(int width, int height, TextureFormat format, bool optimizeForRenderToTexture);

    int width() const { return m_width; }
    int height() const { return m_height; }
    TextureFormat format() const { return m_format; }
    bool optimizeForRenderToTexture() const { return m_renderTarget; }
    bool isReady() const { return !m_levels.empty(); }
    bool isDisposed() const { return m_disposed; }
    // The uploaded levels, level 0 first; empty before an upload has finished.
    const std::vector<std::shared_ptr<display::BitmapData>>& levels() const { return m_levels; }

    // Starts decoding a texture container from byteArrayOffset. A container whose size or format differs from
    // this texture's fails like a bad one. With async false the pixels are there on return and no notice is sent.
    void uploadCompressedTextureFromByteArray(const std::vector<std::uint8_t>& data, std::uint32_t byteArrayOffset,
                                              bool async = false);
    // Level 0 from a bitmap of this texture's size (throws ArgumentError otherwise).
    void uploadFromBitmapData(const std::shared_ptr<display::BitmapData>& source);
    // Frees the pixels; a pending upload sends nothing.
    void dispose();

private:
    void finishUpload(std::uint64_t generation, std::vector<std::uint8_t> data, std::uint32_t offset);
    std::vector<std::shared_ptr<display::BitmapData>> decodeMatching(const std::vector<std::uint8_t>& data,
                                                                     std::uint32_t offset) const;

    int m_width = 0;
    int m_height = 0;
    TextureFormat m_format = TextureFormat::Bgra;
    bool m_renderTarget = false;
    bool m_disposed = false;
    std::uint64_t m_generation = 0;  // counts uploads and disposal; a stale finished upload is dropped
    std::vector<std::shared_ptr<display::BitmapData>> m_levels;
};

// The GPU context of an instance. It can be lost (dispose), after which it makes no textures.
class GpuContext final : public core::Object {
public:
    GpuContext() = default;

    // Throws IllegalOperationError on a disposed context and ArgumentError for a size outside 1 .. 4096.
    std::shared_ptr<GpuTexture> createTexture(int width, int height, TextureFormat format,
                                              bool optimizeForRenderToTexture);
    bool isDisposed() const { return m_disposed; }
    // Loses the context: every texture made here is disposed.
    void dispose();

private:
    std::vector<std::weak_ptr<GpuTexture>> m_textures;
    bool m_disposed = false;
};

}  // namespace platform::gpu
