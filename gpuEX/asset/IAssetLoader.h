#pragma once

#include "platform/display/Point.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::gpu {
class Texture;
}

namespace gpuEX::asset {

// The contract of a scene loader.
class IAssetLoader {
public:
    virtual ~IAssetLoader() = default;
    // The scene is ready.
    virtual bool loaded() const = 0;
    // The single-texture classes, then the sequence classes.
    virtual std::vector<std::string> classes() const = 0;
    virtual void dispose() = 0;
    // The class's texture when it has exactly one, else null.
    virtual std::shared_ptr<platform::gpu::Texture> getTexture(const std::string& className) const = 0;
    // The class's sequence when it has two or more, else none.
    virtual std::optional<std::vector<std::shared_ptr<platform::gpu::Texture>>> getTextures(
        const std::string& className) const = 0;
    virtual std::optional<platform::display::Point> getResetPoint(const std::string& className) const = 0;
};

}  // namespace gpuEX::asset
