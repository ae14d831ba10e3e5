/*
 * Loads an image or a movie from a file or over HTTP and shows it as the Loader's single child.
 * Each load first calls close(), which raises a generation number; posted tasks and request
 * notices carry the number they started with and do nothing once it is out of date. Both sources
 * end in onBytes, which decodes the data, and useContent, which attaches the result and announces
 * it. Events are dispatched from the LoaderInfo, so that is where listeners belong. Any dispatch
 * may run a listener that starts another load or closes this one, so the generation is tested
 * again before work continues.
 */
#include "platform/movie/Loader.h"

#include "platform/core/Error.h"
#include "platform/core/TextCodec.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/events/Event.h"
#include "platform/events/HTTPStatusEvent.h"
#include "platform/events/IOErrorEvent.h"
#include "platform/events/ProgressEvent.h"
#include "platform/movie/ApplicationDomain.h"
#include "platform/movie/ImageDecoder.h"
#include "platform/movie/LoaderInfo.h"
#include "platform/movie/MovieFile.h"
#include "platform/movie/MovieLibrary.h"

#if QV_MOVIE_WITH_NET
#include "platform/net/URLLoader.h"
#include "platform/net/URLRequest.h"
#endif

#include <cctype>

namespace platform::movie {

namespace {

// These ids must match the number in the message text, because sendIOError takes both separately.
constexpr int UrlNotFound = 2035;
constexpr int UnknownType = 2124;

bool startsWith(const std::string& text, const char* prefix)
{
    return text.rfind(prefix, 0) == 0;
}

// Decodes in a single pass: "a%20b" becomes "a b" and "%2541" becomes "%41". A '%' without two
// hexadecimal digits, as in "100%", is kept as it stands, so std::stoi gets only valid digits.
std::string percentDecoded(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// "scheme:" at the start of a URL (letters, digits, '+', '-', '.'), or empty for a plain path.
std::string schemeOf(const std::string& url)
{
    const auto colon = url.find(':');
    if (colon == std::string::npos || colon < 2) {
        return {};  // no scheme, or a one-letter drive name
    }
    for (std::size_t i = 0; i < colon; ++i) {
        const char c = url[i];
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') {
            return {};
        }
    }
    std::string scheme = url.substr(0, colon);
    for (char& c : scheme) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return scheme;
}

// Meant for bytes that looksLikeImage has accepted, so what is neither PNG nor JPEG must be a GIF.
std::string imageType(const std::vector<std::uint8_t>& bytes)
{
    if (bytes.size() >= 4 && bytes[0] == 0x89 && bytes[1] == 'P') {
        return "image/png";
    }
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8) {
        return "image/jpeg";
    }
    return "image/gif";
}

}  // namespace

// Leaves the link to the Loader alone. load() calls this after unload(), which still needs the
// library and the domain that are cleared here.
void LoaderInfo::reset()
{
    m_content.reset();
    m_url.clear();
    m_bytesLoaded = 0;
    m_bytesTotal = 0;
    m_contentType.clear();
    m_domain.reset();
    m_library.reset();
    m_frameRate = 0;
    m_width = 0;
    m_height = 0;
}

Loader::Loader() = default;

Loader::~Loader() = default;

// The info is made here and not in the constructor because weakOf needs an object that a shared
// pointer already owns. The link back is weak, since the Loader owns its info.
void Loader::onMade()
{
    DisplayObjectContainer::onMade();
    m_info = core::make<LoaderInfo>();
    m_info->m_loader = weakOf(this);
}

void Loader::load(const std::string& url, const LoaderContext& context)
{
    // The order matters: first stop the running load, then take away the old content, then clear
    // the info. UNLOAD listeners can therefore still read the old address and sizes.
    close();
    if (m_info->m_content) {
        unload();
    }
    m_info->reset();
    m_info->m_url = url;
    // Kept for onBytes, which picks the domain on a later turn.
    m_context = context;
    const std::string scheme = schemeOf(url);
    if (scheme == "http" || scheme == "https") {
#if QV_MOVIE_WITH_NET
        startHttp(net::URLRequest(url));
#else
        const std::uint64_t generation = m_generation;
        auto self = std::static_pointer_cast<Loader>(shared_from_this());
        // Posted so that the error arrives after load() has returned, as it does for the other
        // sources. The captured pointer keeps the Loader alive until then.
        m_pendingTask = loop::MainLoop::instance().post([self, generation, url] {
            if (generation == self->m_generation) {
                self->m_pendingTask = 0;
                self->sendIOError("Error #2035: URL Not Found. URL: " + url + " (this build has no HTTP)", UrlNotFound);
            }
        });
#endif
        return;
    }
    if (scheme == "file") {
        std::string path = url.substr(5);
        if (startsWith(path, "//")) {
            path = path.substr(2);
            const auto slash = path.find('/');
            path = slash == std::string::npos ? std::string() : path.substr(slash);  // drops "localhost"
        }
        startFile(percentDecoded(path));
        return;
    }
    // Any other scheme, such as "ftp", fails on a later turn in the same way as a missing file.
    if (!scheme.empty()) {
        const std::uint64_t generation = m_generation;
        auto self = std::static_pointer_cast<Loader>(shared_from_this());
        m_pendingTask = loop::MainLoop::instance().post([self, generation, url, scheme] {
            if (generation == self->m_generation) {
                self->m_pendingTask = 0;
                self->sendIOError("Error #2035: URL Not Found. URL: " + url + " (the scheme \"" + scheme +
                                      ":\" is not supported)",
                                  UrlNotFound);
            }
        });
        return;
    }
    // A plain path is used literally: a "%20" in it is part of the file's name.
    startFile(url);
}

void Loader::load(const net::URLRequest& request, const LoaderContext& context)
{
#if QV_MOVIE_WITH_NET
    // Only the address is taken from the request.
    load(request.url(), context);
#else
    (void)request;
    (void)context;
    throw core::IllegalOperationError("Loader::load(URLRequest) needs platform/net, which this build lacks");
#endif
}

void Loader::startFile(const std::string& path)
{
    const std::uint64_t generation = m_generation;
    auto self = std::static_pointer_cast<Loader>(shared_from_this());
    m_sourcePath = path;
    m_pendingTask = loop::MainLoop::instance().post([self, generation, path] {
        if (generation != self->m_generation) {
            return;
        }
        // Cleared before any event goes out, so a listener that calls close() does not cancel a
        // task that is already running.
        self->m_pendingTask = 0;
        std::vector<std::uint8_t> bytes;
        // The file is read before OPEN is sent, so a missing file reports IO_ERROR alone.
        if (path.empty() || !detail::readFileBytes(path, bytes)) {
            self->sendIOError("Error #2035: URL Not Found. URL: " + self->m_info->m_url, UrlNotFound);
            return;
        }
        self->send(core::make<events::Event>(events::Event::OPEN));
        if (generation != self->m_generation) {
            return;
        }
        self->onBytes(generation, bytes);
    });
}

void Loader::startHttp(const net::URLRequest& request)
{
#if QV_MOVIE_WITH_NET
    m_http = core::make<net::URLLoader>();
    m_http->dataFormat(net::URLLoaderDataFormat::BINARY);
    auto self = std::static_pointer_cast<Loader>(shared_from_this());
    // The Loader owns the request and the request holds these handlers, so a strong pointer inside
    // them would form a cycle.
    const std::weak_ptr<Loader> weak = self;
    const std::uint64_t generation = m_generation;
    // Each notice of the request is handed on from the loader's info, if it still belongs to the current load.
    auto handler = [weak, generation](const char* what) {
        return [weak, generation, what](const std::shared_ptr<events::Event>& event) {
            auto loader = weak.lock();
            if (loader && generation == loader->m_generation) {
                loader->onHttpNotice(what, event);
            }
        };
    };
    for (const char* type : {"open", "httpStatus", "progress", "ioError", "complete"}) {
        m_http->addEventListener(type, core::Function::of(self, std::string("loader.") + type, handler(type)));
    }
    // Keeps the Loader alive while the request runs, even if the application drops it. COMPLETE,
    // IO_ERROR and close() end this.
    m_selfWhileLoading = self;
    m_sourcePath = request.url();
    m_http->load(request);
#else
    (void)request;
#endif
}

void Loader::onHttpNotice(const std::string& type, const std::shared_ptr<events::Event>& event)
{
#if QV_MOVIE_WITH_NET
    // The counts are stored before the notice is passed on, so listeners find them up to date in
    // the info.
    if (type == events::ProgressEvent::PROGRESS) {
        if (auto progress = std::dynamic_pointer_cast<events::ProgressEvent>(event)) {
            m_info->m_bytesLoaded = progress->bytesLoaded();
            m_info->m_bytesTotal = progress->bytesTotal();
        }
    }
    if (type == events::Event::COMPLETE) {
        // The request object stays until the next load or close: it is still dispatching this notice.
        const std::vector<std::uint8_t> bytes = m_http->bytes();
        // Moving the self-reference into a local ends the self-ownership but holds the Loader
        // until this method returns. The request's own COMPLETE is not passed on; useContent sends
        // one when the content is in place.
        auto keepAlive = std::move(m_selfWhileLoading);
        onBytes(m_generation, bytes);
        return;
    }
    if (type == events::IOErrorEvent::IO_ERROR) {
        auto keepAlive = std::move(m_selfWhileLoading);
        // A clone is sent because the original event is still being dispatched by the request.
        send(event->clone());
        return;
    }
    send(event->clone());
#else
    (void)type;
    (void)event;
#endif
}

// Both sources arrive here with the whole data. Bytes with an image prefix become a Bitmap, and
// everything else is read as a movie file.
void Loader::onBytes(std::uint64_t generation, const std::vector<std::uint8_t>& bytes)
{
    m_info->m_bytesLoaded = static_cast<double>(bytes.size());
    m_info->m_bytesTotal = static_cast<double>(bytes.size());
    send(core::make<events::ProgressEvent>(events::ProgressEvent::PROGRESS, false, false, m_info->m_bytesLoaded,
                                           m_info->m_bytesTotal));
    // A PROGRESS listener may have started another load, and the info then no longer belongs to
    // these bytes.
    if (generation != m_generation) {
        return;
    }
    const std::string& url = m_info->m_url;
    if (detail::looksLikeImage(bytes)) {
        std::shared_ptr<display::BitmapData> pixels;
        try {
            pixels = detail::decodeImage(bytes, url);
        } catch (const core::Error& error) {
            sendIOError("Error #2124: Loaded file is an unknown type. URL: " + url + " (" + error.message() + ")",
                        UnknownType);
            return;
        }
        m_info->m_contentType = imageType(bytes);
        m_info->m_width = pixels->width();
        m_info->m_height = pixels->height();
        useContent(core::make<display::Bitmap>(pixels));
        return;
    }
    std::shared_ptr<MovieLibrary> library;
    // Without a domain in the context, the movie gets its own child of the current domain.
    // Look-ups ask the parent first, so a "Hero" in the loaded movie does not replace the
    // application's "Hero".
    std::shared_ptr<ApplicationDomain> domain =
        m_context.applicationDomain ? m_context.applicationDomain
                                    : core::make<ApplicationDomain>(ApplicationDomain::currentDomain());
    std::shared_ptr<display::DisplayObject> content;
    try {
        auto file = core::make<MovieFile>(std::string(bytes.begin(), bytes.end()), m_sourcePath);
        library = domain->addMovie(file);
        // A movie that names no root still yields content, an empty clip, while its symbols remain
        // available through the library.
        content = file->root().empty() ? core::make<display::MovieClip>() : library->create(file->root());
        m_info->m_frameRate = file->frameRate();
        m_info->m_width = file->stageWidth();
        m_info->m_height = file->stageHeight();
    } catch (const core::Error& error) {
        // Building the root can fail after the library was added; without this step the symbols of
        // a failed load would stay in the domain.
        if (library) {
            domain->removeLibrary(library);
        }
        sendIOError("Error #2124: Loaded file is an unknown type. URL: " + url + " (" + error.message() + ")",
                    UnknownType);
        return;
    }
    m_info->m_contentType = LoaderInfo::MovieContentType;
    // Domain and library are remembered so that unload() can take the library out of the domain
    // again.
    m_info->m_domain = domain;
    m_info->m_library = library;
    useContent(content);
}

void Loader::useContent(const std::shared_ptr<display::DisplayObject>& content)
{
    const std::uint64_t generation = m_generation;
    m_info->m_content = content;
    // The base class is named explicitly because Loader's own addChildAt throws.
    DisplayObjectContainer::addChildAt(content, 0);
    send(core::make<events::Event>(events::Event::INIT));
    // An INIT listener may call load() or close(), which changes the generation, or unload(),
    // which changes only the content. Both tests are needed to hold back COMPLETE in each case.
    if (generation == m_generation && m_info->m_content == content) {
        send(core::make<events::Event>(events::Event::COMPLETE));
    }
}

// Stops a load in progress but leaves finished content in place. Raising the generation silences
// notices that can no longer be cancelled.
void Loader::close()
{
    ++m_generation;
    if (m_pendingTask != 0) {
        loop::MainLoop::instance().cancel(m_pendingTask);
        m_pendingTask = 0;
    }
#if QV_MOVIE_WITH_NET
    if (m_http) {
        m_http->close();
        // Let go on a later turn: close() may run inside one of the request's own notices.
        loop::MainLoop::instance().post([old = std::move(m_http)] {});
    }
#endif
    // Without this, a Loader closed during a request would go on owning itself.
    m_selfWhileLoading.reset();
}

void Loader::unload()
{
    // The local copy keeps the content alive until the method returns. With no content nothing
    // happens, and no UNLOAD is sent.
    auto content = m_info->m_content;
    if (!content) {
        return;
    }
    // The application may have moved the content to another parent; it then stays there.
    if (content->parent().get() == this) {
        DisplayObjectContainer::removeChild(content);
    }
    if (m_info->m_library && m_info->m_domain) {
        m_info->m_domain->removeLibrary(m_info->m_library);
    }
    // Cleared before UNLOAD, so that listeners no longer find the content in the info.
    m_info->m_content.reset();
    m_info->m_library.reset();
    m_info->m_domain.reset();
    send(core::make<events::Event>(events::Event::UNLOAD));
}

std::shared_ptr<display::DisplayObject> Loader::content() const
{
    return m_info->m_content;
}

void Loader::sendIOError(std::string text, int errorID)
{
    // Every error text names this load's address, some twice (a decoder's message quotes it too): each time
    // without its user, password, query and fragment.
    const std::string& url = m_info->m_url;
    // An empty address would match at every position, and the loop would never end.
    if (!url.empty()) {
        const std::string shown = core::displayURL(url);
        // The search resumes behind the inserted text. An address with nothing to hide is replaced
        // by itself, and searching from the same place would find it for ever.
        for (auto at = text.find(url); at != std::string::npos; at = text.find(url, at + shown.size())) {
            text.replace(at, url.size(), shown);
        }
    }
    send(core::make<events::IOErrorEvent>(events::IOErrorEvent::IO_ERROR, false, false, text, errorID));
}

void Loader::send(const std::shared_ptr<events::Event>& event)
{
    m_info->dispatchEvent(event);
}

namespace {
// Shared by the child methods below, which refuse all outside changes to the single child. Being
// noreturn, it lets those with a result type end without a return.
[[noreturn]] void refuseChildOperation()
{
    throw core::IllegalOperationError("Error #2069: The Loader class does not implement this method.", 2069);
}
}  // namespace

std::shared_ptr<display::DisplayObject> Loader::addChild(const std::shared_ptr<display::DisplayObject>&)
{
    refuseChildOperation();
}

std::shared_ptr<display::DisplayObject> Loader::addChildAt(const std::shared_ptr<display::DisplayObject>&, int)
{
    refuseChildOperation();
}

std::shared_ptr<display::DisplayObject> Loader::removeChild(const std::shared_ptr<display::DisplayObject>&)
{
    refuseChildOperation();
}

std::shared_ptr<display::DisplayObject> Loader::removeChildAt(int)
{
    refuseChildOperation();
}

// Refused like the others; unload() is the way to take the content out.
void Loader::removeChildren(int, int)
{
    refuseChildOperation();
}

void Loader::setChildIndex(const std::shared_ptr<display::DisplayObject>&, int)
{
    refuseChildOperation();
}

}  // namespace platform::movie
