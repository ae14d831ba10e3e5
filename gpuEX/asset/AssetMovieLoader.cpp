/*
 * Works through a scene's units one at a time as a chain of callbacks: load a movie, take its
 * asset sets, upload their images in turn, add each set's atlas, unload, go on to the next unit.
 * The place in the chain is held in m_unit, m_set and m_image, so a callback knows where to
 * resume. A refused path, a load error or a movie without an asset pack ends in fail; running out
 * of units ends in finishScene.
 */
#include "gpuEX/asset/AssetMovieLoader.h"

#include "gpuEX/asset/IAssetPack.h"
#include "gpuEX/asset/UnitPath.h"

#include "platform/core/Error.h"
#include "platform/core/Function.h"
#include "platform/display/MovieClip.h"
#include "platform/events/IOErrorEvent.h"
#include "platform/movie/ApplicationDomain.h"
#include "platform/movie/Loader.h"
#include "platform/movie/LoaderInfo.h"
#include "platform/system/System.h"

namespace gpuEX::asset {

using platform::core::Function;

namespace {
// The loader's error for bytes that are no movie or image it can decode ("Error #2124").
constexpr int UNKNOWN_TYPE = 2124;
}  // namespace

AssetMovieLoader::AssetMovieLoader(std::string scene, std::vector<data::SceneData> units, Completed onComplete,
                                   Failed onFailure)
    : AssetLoaderBase(std::move(scene), std::move(onComplete), std::move(onFailure)), m_units(std::move(units))
{
    keepOutOfLines(m_units);
}

void AssetMovieLoader::start()
{
    m_unit = 0;
    loadMovie();
}

void AssetMovieLoader::loadMovie()
{
    // An empty unit list comes straight here from start, so such a scene finishes without loading
    // anything.
    if (m_unit >= m_units.size()) {
        finishScene();
        return;
    }
    const auto& unit = m_units[m_unit];
    std::filesystem::path path;
    try {
        path = unitPath(unit.storageURL, unit.filePaths.empty() ? "" : unit.filePaths.front());
    } catch (const platform::core::Error& error) {
        inHand({});  // a refused name: no file on disk is to blame
        fail(error.message());
        return;
    }
    inHand(path);
    m_loader = platform::core::make<platform::movie::Loader>();
    auto self = this->self<AssetMovieLoader>();
    const auto& info = m_loader->contentLoaderInfo();
    info->addEventListener("complete", Function::of(self, "movieLoaded", [this](platform::events::Event&) {
                               onMovieLoaded();
                           }));
    info->addEventListener(platform::events::IOErrorEvent::IO_ERROR,
                           Function::of(self, "movieError", [this](platform::events::Event& event) {
                               auto* error = dynamic_cast<platform::events::IOErrorEvent*>(&event);
                               // Only a movie that was read but does not decode is the file's fault.
                               fail(error ? error->text() : event.type(), error && error->errorID() == UNKNOWN_TYPE);
                           }));
    m_loader->load(path.string(), {platform::movie::ApplicationDomain::currentDomain()});
}

void AssetMovieLoader::onMovieLoaded()
{
    // The event can arrive after the loader was stopped, when m_units and m_loader may already
    // have been cleared by dropReadingState.
    if (isStopped()) {
        return;
    }
    auto pack = std::dynamic_pointer_cast<IAssetPack>(m_loader->content());
    if (!pack) {
        fail("The asset-pack movie " + m_units[m_unit].filePaths.front() + " of scene " + scene() +
                 " has no main object that gives its data",
             true);
        return;
    }
    m_sets.clear();
    // The compressed set goes first when both are present. With neither, m_sets stays empty and
    // uploadNextImage passes straight on to finishMovie.
    if (auto compressed = pack->getCompressedData()) {
        m_sets.push_back(std::move(*compressed));
    }
    if (auto rbga = pack->getRBGAData()) {
        m_sets.push_back(std::move(*rbga));
    }
    m_set = 0;
    m_image = 0;
    uploadNextImage();
}

void AssetMovieLoader::uploadNextImage()
{
    // With sets of two images and one image the steps run: image 0, image 1, atlas of set 0, image
    // 0, atlas of set 1, finishMovie.
    if (m_set >= m_sets.size()) {
        finishMovie();
        return;
    }
    auto& set = m_sets[m_set];
    if (m_image >= set.images.size()) {
        addAtlas(set.xml);
        // Adding the atlas can stop the loader. Going on with lists emptied by dropReadingState
        // would run through finishMovie and loadMovie to finishScene.
        if (isStopped()) {
            return;
        }
        ++m_set;
        m_image = 0;
        uploadNextImage();
        return;
    }
    uploadTexture(set.images[m_image], [this](std::shared_ptr<platform::gpu::Texture> texture) {
        m_textures.push_back(std::move(texture));
        ++m_image;
        uploadNextImage();
    });
}

void AssetMovieLoader::finishMovie()
{
    m_sets.clear();
    unloadMovie();
    // Collection is requested only after the sets and the movie are let go, so that their memory
    // can be reclaimed before the next movie loads.
    platform::system::System::gc();
    ++m_unit;
    loadMovie();
}

void AssetMovieLoader::unloadMovie()
{
    // Both finishMovie and dropReadingState come here, so a call with no movie in hand must do
    // nothing.
    if (!m_loader) {
        return;
    }
    if (auto clip = std::dynamic_pointer_cast<platform::display::MovieClip>(m_loader->content())) {
        clip->stop();
    }
    m_loader->close();
    m_loader->unload();
    m_loader.reset();
}

void AssetMovieLoader::dropReadingState()
{
    AssetLoaderBase::dropReadingState();
    unloadMovie();
    m_sets.clear();
    m_units.clear();
}

}  // namespace gpuEX::asset
