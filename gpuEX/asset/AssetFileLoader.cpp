/*
 * Walks the units with a chain of callbacks instead of a loop: startUnit() reads the atlas XML,
 * readNextTexture() calls itself through the read and upload callbacks, and finishUnit() joins
 * both and moves to the next unit. The indices m_unit and m_file carry the position between
 * callbacks. Past the last unit the scene is finished; fail() ends the chain because no further
 * step is started after it.
 */
#include "gpuEX/asset/AssetFileLoader.h"

#include "gpuEX/asset/UnitPath.h"

#include "platform/core/Error.h"

namespace gpuEX::asset {

AssetFileLoader::AssetFileLoader(std::string scene, std::vector<data::SceneData> units, Completed onComplete,
                                 Failed onFailure)
    : AssetLoaderBase(std::move(scene), std::move(onComplete), std::move(onFailure)), m_units(std::move(units))
{
    keepOutOfLines(m_units);
}

void AssetFileLoader::start()
{
    m_unit = 0;
    startUnit();
}

void AssetFileLoader::startUnit()
{
    if (m_unit >= m_units.size()) {
        finishScene();
        return;
    }
    const auto& unit = m_units[m_unit];
    m_file = 0;
    std::filesystem::path xmlPath;
    try {
        xmlPath = unitPath(unit.storageURL, unit.xmlPath);
    } catch (const platform::core::Error& error) {
        inHand({});  // a refused name: no file on disk is to blame
        fail(error.message());
        return;
    }
    m_atlasPath = xmlPath;
    readFile(xmlPath, [this](std::vector<std::uint8_t> bytes) {
        m_atlasXml.assign(bytes.begin(), bytes.end());
        readNextTexture();
    });
}

void AssetFileLoader::readNextTexture()
{
    const auto& unit = m_units[m_unit];
    if (m_file >= unit.filePaths.size()) {
        finishUnit();
        return;
    }
    std::filesystem::path path;
    try {
        path = unitPath(unit.storageURL, unit.filePaths[m_file]);
    } catch (const platform::core::Error& error) {
        inHand({});
        fail(error.message());
        return;
    }
    readFile(path, [this](std::vector<std::uint8_t> bytes) {
        uploadTexture(bytes, [this](std::shared_ptr<platform::gpu::Texture> texture) {
            m_textures.push_back(std::move(texture));
            ++m_file;
            readNextTexture();
        });
    });
}

void AssetFileLoader::finishUnit()
{
    inHand(m_atlasPath);  // the atlas XML is what a parse failure names
    addAtlas(m_atlasXml);
    m_atlasXml.clear();
    // addAtlas() can stop the load. Going on would be wrong then: once dropReadingState() has
    // emptied m_units, startUnit() would take the index for the end and call finishScene().
    if (isStopped()) {
        return;
    }
    ++m_unit;
    startUnit();
}

void AssetFileLoader::dropReadingState()
{
    AssetLoaderBase::dropReadingState();
    m_atlasXml.clear();
    // Between units clear() alone is enough, since the next atlas reuses the buffer; here the
    // memory itself is to be given back.
    m_atlasXml.shrink_to_fit();
    m_units.clear();
}

}  // namespace gpuEX::asset
