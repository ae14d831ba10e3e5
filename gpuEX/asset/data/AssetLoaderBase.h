#pragma once

#include "gpuEX/asset/IAssetLoader.h"

#include "platform/core/Object.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::fs {
class FileStream;
}
namespace runtime::net {
struct XmlElement;
}
namespace gpuEX::utils {
class TextureAtlasEx;
}

namespace gpuEX::asset::data {

struct SceneData;

// What both scene loaders share: the atlases of the scene in load order, the `classes` element kept for each,
// and the class tables built when the scene completes. A loader reads or uploads one file at a time; it is
// owned by the handler's scene entry and tells the handler through the two calls it was given.
class AssetLoaderBase : public platform::core::Object, public IAssetLoader {
public:
    using Completed = std::function<void(const std::string& scene)>;
    using Failed = std::function<void(const std::string& scene, const std::string& reason)>;

    AssetLoaderBase(std::string scene, Completed onComplete, Failed onFailure);
    ~AssetLoaderBase() override;

    // Starts reading the scene; the first file is read on a later turn.
    virtual void start() = 0;

    const std::string& scene() const { return m_scene; }
    bool loaded() const override { return m_loaded; }
    std::vector<std::string> classes() const override;
    void dispose() override;
    std::shared_ptr<platform::gpu::Texture> getTexture(const std::string& className) const override;
    std::optional<std::vector<std::shared_ptr<platform::gpu::Texture>>> getTextures(
        const std::string& className) const override;
    std::optional<platform::display::Point> getResetPoint(const std::string& className) const override;

    // The file the load works on (the one to blame when the load fails); empty before the first and after a
    // name that was refused.
    const std::filesystem::path& currentFile() const { return m_currentFile; }
    // Whether the load failed because the file in hand is damaged (it does not parse or decode), not because
    // it could not be read.
    bool fileDamaged() const { return m_fileDamaged; }

protected:
    // Reads a whole file asynchronously; onBytes runs on a later turn. A failure ends the scene load; its reason
    // names the file in hand.
    void readFile(const std::filesystem::path& path, std::function<void(std::vector<std::uint8_t>)> onBytes);
    // Uploads one texture file; onTexture gets the finished texture on a later turn.
    void uploadTexture(const std::vector<std::uint8_t>& bytes,
                       std::function<void(std::shared_ptr<platform::gpu::Texture>)> onTexture);
    // Makes the atlas of the textures in hand from the atlas XML text and keeps its `classes` element.
    void addAtlas(const std::string& atlasXmlText);
    void finishScene();
    // Stops the load with a debug line; the handler forgets the scene so that a later load starts afresh.
    // damagedFile: the file in hand does not parse or decode (a read error is no fault of the file).
    void fail(const std::string& reason, bool damagedFile = false);
    // The query and fragment of every file of the units never reach a debug line or a reason: they may carry
    // a token.
    void keepOutOfLines(const std::vector<SceneData>& units);
    // The text with every such query and fragment taken out.
    std::string shown(std::string text) const;
    // Names the file the load works on from now on: readFile does it for the file it reads.
    void inHand(std::filesystem::path file) { m_currentFile = std::move(file); }
    // Drops the streams, buffers and working lists of the load.
    virtual void dropReadingState();

    bool isStopped() const { return m_stopped; }

    std::vector<std::shared_ptr<platform::gpu::Texture>> m_textures;  // of the unit in hand

private:
    void buildClassTables();

    std::string m_scene;
    Completed m_onComplete;
    Failed m_onFailure;
    bool m_loaded = false;
    bool m_stopped = false;
    std::uint64_t m_generation = 0;  // counts reads; a notice of a dropped read is ignored
    std::shared_ptr<platform::fs::FileStream> m_stream;
    std::filesystem::path m_currentFile;
    bool m_fileDamaged = false;
    std::vector<std::string> m_hidden;  // the queries and fragments of the units' files
    std::vector<std::shared_ptr<utils::TextureAtlasEx>> m_atlases;
    std::vector<std::vector<std::string>> m_classes;  // the class names of each atlas's `classes` element
    std::map<std::string, std::shared_ptr<platform::gpu::Texture>> m_singles;
    std::map<std::string, std::vector<std::shared_ptr<platform::gpu::Texture>>> m_sequences;
    std::map<std::string, std::optional<platform::display::Point>> m_resetPoints;
};

}  // namespace gpuEX::asset::data
