#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gpuEX::asset::data {

// One set of an asset-pack movie: the atlas XML text and its texture files' bytes in canvas order.
struct AssetSet {
    std::string xml;
    std::vector<std::vector<std::uint8_t>> images;

    bool operator==(const AssetSet&) const = default;
};

}  // namespace gpuEX::asset::data
