#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gpuEX::asset::data {

// One loadable unit of a scene: an asset-pack movie ("swf") or a file group (atlas XML and texture files).
// Paths are relative to storageURL, a file URL that ends in "/".
struct SceneData {
    std::string storageURL;
    std::string scene;
    std::string type;
    std::string dirPath;
    std::string xmlPath;
    std::uint32_t totalBytes = 0;
    std::vector<std::string> filePaths;

    void dispose();

    bool operator==(const SceneData&) const = default;
};

}  // namespace gpuEX::asset::data
