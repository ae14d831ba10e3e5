/*
 * Wraps a movie loader as a display object and passes the loader's notices on as its own. The
 * listeners are attached before a URL given at construction is loaded, so early notices are not
 * missed. Each notice updates the loaded flag or the progress before it is sent on, so listeners
 * read the current state.
 */
#include "runtime/net/MovieProxyLoader.h"

#include "platform/core/Error.h"
#include "platform/core/Trace.h"
#include "platform/events/Event.h"
#include "platform/events/HTTPStatusEvent.h"
#include "platform/events/IOErrorEvent.h"
#include "platform/events/ProgressEvent.h"
#include "platform/movie/ApplicationDomain.h"
#include "platform/movie/LoaderInfo.h"
#include "platform/movie/SymbolDefinition.h"

namespace runtime::net {

using platform::core::Function;
using platform::events::Event;

namespace {

// Addresses, not copies: static strings of another source file may not be constructed yet when
// this table is set up, but their addresses are already valid.
const std::string* const NoticeTypes[] = {
    &platform::events::ProgressEvent::PROGRESS, &platform::events::HTTPStatusEvent::HTTP_STATUS, &Event::INIT,
    &platform::events::IOErrorEvent::IO_ERROR,  &Event::OPEN, &Event::COMPLETE, &Event::UNLOAD,
};

}  // namespace

MovieProxyLoader::MovieProxyLoader(std::string url, platform::movie::LoaderContext context)
    : m_pendingUrl(std::move(url)), m_pendingContext(std::move(context))
{
}

void MovieProxyLoader::onMade()
{
    DisplayObjectContainer::onMade();
    m_loader = platform::core::make<platform::movie::Loader>();
    addChild(m_loader);
    listen();
    if (!m_pendingUrl.empty()) {
        loadURL(m_pendingUrl, m_pendingContext);
    }
}

void MovieProxyLoader::listen()
{
    for (const auto* type : NoticeTypes) {
        m_loader->contentLoaderInfo()->addEventListener(*type, Function::of(this, &MovieProxyLoader::onNotice));
    }
}

const std::shared_ptr<platform::movie::LoaderInfo>& MovieProxyLoader::contentLoaderInfo() const
{
    return m_loader->contentLoaderInfo();
}

void MovieProxyLoader::loadURL(const std::string& url, const platform::movie::LoaderContext& context)
{
    // Kept for the error message of getClass().
    m_url = url;
    m_loader->load(url, context);
}

void MovieProxyLoader::onNotice(const std::shared_ptr<Event>& event)
{
    const auto& type = event->type();
    if (type == platform::events::ProgressEvent::PROGRESS) {
        auto progress = std::static_pointer_cast<platform::events::ProgressEvent>(event);
        m_percent = progress->bytesLoaded() / progress->bytesTotal();
    } else if (type == Event::INIT || type == Event::UNLOAD) {
        // INIT still counts as not loaded; COMPLETE alone sets the flag.
        m_loaded = false;
    } else if (type == Event::COMPLETE) {
        m_loaded = true;
    } else if (type == platform::events::IOErrorEvent::IO_ERROR) {
        platform::core::trace("ioErrorHandler: " + event->toString());
    }
    dispatchEvent(event);
}

// Throws when there is no domain or the name is not defined in it. A sound symbol gives an empty
// result, so callers must test the result before calling it.
MovieProxyLoader::DisplayClass MovieProxyLoader::getClass(const std::string& className) const
{
    auto domain = contentLoaderInfo()->applicationDomain();
    if (!domain || !domain->hasDefinition(className)) {
        throw platform::core::IllegalOperationError(className + " definition not found in " + m_url);
    }
    auto definition = domain->getDefinition(className);
    if (definition->kind == platform::movie::SymbolKind::Sound) {
        return {};
    }
    // The class keeps its code domain, as a class keeps the movie that defines it.
    return [domain, className]() { return domain->create(className); };
}

bool MovieProxyLoader::dispatchEvent(const std::shared_ptr<Event>& event)
{
    // An event without a listener ends here with false and never reaches the base class; a null
    // event skips the test and is passed on.
    if (event && !hasEventListener(event->type())) {
        return false;
    }
    return DisplayObjectContainer::dispatchEvent(event);
}

}  // namespace runtime::net
