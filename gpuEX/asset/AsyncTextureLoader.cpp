/*
 * Checks the header of an ATF texture, starts its upload to the GPU and turns the resulting event
 * into one call of the caller's callback. The upload in hand is held in m_base, m_header and the
 * two callbacks, which stopListening clears together. Both event handlers therefore move out what
 * they need, clear that state and only then call back.
 */
#include "gpuEX/asset/AsyncTextureLoader.h"

#include "runtime/core/ApplicationConfig.h"

#include "platform/core/Error.h"
#include "platform/core/Function.h"
#include "platform/events/ErrorEvent.h"
#include "platform/gpu/Gpu.h"
#include "platform/gpu/GpuTexture.h"
#include "platform/gpu/Texture.h"

namespace gpuEX::asset {

using platform::gpu::GpuTexture;
using platform::gpu::TextureFormat;

// What the upload needs of a texture file, and the file itself to restore from after a lost context.
struct AsyncTextureLoader::Header {
    TextureFormat format = TextureFormat::Bgra;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t numTextures = 0;
    std::vector<std::uint8_t> data;
};

namespace {

// The one place that holds the shared instance: at() fills it when empty and
// resetAsyncTextureLoader empties it. After a reset, at() makes a new instance, while the old one
// lives on for as long as someone else holds it.
std::shared_ptr<AsyncTextureLoader>& instanceSlot()
{
    static std::shared_ptr<AsyncTextureLoader> instance;
    return instance;
}

TextureFormat formatOf(std::uint8_t formatByte)
{
    // Bytes 0 and 1 give Bgra, 2 and 3 Compressed, 4 and 5 CompressedAlpha. Larger values would
    // also fall into the last group, so headerFault must have refused them first.
    if (formatByte <= 1) {
        return TextureFormat::Bgra;
    }
    return formatByte <= 3 ? TextureFormat::Compressed : TextureFormat::CompressedAlpha;
}

}  // namespace

const std::shared_ptr<AsyncTextureLoader>& AsyncTextureLoader::at()
{
    auto& instance = instanceSlot();
    if (!instance) {
        instance = platform::core::make<AsyncTextureLoader>();
    }
    return instance;
}

void AsyncTextureLoader::load(const std::vector<std::uint8_t>& bytes, Complete onComplete, Failure onFailure)
{
    stopListening();
    m_onComplete = std::move(onComplete);
    m_onFailure = std::move(onFailure);
    // Fetched before the header check, so a missing context is reported ahead of bad bytes.
    auto context = platform::gpu::Gpu::currentContext();
    if (auto fault = headerFault(bytes)) {
        // The exception type depends on this exact text, so the wording in headerFault must change
        // together with it.
        if (*fault == "Invalid ATF format") {
            throw platform::core::Error(*fault);
        }
        throw platform::core::ArgumentError(*fault);
    }
    auto header = std::make_shared<Header>();
    header->format = formatOf(bytes[6]);
    // The header stores sizes as powers of two: a byte of 10 gives 1 << 10 = 1024, and the highest
    // value accepted, 12, gives 4096.
    header->width = 1 << bytes[7];
    header->height = 1 << bytes[8];
    header->numTextures = bytes[9];
    // A copy of its own, since both the upload and a later restore read the bytes after the
    // caller's buffer may be gone.
    header->data = bytes;
    m_header = header;
    m_base = context->createTexture(header->width, header->height, header->format, false);
    auto self = this->self<AsyncTextureLoader>();
    m_base->addEventListener(GpuTexture::TEXTURE_READY, platform::core::Function::of(self, &AsyncTextureLoader::onTextureReady));
    m_base->addEventListener(platform::events::ErrorEvent::ERROR,
                             platform::core::Function::of(self, &AsyncTextureLoader::onUploadError));
    m_base->uploadCompressedTextureFromByteArray(header->data, 0, true);
}

std::optional<std::string> AsyncTextureLoader::headerFault(const std::vector<std::uint8_t>& bytes)
{
    // The length is tested first because load reads up to bytes[9].
    if (bytes.size() < 10 || bytes[0] != 'A' || bytes[1] != 'T' || bytes[2] != 'F') {
        return "Invalid ATF data";
    }
    if (bytes[6] > 5) {
        return "Invalid ATF format";
    }
    if (bytes[7] > 12 || bytes[8] > 12) {
        return "Invalid ATF data";
    }
    return std::nullopt;
}

void AsyncTextureLoader::onTextureReady(platform::events::Event& /*event*/)
{
    // Taken out before stopListening, which resets these members. With the state already cleared,
    // onComplete may start another load without having it wiped afterwards.
    auto base = m_base;
    auto header = m_header;
    auto onComplete = std::move(m_onComplete);
    stopListening();
    if (!base || !header) {
        return;
    }
    auto texture = platform::gpu::Texture::fromGpuTexture(
        base, {.format = header->format,
               .width = header->width,
               .height = header->height,
               .mipMapping = header->numTextures > 1,
               .premultipliedAlpha = false,
               .optimizedForRenderTexture = false,
               .scale = runtime::core::ApplicationConfig::assetScale()});
    if (platform::gpu::Gpu::handleLostContext()) {
        // The capture keeps the whole file in memory for as long as the restore handler exists.
        // Without lost-context handling the bytes are freed when this method returns.
        texture->onRestore([header](platform::gpu::ConcreteTexture& restored) {
            restored.base()->uploadCompressedTextureFromByteArray(header->data, 0, false);
        });
    }
    if (onComplete) {
        onComplete(texture);
    }
}

void AsyncTextureLoader::onUploadError(platform::events::Event& event)
{
    auto onFailure = std::move(m_onFailure);
    stopListening();
    auto* error = dynamic_cast<platform::events::ErrorEvent*>(&event);
    if (onFailure) {
        onFailure(error ? error->text() : event.type());
    }
}

void AsyncTextureLoader::stopListening()
{
    // The listeners are removed with the same object and method pairs that load registered, so an
    // event from a replaced upload cannot reach the callbacks of the new one.
    if (m_base) {
        auto self = this->self<AsyncTextureLoader>();
        m_base->removeEventListener(GpuTexture::TEXTURE_READY,
                                    platform::core::Function::of(self, &AsyncTextureLoader::onTextureReady));
        m_base->removeEventListener(platform::events::ErrorEvent::ERROR,
                                    platform::core::Function::of(self, &AsyncTextureLoader::onUploadError));
    }
    m_base.reset();
    m_header.reset();
    m_onComplete = nullptr;
    m_onFailure = nullptr;
}

void AsyncTextureLoader::dispose()
{
    stopListening();
}

namespace testing {

void resetAsyncTextureLoader()
{
    instanceSlot().reset();
}

}  // namespace testing

}  // namespace gpuEX::asset
