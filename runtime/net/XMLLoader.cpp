/*
 * Posts a form through the platform's URL loader and turns the text that comes back into an
 * XmlDocument. load() sets up a fresh loader per request and hooks this object's handlers to it;
 * completeHandler() then passes the reply through acceptedReply(), trims and parses it, stores the
 * document and announces it. A reply that fails at one of these steps changes nothing: m_data
 * keeps the earlier document.
 */
#include "runtime/net/XMLLoader.h"

#include "platform/core/Trace.h"
#include "platform/events/Event.h"
#include "platform/events/HTTPStatusEvent.h"
#include "platform/events/IOErrorEvent.h"
#include "platform/events/ProgressEvent.h"
#include "platform/net/TextDecoding.h"
#include "platform/net/URLLoader.h"
#include "platform/net/URLRequest.h"
#include "platform/net/URLVariables.h"
#include "runtime/net/XmlDocument.h"

namespace runtime::net {

using platform::core::Function;
using platform::core::make;
using platform::events::Event;

XMLLoader::XMLLoader(std::string url) : m_pendingUrl(std::move(url)) {}

void XMLLoader::onMade()
{
    EventDispatcher::onMade();
    // Starting here and not in the constructor lets the virtual load() reach an override in a
    // derived class.
    if (!m_pendingUrl.empty()) {
        load(m_pendingUrl);
    }
}

void XMLLoader::useCodePage(bool value)
{
    platform::net::TextDecoding::useCodePage(value);
}

void XMLLoader::load(const std::string& url, const platform::core::ValueRecord& variables)
{
    m_url = url;
    m_loader = make<platform::net::URLLoader>();
    m_loader->dataFormat(platform::net::URLLoaderDataFormat::TEXT);
    platform::net::URLRequest request(url);
    request.method(platform::net::URLRequestMethod::POST);
    auto form = make<platform::net::URLVariables>();
    for (const auto& [name, value] : variables) {
        form->set(name, value.toText());
    }
    request.data(form);
    m_loader->load(request);
    // The listeners go on after load() was called, so only notices sent once it has returned are
    // heard.
    addEventHandler(m_loader);
}

void XMLLoader::addEventHandler(const std::shared_ptr<platform::net::URLLoader>& loader)
{
    loader->addEventListener(platform::events::ProgressEvent::PROGRESS, Function::of(this, &XMLLoader::progressHandler));
    loader->addEventListener(Event::COMPLETE, Function::of(this, &XMLLoader::completeHandler));
    loader->addEventListener(platform::events::HTTPStatusEvent::HTTP_STATUS,
                             Function::of(this, &XMLLoader::httpStatusHandler));
    loader->addEventListener(Event::INIT, Function::of(this, &XMLLoader::initHandler));
    loader->addEventListener(platform::events::IOErrorEvent::IO_ERROR, Function::of(this, &XMLLoader::ioErrorHandler));
    loader->addEventListener(Event::OPEN, Function::of(this, &XMLLoader::openHandler));
    loader->addEventListener(Event::UNLOAD, Function::of(this, &XMLLoader::unLoadHandler));
}

// Left empty because acceptedReply() asks the loader for its status when the reply is complete.
void XMLLoader::httpStatusHandler(const std::shared_ptr<Event>&) {}

void XMLLoader::ioErrorHandler(const std::shared_ptr<Event>& event)
{
    platform::core::trace("ioErrorHandler: " + event->toString());
}

void XMLLoader::progressHandler(const std::shared_ptr<Event>& event)
{
    auto progress = std::static_pointer_cast<platform::events::ProgressEvent>(event);
    // Stored before the event goes out, so a listener that calls percent() reads the ratio of this
    // very notice.
    m_percent = progress->bytesLoaded() / progress->bytesTotal();
    dispatchEvent(make<platform::events::ProgressEvent>(platform::events::ProgressEvent::PROGRESS, false, false,
                                                        progress->bytesLoaded(), progress->bytesTotal()));
}

std::optional<std::string> XMLLoader::acceptedReply(const Event& event) const
{
    // The sender is asked, not m_loader: after a second load() m_loader is already the newer
    // loader, while the earlier one may still complete.
    auto loader = std::dynamic_pointer_cast<platform::net::URLLoader>(event.currentTarget());
    if (!loader) {
        return std::nullopt;
    }
    int status = loader->status();
    // A status of 0 is none reported (no HTTP answer line); anything reported outside 2xx is a failure.
    if (status != 0 && (status < 200 || status > 299)) {
        platform::core::trace("XMLLoader: the reply from", platform::net::displayURL(m_url), "has HTTP status",
                              status, "and is not read");
        return std::nullopt;
    }
    return loader->text();
}

void XMLLoader::completeHandler(const std::shared_ptr<Event>& event)
{
    auto reply = acceptedReply(*event);
    if (!reply) {
        return;
    }
    // Everything after the last ">" is dropped (servers that append blanks or stray bytes).
    auto last = reply->rfind('>');
    // "<a/>" followed by blanks becomes "<a/>". A reply with no ">" becomes the empty text, which
    // parse() accepts as an empty document, so "complete" is still sent.
    std::string text = last == std::string::npos ? std::string() : reply->substr(0, last + 1);
    std::string error;
    auto document = XmlDocument::parse(text, &error);
    if (!document) {
        platform::core::trace("XMLLoader: the reply from", platform::net::displayURL(m_url), "is no XML document:",
                              error);
        return;
    }
    // Set before the dispatch, so that listeners of "complete" find the new document in data().
    m_data = document;
    dispatchEvent(make<Event>(Event::COMPLETE));
}

}  // namespace runtime::net
