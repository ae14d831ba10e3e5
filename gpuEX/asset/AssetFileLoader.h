#pragma once

#include "gpuEX/asset/data/AssetLoaderBase.h"
#include "gpuEX/asset/data/SceneData.h"

#include <cstddef>
#include <string>
#include <vector>

namespace gpuEX::asset {

// Loads a scene of file groups: per unit the atlas XML, then each texture file in canvas order, each uploaded
// before the next is read, so one texture file's bytes are in memory at a time.
class AssetFileLoader final : public data::AssetLoaderBase {
public:
    AssetFileLoader(std::string scene, std::vector<data::SceneData> units, Completed onComplete, Failed onFailure);

    void start() override;

private:
    void startUnit();
    void readNextTexture();
    void finishUnit();
    void dropReadingState() override;

    std::vector<data::SceneData> m_units;
    std::size_t m_unit = 0;
    std::size_t m_file = 0;
    std::string m_atlasXml;
    std::filesystem::path m_atlasPath;
};

}  // namespace gpuEX::asset
