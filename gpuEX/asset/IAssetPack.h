#pragma once

#include "gpuEX/asset/data/AssetSet.h"

#include <optional>

namespace gpuEX::asset {

// The main object of an asset-pack movie: the class the application registers for the movie's root linkage name
// implements this, so the loaded movie's main object answers the two look-ups. Either may give none.
class IAssetPack {
public:
    virtual ~IAssetPack() = default;
    virtual std::optional<data::AssetSet> getCompressedData() = 0;
    virtual std::optional<data::AssetSet> getRBGAData() = 0;
};

}  // namespace gpuEX::asset
