/*
 * Runs HTTP transfers on one curl multi handle, driven by a poller of the main loop. start checks
 * the request, sets up a Transfer with its curl handle and timers, and files it under an id. Each
 * poll lets curl move data, which onBody and onHeader record in the Transfer; report then passes
 * the news to the handlers, and finish takes the transfer out and delivers its outcome. Timers end
 * a transfer through the same finish, and cancel drops one without calling its handlers. Timers
 * hold ids rather than pointers, so one that fires late finds nothing.
 */
#include "platform/net/HttpClient.h"

#include "platform/core/Error.h"
#include "platform/loop/MainLoop.h"
#include "platform/net/URLVariables.h"

#include "platform/core/Value.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <curl/curl.h>
#include <new>
#include <unistd.h>

namespace platform::net {

// The state of one transfer, owned by the client's map through a unique_ptr. curl keeps raw
// pointers to it and to its error buffer, so the object must stay at one address while its handle
// is in use.
struct HttpClient::Transfer {
    TransferId id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    Handlers handlers;
    // With handOverBody this holds just the bytes not yet passed on, so its size can be less than
    // bodyBytes.
    std::vector<std::uint8_t> body;
    std::string displayURL;
    // A request refused before it reached curl: it fails on the next poll with this reason.
    std::string refusal;
    bool bodyStarted = false;
    bool handOverBody = false;
    // Bytes of body received, those handed over included.
    std::uint64_t bodyBytes = 0;
    bool statusReported = false;
    std::uint64_t reportedBytes = 0;
    // The most bytes of body kept; a reply that brings more fails as too large.
    std::uint64_t bodyLimit = 0;
    bool tooLarge = false;
    // Every byte received, headers included, and what the stall watch saw last.
    std::uint64_t receivedBytes = 0;
    std::uint64_t stallSeenBytes = 0;
    // Zero turns the stall watch off.
    double stallMs = 0;
    loop::TaskId timeoutTask = 0;
    loop::TaskId stallTask = 0;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    // The handle must have left the multi handle by now; finish, cancel and the client's
    // destructor see to that. The header list goes after the handle that refers to it.
    ~Transfer()
    {
        if (easy != nullptr) {
            curl_easy_cleanup(easy);
        }
        if (headers != nullptr) {
            curl_slist_free_all(headers);
        }
    }
};

namespace {

CURLM* multiOf(void* handle)
{
    return static_cast<CURLM*>(handle);
}

std::uint64_t contentLength(CURL* easy);

// The most room made at once for the length a reply names: the machine's memory. A reply may name any length
// up to its limit, and a body longer than the memory could never be held anyway.
std::uint64_t largestRoom()
{
    static const std::uint64_t room = [] {
        const long pages = ::sysconf(_SC_PHYS_PAGES);
        const long pageSize = ::sysconf(_SC_PAGESIZE);
        // An unknown memory size gives 0, which no named length can fit, so bodies then grow as
        // they arrive.
        return pages > 0 && pageSize > 0 ? static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize) : 0;
    }();
    return room;
}

// Called by curl for each piece of the body, from within curl_multi_perform. It only stores and
// counts; the caller's handlers hear of the bytes later, from report.
std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* transfer = static_cast<HttpClient::Transfer*>(user);
    const std::size_t bytes = size * count;
    transfer->receivedBytes += bytes;
    // Returning less than was given makes curl end the transfer: nothing past the limit is kept.
    const std::uint64_t length = contentLength(transfer->easy);
    // Both the running total and the named length are checked. With a limit of 100, 90 bytes held
    // and 20 arriving, 110 is over and none of the 20 are kept; a named length of 500 fails at the
    // first piece. An unknown length counts as 0, leaving the total to decide.
    if (transfer->bodyBytes + bytes > transfer->bodyLimit || length > transfer->bodyLimit) {
        transfer->tooLarge = true;
        return 0;
    }
    if (!transfer->bodyStarted && length > transfer->body.size() && length <= largestRoom()) {
        // The named length is within the limit: room for all of it, so the body is never copied as it grows.
        // Where the room cannot be had, the body grows as it comes.
        try {
            transfer->body.reserve(static_cast<std::size_t>(length));
        } catch (const std::bad_alloc&) {
        }
    }
    transfer->body.insert(transfer->body.end(), data, data + bytes);
    transfer->bodyBytes += bytes;
    transfer->bodyStarted = true;
    return bytes;
}

std::size_t onHeader(char* /*data*/, std::size_t size, std::size_t count, void* user)
{
    // Headers count as received bytes, so a reply still sending them does not look stalled. The
    // full size must be returned, or curl ends the transfer.
    static_cast<HttpClient::Transfer*>(user)->receivedBytes += size * count;
    return size * count;
}

// A line break would end a header early and start another, and a zero byte would cut the text
// where it is passed to curl as a C string.
bool hasLineBreak(const std::string& text)
{
    return text.find_first_of("\r\n") != std::string::npos || text.find('\0') != std::string::npos;
}

std::string schemeOf(const std::string& url)
{
    auto colon = url.find(':');
    if (colon == std::string::npos) {
        return {};
    }
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    return scheme;
}

// Gives 0 while no response has come in.
int responseCode(CURL* easy)
{
    long code = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
    return static_cast<int>(code);
}

std::uint64_t contentLength(CURL* easy)
{
    // curl reports -1 for an unknown length; that and a true zero both come back as 0.
    curl_off_t length = -1;
    curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return length > 0 ? static_cast<std::uint64_t>(length) : 0;
}

}  // namespace

// Works out the final URL and body without touching the request. Variables go into the query for
// GET and HEAD and into the body otherwise; text and bytes are copied into the body unchanged.
EncodedRequest encodeRequest(const URLRequest& request)
{
    EncodedRequest encoded{request.url(), {}, false};
    std::string form;
    if (const auto* variables = std::get_if<std::shared_ptr<URLVariables>>(&request.data())) {
        // A null variables pointer counts as an empty form.
        form = *variables ? (*variables)->toString() : std::string();
        if (request.method() == URLRequestMethod::GET || request.method() == URLRequestMethod::HEAD) {
            if (!form.empty()) {
                auto fragment = encoded.url.find('#');
                std::string tail = fragment == std::string::npos ? "" : encoded.url.substr(fragment);
                encoded.url = encoded.url.substr(0, fragment);
                encoded.url += (encoded.url.find('?') == std::string::npos ? "?" : "&") + form + tail;
            }
            return encoded;
        }
        encoded.body = form;
    } else if (const auto* text = std::get_if<std::string>(&request.data())) {
        encoded.body = *text;
    } else if (const auto* bytes = std::get_if<std::vector<std::uint8_t>>(&request.data())) {
        encoded.body.assign(bytes->begin(), bytes->end());
    }
    // Only POST sends a body: start ignores the text or bytes of a request whose hasBody is false.
    encoded.hasBody = request.method() == URLRequestMethod::POST;
    return encoded;
}

bool HttpClient::canFetch(const std::string& url)
{
    auto scheme = schemeOf(url);
    return scheme == "http" || scheme == "https";
}

HttpClient& HttpClient::instance()
{
    static HttpClient client;
    return client;
}

HttpClient::HttpClient()
{
    // curl's global setup comes before any other curl call.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    m_multi = curl_multi_init();
}

HttpClient::~HttpClient()
{
    for (auto& [id, transfer] : m_transfers) {
        if (transfer->easy != nullptr) {
            // Each easy handle leaves the multi handle first, is then freed by its Transfer in the
            // clear below, and the multi handle goes last; curl asks for this order.
            curl_multi_remove_handle(multiOf(m_multi), transfer->easy);
        }
    }
    m_transfers.clear();
    curl_multi_cleanup(multiOf(m_multi));
}

void HttpClient::ensurePoller()
{
    // The loop drops its pollers when a test resets it; the token dies with the poller and tells us so.
    if (!m_pollerToken.expired()) {
        return;
    }
    auto token = std::make_shared<int>(0);
    m_pollerToken = token;
    // The closure is the token's only lasting owner, which ties the token's life to the poller's.
    loop::MainLoop::instance().addPoller([token] { HttpClient::instance().poll(); });
}

// Throws on a malformed header or content type before anything is created, so a failed start
// leaves no transfer behind. A URL of another scheme does not throw: it gets an id like the rest
// and fails through its done handler. start calls no handler itself.
HttpClient::TransferId HttpClient::start(const URLRequest& request, Handlers handlers)
{
    for (const auto& header : request.requestHeaders()) {
        // A colon inside the name would move the split between name and value, so it is refused as
        // well.
        if (header.name.empty() || hasLineBreak(header.name) || hasLineBreak(header.value) ||
            header.name.find(':') != std::string::npos) {
            throw core::ArgumentError("URLRequest header \"" + header.name +
                                      "\" is not a valid header: names and values may hold no line break");
        }
    }
    if (hasLineBreak(request.contentType())) {
        throw core::ArgumentError("URLRequest.contentType may hold no line break");
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->id = m_nextId++;
    transfer->handOverBody = handlers.handOverBody;
    transfer->handlers = std::move(handlers);
    transfer->displayURL = request.displayURL();
    // The request's own limit wins; the client's applies when the request names none.
    transfer->bodyLimit = request.maxBodyBytes().value_or(m_bodyLimit);
    transfer->stallMs = request.stallTimeout() > 0 ? request.stallTimeout() : 0;
    if (!canFetch(request.url())) {
        // No curl handle is made, and the null easy pointer is how report, finish and cancel know
        // to leave out their curl steps.
        transfer->refusal = "only http and https URLs can be loaded";
    } else {
        auto encoded = encodeRequest(request);
        CURL* easy = curl_easy_init();
        transfer->easy = easy;
        curl_easy_setopt(easy, CURLOPT_URL, encoded.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects are followed, so their targets are held to the same two schemes as the first
        // URL.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
        // Keeps curl from using signals, which act on the whole process.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_USERAGENT, m_userAgent.c_str());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &onBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &onHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
        // Lets poll get from a finished curl handle back to its Transfer.
        curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
        if (request.method() == URLRequestMethod::HEAD) {
            // Without this curl would wait for a body that a HEAD reply does not bring.
            curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
        } else if (encoded.hasBody) {
            // The size must be set before the copy is made: curl then copies that many bytes,
            // where it would otherwise stop at the first zero byte. A copy is needed because
            // encoded ends with this block.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(encoded.body.size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, encoded.body.c_str());
            transfer->headers = curl_slist_append(transfer->headers, ("Content-Type: " + request.contentType()).c_str());
            // No "Expect: 100-continue" round trip before larger bodies.
            transfer->headers = curl_slist_append(transfer->headers, "Expect:");
        }
        for (const auto& header : request.requestHeaders()) {
            transfer->headers = curl_slist_append(transfer->headers, (header.name + ": " + header.value).c_str());
        }
        if (transfer->headers != nullptr) {
            // curl uses the list without copying it, so the Transfer keeps it until the handle is
            // freed.
            curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
        }
        // This only queues the transfer; its data moves during poll.
        curl_multi_add_handle(multiOf(m_multi), easy);
    }
    TransferId id = transfer->id;
    // An infinite timeout gets no task, so such a request ends by reply, error, stall or cancel.
    if (std::isfinite(request.effectiveTimeout())) {
        transfer->timeoutTask = loop::MainLoop::instance().schedule(
            request.effectiveTimeout(), [id] { HttpClient::instance().timeOut(id, false); });
    }
    watchStall(*transfer);
    m_transfers.emplace(id, std::move(transfer));
    ensurePoller();
    return id;
}

// Ends a transfer silently: no handler is called, not even done. Returns false for an id that is
// unknown or already finished.
bool HttpClient::cancel(TransferId id)
{
    auto found = m_transfers.find(id);
    if (found == m_transfers.end()) {
        return false;
    }
    // Held locally so that the Transfer outlives its removal from the multi handle and is
    // destroyed on return.
    auto transfer = std::move(found->second);
    m_transfers.erase(found);
    if (transfer->easy != nullptr) {
        curl_multi_remove_handle(multiOf(m_multi), transfer->easy);
    }
    loop::MainLoop::instance().cancel(transfer->timeoutTask);
    loop::MainLoop::instance().cancel(transfer->stallTask);
    return true;
}

void HttpClient::watchStall(Transfer& transfer)
{
    if (transfer.stallMs <= 0) {
        return;
    }
    // The wait starts again from every poll that found new bytes.
    auto& loop = loop::MainLoop::instance();
    loop.cancel(transfer.stallTask);
    // The byte count is noted along with the new task; report compares against it to decide
    // whether the wait starts over.
    transfer.stallSeenBytes = transfer.receivedBytes;
    TransferId id = transfer.id;
    transfer.stallTask = loop.schedule(transfer.stallMs, [id] { HttpClient::instance().timeOut(id, true); });
}

// Tells the handlers what changed since the last call: first the status, once, then the new bytes.
// It does nothing for a refused request.
void HttpClient::report(Transfer& transfer)
{
    if (transfer.easy == nullptr) {
        return;
    }
    if (transfer.receivedBytes != transfer.stallSeenBytes) {
        watchStall(transfer);
    }
    // The status waits for the first body bytes, by which time redirects are done and the code is
    // the final one. A reply without a body gets its status from finish.
    if (transfer.bodyStarted && !transfer.statusReported) {
        transfer.statusReported = true;
        if (transfer.handlers.status) {
            transfer.handlers.status(responseCode(transfer.easy));
        }
    }
    if (transfer.bodyBytes != transfer.reportedBytes) {
        auto from = transfer.reportedBytes;
        transfer.reportedBytes = transfer.bodyBytes;
        std::vector<std::uint8_t> fresh;
        if (transfer.handOverBody) {
            // What is held here is exactly what is new: it goes over as it is.
            fresh = std::move(transfer.body);
            // A moved-from vector has no promised content, so it is emptied explicitly before more
            // bytes are appended.
            transfer.body = {};
        } else if (transfer.handlers.progress) {
            // Without hand-over the body is kept whole and only its new end is copied: with 100
            // bytes reported and 250 held, the handler gets the last 150 and a total of 250.
            fresh.assign(transfer.body.begin() + static_cast<std::ptrdiff_t>(from), transfer.body.end());
        }
        if (transfer.handlers.progress) {
            transfer.handlers.progress(transfer.reportedBytes, contentLength(transfer.easy), std::move(fresh));
        }
    }
}

// The common end for completed, failed, refused and timed-out transfers. Since the entry leaves
// the map at once, a second call for the same id returns early and done runs at most once.
void HttpClient::finish(TransferId id, HttpOutcome outcome)
{
    auto found = m_transfers.find(id);
    if (found == m_transfers.end()) {
        return;
    }
    // Taken out first, so that a handler that starts or cancels transfers sees a consistent map.
    auto transfer = std::move(found->second);
    m_transfers.erase(found);
    loop::MainLoop::instance().cancel(transfer->timeoutTask);
    loop::MainLoop::instance().cancel(transfer->stallTask);
    if (transfer->easy != nullptr) {
        // A last report, so that progress has seen the final bytes before done is called.
        report(*transfer);
        // That report may have started a new stall task, so it is cancelled again.
        loop::MainLoop::instance().cancel(transfer->stallTask);
        // The code must be read while the curl handle still exists.
        outcome.status = responseCode(transfer->easy);
        curl_multi_remove_handle(multiOf(m_multi), transfer->easy);
    }
    // Covers replies without a body and refused requests, so a status handler is called before
    // done in these cases too.
    if (!transfer->statusReported && transfer->handlers.status) {
        transfer->handlers.status(outcome.status);
    }
    // With hand-over the report above has already emptied the body, and bodyBytes is what still
    // tells its full size.
    outcome.body = std::move(transfer->body);
    outcome.bodyBytes = transfer->bodyBytes;
    if (transfer->handlers.done) {
        transfer->handlers.done(std::move(outcome));
    }
}

void HttpClient::timeOut(TransferId id, bool stalled)
{
    auto found = m_transfers.find(id);
    if (found == m_transfers.end()) {
        return;
    }
    // The task that fired is forgotten here, leaving the other one for finish to cancel.
    auto& transfer = *found->second;
    (stalled ? transfer.stallTask : transfer.timeoutTask) = 0;
    HttpOutcome outcome;
    outcome.failure = HttpOutcome::Failure::TimedOut;
    outcome.reason = stalled ? "no byte arrived for " + core::Value(transfer.stallMs).toText() + " ms"
                             : "no complete reply within the request's timeout";
    finish(id, std::move(outcome));
}

// One turn of the client: move data, collect the ends, report progress, then finish. Outcomes are
// gathered before any handler runs, because a curl message does not survive the removal of its
// handle, which finish performs.
void HttpClient::poll()
{
    if (m_transfers.empty()) {
        return;
    }
    int running = 0;
    curl_multi_perform(multiOf(m_multi), &running);

    std::vector<std::pair<TransferId, HttpOutcome>> finished;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multiOf(m_multi), &queued)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // A reply such as 404 is a completed transfer for curl, as no option here makes it an
        // error; no failure is set, and the status carries the 404.
        HttpOutcome outcome;
        // Checked before curl's result: the piece that onBody turned down makes curl report a
        // write error, which would otherwise pass for a transport failure.
        if (transfer->tooLarge) {
            outcome.failure = HttpOutcome::Failure::TooLarge;
            outcome.reason = "the reply is larger than its limit of " + std::to_string(transfer->bodyLimit) + " bytes";
        } else if (message->data.result != CURLE_OK) {
            outcome.failure = HttpOutcome::Failure::Transport;
            // The buffer holds the more detailed text when curl filled it; the general text for
            // the code stands in otherwise.
            outcome.reason = transfer->errorBuffer[0] != 0 ? transfer->errorBuffer
                                                            : curl_easy_strerror(message->data.result);
            // curl's own texts may quote the URL: scrubbed like every URL in a text.
            outcome.reason = displayURL(outcome.reason);
        }
        finished.emplace_back(transfer->id, std::move(outcome));
    }
    // Refused requests fail here, a turn after they were started.
    for (auto& [id, transfer] : m_transfers) {
        if (!transfer->refusal.empty()) {
            HttpOutcome outcome;
            outcome.failure = HttpOutcome::Failure::Refused;
            outcome.reason = transfer->refusal;
            finished.emplace_back(id, std::move(outcome));
        }
    }
    // Handlers may start or cancel transfers: walk the ids of a copy.
    std::vector<TransferId> ids;
    for (const auto& [id, transfer] : m_transfers) {
        ids.push_back(id);
    }
    for (auto id : ids) {
        // Looked up anew each time, since a handler called for an earlier id may have ended this
        // one.
        auto found = m_transfers.find(id);
        if (found != m_transfers.end()) {
            report(*found->second);
        }
    }
    for (auto& [id, outcome] : finished) {
        finish(id, std::move(outcome));
    }
}

// Blocks until a socket has something to do or ms milliseconds pass. It moves no data, which is
// left to poll, and returns at once when there are no transfers.
void HttpClient::waitForActivity(int ms)
{
    if (m_transfers.empty()) {
        return;
    }
    curl_multi_poll(multiOf(m_multi), nullptr, 0, ms, nullptr);
}

namespace testing {

void resetHttp()
{
    auto& client = HttpClient::instance();
    // cancel erases from the map, so the ids are collected before the first call.
    std::vector<HttpClient::TransferId> ids;
    for (const auto& [id, transfer] : client.m_transfers) {
        ids.push_back(id);
    }
    for (auto id : ids) {
        client.cancel(id);
    }
    // The limit goes back to its default, while the id counter runs on, so an old id cannot match
    // a new transfer.
    client.m_bodyLimit = HttpClient::DEFAULT_BODY_LIMIT;
}

bool pumpUntil(const std::function<bool()>& done, int maxFrames, int waitMs)
{
    auto& loop = loop::MainLoop::instance();
    // The condition is tested before each frame, so one that already holds costs no wait. With 100
    // frames and 10 ms, the waits add up to about a second at most.
    for (int frame = 0; frame < maxFrames && !done(); ++frame) {
        HttpClient::instance().waitForActivity(waitMs);
        loop.stepFrames(1);
    }
    // Asked once more, so that success in the very last frame still counts.
    return done();
}

// Works like pumpUntil but turns the loop with runDueTasks in place of stepFrames.
bool pumpIOUntil(const std::function<bool()>& done, int maxTurns, int waitMs)
{
    auto& loop = loop::MainLoop::instance();
    for (int turn = 0; turn < maxTurns && !done(); ++turn) {
        HttpClient::instance().waitForActivity(waitMs);
        loop.runDueTasks();
    }
    return done();
}

}  // namespace testing

}  // namespace platform::net
