#pragma once

#include "gpuEX/asset/data/AssetLoaderBase.h"
#include "gpuEX/asset/data/AssetSet.h"
#include "gpuEX/asset/data/SceneData.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace platform::movie {
class Loader;
}

namespace gpuEX::asset {

// Loads a scene of asset-pack movies: each movie is loaded into the application's code domain, its main object
// (an IAssetPack) gives its compressed and its RBGA set, their images are uploaded one by one, and the movie is
// unloaded before the next.
class AssetMovieLoader final : public data::AssetLoaderBase {
public:
    AssetMovieLoader(std::string scene, std::vector<data::SceneData> units, Completed onComplete, Failed onFailure);

    void start() override;

private:
    void loadMovie();
    void onMovieLoaded();
    void uploadNextImage();
    void finishMovie();
    void unloadMovie();
    void dropReadingState() override;

    std::vector<data::SceneData> m_units;
    std::size_t m_unit = 0;
    std::shared_ptr<platform::movie::Loader> m_loader;
    std::vector<data::AssetSet> m_sets;
    std::size_t m_set = 0;
    std::size_t m_image = 0;
};

}  // namespace gpuEX::asset
