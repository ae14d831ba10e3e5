/*
 * Fetches an advert image through a display loader and hands it on as a new Bitmap in an event.
 * load() attaches the listener and starts the transfer, onComplete() checks that the content is a
 * bitmap, and unLoad() detaches and drops whatever is there. After destroy() the display loader is
 * gone, and load() with a web address does nothing.
 */
#include "advertise/Data/ImgLoader.h"

#include "advertise/Event/ImgEvent.h"

#include "platform/core/Error.h"
#include "platform/core/Trace.h"
#include "platform/display/Bitmap.h"
#include "platform/events/Event.h"
#include "platform/movie/ApplicationDomain.h"
#include "platform/movie/Loader.h"
#include "platform/movie/LoaderInfo.h"
#include "platform/net/HttpClient.h"
#include "platform/net/URLRequest.h"

namespace advertise::data {

using platform::core::Function;
using platform::core::make;

void ImgLoader::onMade()
{
    DisplayObject::onMade();
    m_loader = make<platform::movie::Loader>();
}

void ImgLoader::load(const std::string& url)
{
    // Tested before m_loader, so a wrong address throws even after destroy(). Banner::readList()
    // applies the same test and leaves such entries out.
    if (!platform::net::HttpClient::canFetch(url)) {
        throw platform::core::ArgumentError("ImgLoader.load: an advert image is loaded over http or https only, not \"" +
                                            platform::net::displayURL(url) + "\".");
    }
    if (!m_loader) {
        return;
    }
    listen(true);
    // A code domain of its own: whatever the server sends sees none of the application's classes.
    m_loader->load(platform::net::URLRequest(url), {make<platform::movie::ApplicationDomain>()});
}

void ImgLoader::unLoad()
{
    if (!m_loader) {
        return;
    }
    listen(false);
    m_loader->close();
    m_loader->unload();
}

void ImgLoader::destroy()
{
    unLoad();
    m_loader.reset();
}

// Needs a live m_loader; load() and unLoad() both test for it before calling.
void ImgLoader::listen(bool on)
{
    const auto& info = m_loader->contentLoaderInfo();
    auto handler = Function::of(this, &ImgLoader::onComplete);
    if (on) {
        info->addEventListener(platform::events::Event::COMPLETE, handler);
    } else {
        info->removeEventListener(platform::events::Event::COMPLETE, handler);
    }
}

void ImgLoader::onComplete(platform::events::Event& /*event*/)
{
    auto self = this->self<ImgLoader>();
    // The receiver may call destroy() during the dispatch, which empties m_loader, so a local
    // pointer is kept for the steps after it.
    auto loader = m_loader;
    auto loaded = std::dynamic_pointer_cast<platform::display::Bitmap>(loader->content());
    if (!loaded) {
        platform::core::trace("ImgLoader: the advert is no image:",
                              platform::net::displayURL(loader->contentLoaderInfo()->url()));
        loader->unload();
        return;
    }
    auto img = make<platform::display::Bitmap>(loaded->bitmapData(), platform::display::PixelSnapping::AUTO, true);
    dispatchEvent(make<event::ImgEvent>(event::ImgEvent::IMAGE_LOAD_COMPLETE, img));
    loader->unload();
}

}  // namespace advertise::data
