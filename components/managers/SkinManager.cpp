/*
 * Keeps one loader per skin URL and turns finished loaders into fresh display objects. load()
 * starts a loader and stores it under its URL; when the loader completes, onLoaderComplete()
 * announces that URL, and getSkin() can then build from it. checkLoaded() and getSkin() only read
 * the shared loader map and start nothing themselves, so load() has to come first.
 */
#include "components/managers/SkinManager.h"

#include "components/events/StyleEvent.h"
#include "platform/core/Error.h"
#include "platform/display/Bitmap.h"
#include "platform/events/Event.h"
#include "runtime/display/ScaleBitmap.h"
#include "runtime/net/MovieProxyLoader.h"

#include <algorithm>
#include <cctype>

namespace components::managers {

using platform::core::Function;
using platform::core::make;

// Defined only in this source file, so code elsewhere cannot make one and has to go through it().
struct SkinManager::Enforcer {};

namespace {

std::shared_ptr<SkinManager>& instanceSlot()
{
    static std::shared_ptr<SkinManager> instance;
    return instance;
}

bool isMovieUrl(const std::string& url)
{
    // The extension may stand anywhere in the URL, so "Main.MOVIE.JSON?v=2" counts as a movie too.
    std::string lower = url;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find(SkinManager::MovieExtension) != std::string::npos;
}

}  // namespace

SkinManager::SkinManager(Enforcer) {}

SkinManager& SkinManager::it()
{
    auto& instance = instanceSlot();
    if (!instance) {
        instance = make<SkinManager>(Enforcer{});
    }
    return *instance;
}

void SkinManager::load(const std::string& url)
{
    if (m_loaders.count(url) != 0) {
        return;
    }
    auto loader = make<runtime::net::MovieProxyLoader>();
    loader->addEventListener(platform::events::Event::COMPLETE, Function::of(this, &SkinManager::onLoaderComplete));
    // Stored before loading starts, so a completion sent from inside loadURL would already find
    // the loader in the map.
    m_loaders.emplace(url, loader);
    loader->loadURL(url);
}

bool SkinManager::checkLoaded(const std::string& url) const
{
    auto found = m_loaders.find(url);
    return found != m_loaders.end() && found->second->loaded();
}

// Null means that the file is not there yet, while a loaded file that cannot give the wanted
// object throws; callers can wait on the first and must report the second.
std::shared_ptr<platform::display::DisplayObject> SkinManager::getSkin(const std::string& url,
                                                                       const std::string& symbol)
{
    auto found = m_loaders.find(url);
    if (found == m_loaders.end() || !found->second->loaded()) {
        return nullptr;
    }
    const auto& loader = found->second;
    if (isMovieUrl(url)) {
        auto makeInstance = loader->getClass(symbol);
        auto instance = makeInstance ? makeInstance() : nullptr;
        if (!instance) {
            throw platform::core::TypeError("SkinManager.getSkin: " + symbol + " in " + url +
                                            " makes no display object; name a clip, sprite, shape or bitmap symbol");
        }
        return instance;
    }
    auto image = std::dynamic_pointer_cast<platform::display::Bitmap>(loader->content());
    if (!image || !image->bitmapData()) {
        throw platform::core::TypeError("SkinManager.getSkin: " + url + " holds no image");
    }
    // The pixels are cloned so that each skin has its own bitmap data, apart from the loader's
    // image.
    return make<runtime::display::ScaleBitmap>(image->bitmapData()->clone(), platform::display::PixelSnapping::AUTO,
                                               true);
}

void SkinManager::onLoaderComplete(const std::shared_ptr<platform::events::Event>& event)
{
    auto loader = std::dynamic_pointer_cast<runtime::net::MovieProxyLoader>(event->currentTarget());
    if (loader) {
        dispatchEvent(make<events::StyleEvent>(loader->url()));
    }
}

namespace testing {

void resetSkinManager()
{
    instanceSlot().reset();
}

}  // namespace testing

}  // namespace components::managers
