/*
 * Carries one scene from raw files to textures that can be looked up by class name. Bytes come in
 * through readFile, uploadTexture turns them into textures, and addAtlas moves the textures
 * gathered in m_textures into an atlas. finishScene then builds the lookup tables and reports
 * success, while fail releases the pending textures and reports the reason. Callbacks that arrive
 * late are sorted out by m_generation for file reads and by m_stopped for the load as a whole. The
 * getters find nothing until finishScene has filled the tables.
 */
#include "gpuEX/asset/data/AssetLoaderBase.h"

#include "gpuEX/asset/AsyncTextureLoader.h"
#include "gpuEX/asset/data/SceneData.h"
#include "gpuEX/utils/TextureAtlasEx.h"
#include "runtime/net/XmlDocument.h"

#include "platform/core/Error.h"
#include "platform/core/Function.h"
#include "platform/core/TextCodec.h"
#include "platform/core/Trace.h"
#include "platform/events/IOErrorEvent.h"
#include "platform/fs/File.h"
#include "platform/fs/FileStream.h"
#include "platform/gpu/Texture.h"
#include "platform/system/System.h"

#include <algorithm>

namespace gpuEX::asset::data {

using platform::core::Function;

AssetLoaderBase::AssetLoaderBase(std::string scene, Completed onComplete, Failed onFailure)
    : m_scene(std::move(scene)), m_onComplete(std::move(onComplete)), m_onFailure(std::move(onFailure))
{
}

AssetLoaderBase::~AssetLoaderBase() = default;

// Gives the single-texture classes first and then the sequences, each group in name order because
// both tables are sorted maps. A class for which no texture was found is not in the list.
std::vector<std::string> AssetLoaderBase::classes() const
{
    std::vector<std::string> names;
    for (const auto& entry : m_singles) {
        names.push_back(entry.first);
    }
    for (const auto& entry : m_sequences) {
        names.push_back(entry.first);
    }
    return names;
}

void AssetLoaderBase::readFile(const std::filesystem::path& path,
                               std::function<void(std::vector<std::uint8_t>)> onBytes)
{
    // A new number makes the callbacks of an earlier read stale. Without it, a late completion
    // would take the bytes of whatever stream m_stream holds by then.
    std::uint64_t generation = ++m_generation;
    m_currentFile = path;
    auto stream = platform::core::make<platform::fs::FileStream>();
    m_stream = stream;
    auto self = this->self<AssetLoaderBase>();
    stream->addEventListener("complete", Function::of(self, "read", [this, generation, onBytes](platform::events::Event&) {
                                 if (generation != m_generation || m_stopped) {
                                     return;
                                 }
                                 // The stream is closed and released before onBytes runs, because
                                 // onBytes may call readFile again. A reset after the call would
                                 // drop the stream of that next read.
                                 auto bytes = m_stream->readBytes();
                                 m_stream->close();
                                 m_stream.reset();
                                 onBytes(std::move(bytes));
                             }));
    stream->addEventListener(platform::events::IOErrorEvent::IO_ERROR,
                             Function::of(self, "readError", [this, generation](platform::events::Event& event) {
                                 if (generation != m_generation) {
                                     return;
                                 }
                                 auto* error = dynamic_cast<platform::events::IOErrorEvent*>(&event);
                                 fail(error ? error->text() : event.type());
                             }));
    try {
        stream->openAsync(platform::core::make<platform::fs::File>(path), "read");
    } catch (const platform::core::Error& error) {
        // An error thrown while opening is reported at once, so the failure callback can run
        // before readFile returns.
        fail(error.message());
    }
}

void AssetLoaderBase::uploadTexture(const std::vector<std::uint8_t>& bytes,
                                    std::function<void(std::shared_ptr<platform::gpu::Texture>)> onTexture)
{
    // The upload callbacks hold the loader weakly, so an upload under way does not keep a released
    // loader alive.
    std::weak_ptr<AssetLoaderBase> weak = self<AssetLoaderBase>();
    if (auto fault = AsyncTextureLoader::headerFault(bytes)) {
        fail(*fault, true);
        return;
    }
    try {
        AsyncTextureLoader::at()->load(
            bytes,
            [weak, onTexture](const std::shared_ptr<platform::gpu::ConcreteTexture>& texture) {
                auto alive = weak.lock();
                if (!alive || alive->m_stopped) {
                    // Nobody is left to take this texture, so it is disposed here instead of being
                    // passed on.
                    texture->dispose();
                    return;
                }
                onTexture(texture);
            },
            [weak](const std::string& reason) {
                // The GPU could not decode the texture's data.
                if (auto alive = weak.lock()) {
                    alive->fail(reason, true);
                }
            });
    } catch (const platform::core::Error& error) {
        // An error thrown by the call itself is not blamed on the file, unlike a bad header or
        // data that fails to decode.
        fail(error.message());
    }
}

void AssetLoaderBase::addAtlas(const std::string& atlasXmlText)
{
    std::string error;
    auto document = runtime::net::XmlDocument::parse(atlasXmlText, &error);
    if (!document || !document->root()) {
        fail("the atlas XML of scene " + m_scene + " is no XML: " + error, true);
        return;
    }
    const auto& root = *document->root();
    // The atlas takes over the textures, so a later fail no longer disposes them through
    // m_textures. The clear leaves that list empty for the next unit.
    m_atlases.push_back(std::make_shared<utils::TextureAtlasEx>(std::move(m_textures), &root));
    m_textures.clear();
    std::vector<std::string> names;
    if (const auto* classes = root.child("classes")) {
        for (const auto& item : classes->children) {
            names.push_back(item.attribute("name").value_or(""));
        }
    }
    // Pushed once for each atlas, even when there is no classes element, because buildClassTables
    // pairs m_classes and m_atlases by index.
    m_classes.push_back(std::move(names));
}

void AssetLoaderBase::buildClassTables()
{
    for (std::size_t i = 0; i < m_atlases.size(); ++i) {
        const auto& atlas = *m_atlases[i];
        for (const auto& className : m_classes[i]) {
            // For class "Hero" the textures with the prefix "Hero_" are asked for. One hit goes to
            // m_singles, two or more go to m_sequences, and none leaves both untouched, though the
            // reset point is still recorded.
            auto textures = atlas.getTextures(className + "_");
            if (textures.size() == 1) {
                m_singles[className] = textures.front();
            } else if (textures.size() > 1) {
                m_sequences[className] = std::move(textures);
            }
            m_resetPoints[className] = atlas.getResetPoint(className);
        }
    }
}

void AssetLoaderBase::finishScene()
{
    buildClassTables();
    AsyncTextureLoader::at()->dispose();
    // Set before the callback, so that loaded() already answers true inside it. The callback is
    // copied first and thus outlives the member if the call releases this loader.
    m_loaded = true;
    auto onComplete = m_onComplete;
    dropReadingState();
    platform::system::System::gc();
    if (onComplete) {
        onComplete(m_scene);
    }
}

void AssetLoaderBase::keepOutOfLines(const std::vector<SceneData>& units)
{
    auto hide = [this](const std::string& name) {
        auto tail = name.find_first_of("?#");
        // A lone "?" or "#" at the end is skipped, as hiding it would strip that character from
        // every message. From "a.png?k=12" the part "?k=12" is kept.
        if (tail != std::string::npos && tail + 1 < name.size()) {
            m_hidden.push_back(name.substr(tail));
        }
    };
    for (const auto& unit : units) {
        hide(unit.xmlPath);
        for (const auto& file : unit.filePaths) {
            hide(file);
        }
    }
    // The longest first, so that a query holding another is taken out whole.
    std::sort(m_hidden.begin(), m_hidden.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
}

std::string AssetLoaderBase::shown(std::string text) const
{
    for (const auto& hidden : m_hidden) {
        // The search resumes at the place of the cut. It ends only because no entry of m_hidden is
        // empty; an empty one would be found at the same place forever.
        for (auto at = text.find(hidden); at != std::string::npos; at = text.find(hidden, at)) {
            text.erase(at, hidden.size());
        }
    }
    return platform::core::scrubAddresses(text);
}

void AssetLoaderBase::fail(const std::string& why, bool damagedFile)
{
    // Only the first failure counts, so the handler is told once at most, and a failure after
    // dispose stays silent.
    if (m_stopped) {
        return;
    }
    std::string file = m_currentFile.string();
    // The file is put in front only if the message does not name it already. The finished text
    // then goes through shown, since both the trace and the handler receive it.
    std::string reason = shown(file.empty() || why.find(file) != std::string::npos ? why : file + ": " + why);
    platform::core::trace(reason);
    m_stopped = true;
    m_fileDamaged = damagedFile && !m_currentFile.empty();
    dropReadingState();
    for (const auto& texture : m_textures) {
        texture->dispose();
    }
    m_textures.clear();
    AsyncTextureLoader::at()->dispose();
    auto onFailure = m_onFailure;
    if (onFailure) {
        onFailure(m_scene, reason);
    }
}

void AssetLoaderBase::dropReadingState()
{
    // Raising the number silences the callbacks of a read that is still open, even if its event
    // arrives after the close.
    ++m_generation;
    if (m_stream) {
        m_stream->close();
        m_stream.reset();
    }
}

void AssetLoaderBase::dispose()
{
    // Stopping comes first, so that uploads finishing later dispose their textures instead of
    // handing them to a loader with empty tables.
    m_stopped = true;
    dropReadingState();
    for (auto& [name, texture] : m_singles) {
        texture->dispose();
    }
    for (auto& [name, sequence] : m_sequences) {
        for (const auto& texture : sequence) {
            texture->dispose();
        }
    }
    m_singles.clear();
    m_sequences.clear();
    m_resetPoints.clear();
    for (const auto& atlas : m_atlases) {
        atlas->dispose();
    }
    m_atlases.clear();
    m_classes.clear();
    // These textures were uploaded but not yet given to an atlas, so neither the class tables nor
    // the atlases cover them.
    for (const auto& texture : m_textures) {
        texture->dispose();
    }
    m_textures.clear();
}

std::shared_ptr<platform::gpu::Texture> AssetLoaderBase::getTexture(const std::string& className) const
{
    // A class with several textures is not found here but through getTextures, which in turn knows
    // nothing of single ones.
    auto found = m_singles.find(className);
    return found == m_singles.end() ? nullptr : found->second;
}

std::optional<std::vector<std::shared_ptr<platform::gpu::Texture>>> AssetLoaderBase::getTextures(
    const std::string& className) const
{
    auto found = m_sequences.find(className);
    if (found == m_sequences.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::optional<platform::display::Point> AssetLoaderBase::getResetPoint(const std::string& className) const
{
    auto found = m_resetPoints.find(className);
    // No value can mean an unknown class or a class whose atlas gave no point.
    return found == m_resetPoints.end() ? std::nullopt : found->second;
}

}  // namespace gpuEX::asset::data
