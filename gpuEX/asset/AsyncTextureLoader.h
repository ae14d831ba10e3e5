#pragma once

#include "platform/core/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::events {
class Event;
}

namespace platform::gpu {
class ConcreteTexture;
class GpuTexture;
}  // namespace platform::gpu

namespace gpuEX::asset {

// Uploads one texture container at a time to the current GPU context and hands back the finished texture on
// a later turn. One process-wide instance, made on first use through at(); a new load replaces the one in hand.
class AsyncTextureLoader final : public platform::core::Object {
public:
    using Complete = std::function<void(const std::shared_ptr<platform::gpu::ConcreteTexture>&)>;
    using Failure = std::function<void(const std::string& reason)>;

    static const std::shared_ptr<AsyncTextureLoader>& at();

    // Throws MissingContextError without a current context, ArgumentError "Invalid ATF data" for a wrong
    // signature and Error "Invalid ATF format" for a format byte above 5. A container that the GPU cannot
    // decode reaches onFailure instead of onComplete.
    void load(const std::vector<std::uint8_t>& bytes, Complete onComplete, Failure onFailure = {});
    // Why the bytes are no texture file load takes ("Invalid ATF data", "Invalid ATF format"), or none.
    static std::optional<std::string> headerFault(const std::vector<std::uint8_t>& bytes);
    // Forgets the upload in hand: its callbacks are not called.
    void dispose();

private:
    struct Header;

    void onTextureReady(platform::events::Event& event);
    void onUploadError(platform::events::Event& event);
    void stopListening();

    std::shared_ptr<Header> m_header;
    std::shared_ptr<platform::gpu::GpuTexture> m_base;
    Complete m_onComplete;
    Failure m_onFailure;
};

namespace testing {
void resetAsyncTextureLoader();
}

}  // namespace gpuEX::asset
