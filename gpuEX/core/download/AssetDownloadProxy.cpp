/*
 * Fetches one configured file over HTTP and stores it under the storage folder. start() drops
 * earlier work, checks the entry and its place, then loads a stream; the complete body goes
 * through onStreamComplete() to writeFile(), and the write's "close" event ends in the completion
 * notice. Failures take two ways: failed() may ask the user and lead back to start(), while
 * damaged() sends an event and leaves it there. m_stream, m_write and m_waitingForAlert tell which
 * stage is active, and the matching stop method clears each before the next stage begins.
 */
#include "gpuEX/core/download/AssetDownloadProxy.h"

#include "gpuEX/core/download/AssetDownloadEvent.h"
#include "gpuEX/events/AssetEvent.h"
#include "gpuEX/utils/XmlText.h"
#include "runtime/basic/Basic.h"
#include "runtime/basic/events/NativeAlertEvent.h"
#include "runtime/types/OSType.h"

#include "platform/core/Error.h"
#include "platform/core/Function.h"
#include "platform/core/Trace.h"
#include "platform/events/IOErrorEvent.h"
#include "platform/events/ProgressEvent.h"
#include "platform/fs/File.h"
#include "platform/fs/FileStream.h"
#include "platform/fs/SafePath.h"
#include "platform/net/URLRequest.h"
#include "platform/net/URLStream.h"
#include "platform/system/NativeApplication.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <unistd.h>
#include <vector>

namespace gpuEX::core::download {

using platform::core::Function;
using runtime::basic::events::NativeAlertEvent;

namespace {

bool isHttp(const std::string& url)
{
    std::string head = url.substr(0, 8);
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
    return head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
}

// One value shared by all proxies; start() reads it for each request, so a change takes effect
// with the next start() and not on a running transfer.
double& stallSetting()
{
    static double ms = AssetDownloadProxy::DEFAULT_STALL_TIMEOUT_MS;
    return ms;
}

// Only phones and tablets have the native alert that asks to try again.
bool canAsk()
{
    return (runtime::types::OSType::isIOS() || runtime::types::OSType::isAndroid()) &&
           runtime::basic::Basic::to()->context() != nullptr;
}

// A write cut off by the end of the process leaves its temporary file beside the file (".name.tmp-XXXXXX", as
// FileStream names it): it goes before the file is fetched again, so kills leave no growing heap behind.
void removeLeftovers(const std::filesystem::path& path)
{
    const std::string prefix = "." + path.filename().string() + ".tmp-";
    // The matches are collected first and removed after the walk, because deleting entries during
    // a directory iteration leaves it unspecified what the iterator still sees. A folder that does
    // not exist yet sets the error, and the loop does not run. For "a.png" the prefix is
    // ".a.png.tmp-".
    std::vector<std::filesystem::path> found;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(path.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code ignored;
        if (entry->path().filename().string().rfind(prefix, 0) == 0 && entry->is_regular_file(ignored)) {
            found.push_back(entry->path());
        }
    }
    for (const auto& leftover : found) {
        std::filesystem::remove(leftover, error);
    }
}

// The largest size a file of the list may name: every whole number up to it is exact as a double.
constexpr double LARGEST_SIZE = 9007199254740992.0;  // 2^53

// The most bytes one part of a name may have in the folder (the file system's limit).
std::size_t nameLimit(const std::filesystem::path& folder)
{
    long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    // pathconf gives -1 when it fails, as for a missing folder, or when there is no fixed limit;
    // 255 stands in then.
    return limit > 0 ? static_cast<std::size_t>(limit) : 255;
}

// The storage folder in the form paths under it are compared with: normalised, without a last "/".
std::filesystem::path storageFolder(const std::filesystem::path& storage)
{
    // Appending an empty part forces a last "/", which parent_path() then takes off, so
    // "/data/store" and "/data/store/" both give "/data/store". Without the append, parent_path()
    // would cut "store" itself from the first form.
    return (storage.lexically_normal() / "").parent_path();
}

}  // namespace

double AssetDownloadProxy::stallTimeout()
{
    return stallSetting();
}

void AssetDownloadProxy::stallTimeout(double ms)
{
    // Zero, a negative number and NaN all fail the comparison and bring back the default, so the
    // stall check cannot be turned off here.
    stallSetting() = ms > 0 ? ms : DEFAULT_STALL_TIMEOUT_MS;
}

namespace testing {

void resetStallTimeout()
{
    stallSetting() = AssetDownloadProxy::DEFAULT_STALL_TIMEOUT_MS;
}

}  // namespace testing

AssetDownloadProxy::AssetDownloadProxy(std::string serverURL, runtime::net::XmlElement file,
                                       std::filesystem::path storage)
    : m_serverURL(std::move(serverURL)), m_file(std::move(file)), m_storage(std::move(storage))
{
}

// Closes a stream still loading; taking the listeners off is left to dispose().
AssetDownloadProxy::~AssetDownloadProxy()
{
    if (m_stream) {
        m_stream->close();
    }
}

double AssetDownloadProxy::byte() const
{
    double value = utils::XmlText::number(m_file, "byte");
    // NaN fails the comparison as well, so a missing or unreadable size counts as 0 here.
    // configurationFault() reads the attribute itself to tell such an entry from a real size of 0.
    return value >= 0 ? value : 0;
}

std::string AssetDownloadProxy::address() const
{
    // The server address's query follows the file's path, so that it stays a query.
    auto query = m_serverURL.find('?');
    // No "/" is put between the parts, so the server address or the url has to bring it. With the
    // server address "S/?k=1" and the url "img/a.png" the result is "S/img/a.png?k=1".
    if (query == std::string::npos) {
        return m_serverURL + url();
    }
    return m_serverURL.substr(0, query) + url() + m_serverURL.substr(query);
}

// The checks run from the size to the url to the place, and the first fault found is the one
// reported. Passing them is what lets start() convert byte() to an integer and call target()
// without a catch.
std::optional<std::string> AssetDownloadProxy::configurationFault() const
{
    double size = utils::XmlText::number(m_file, "byte");
    if (std::isnan(size) || size < 0) {
        return "the configuration gives the file no size in bytes";
    }
    const std::string sizeText = m_file.attribute("byte").value_or("");
    if (!std::isfinite(size) || size > LARGEST_SIZE) {
        return "its size of " + sizeText + " bytes is above the largest a file may have (2^53 bytes)";
    }
    // Body lengths are whole numbers, so a size such as 12.5 could never equal one and each try
    // would end as a length failure.
    if (size != std::floor(size)) {
        return "its size of " + sizeText + " bytes is no whole number";
    }
    if (url().find_first_of("?#") != std::string::npos) {
        return "its url has a query or fragment, but a downloaded file is read back from its url";
    }
    std::filesystem::path place;
    try {
        place = target().lexically_normal();
    } catch (const platform::core::Error& error) {
        return error.message();
    }
    if (m_file.attribute("name").value_or("").empty()) {
        return "its name is empty, so its path and name give a folder (the storage folder itself for an empty "
               "path), not a file";
    }
    // Normalising turns a name of "." or ".." into a path with a last "/", which has no file name:
    // "img/." becomes "img/".
    if (!place.has_filename()) {
        return "its path and name give the folder " + place.string() + " (\".\", \"..\" or a last \"/\"), not a file";
    }
    // Both sides are normalised and relative to the storage folder. With the path "img" and the
    // name "a.png", the urls "img/a.png" and "img/./a.png" match, while "a.png" is refused.
    auto named = std::filesystem::path(url()).lexically_normal();
    if (named != place.lexically_relative(storageFolder(m_storage))) {
        return "its url names another place than its path and name, but a downloaded file is read back from its url";
    }
    return std::nullopt;
}

// Walks from the storage folder down to the file, one part at a time. Parts that do not exist yet
// are accepted, and so is an existing file at the end, which the download is to replace. The
// answer holds for the moment of the call, so start() asks again on each try.
std::optional<std::string> AssetDownloadProxy::placeFault() const
{
    std::filesystem::path place;
    try {
        place = target().lexically_normal();
    } catch (const platform::core::Error& error) {
        return error.message();
    }
    auto folder = storageFolder(m_storage);
    const std::size_t limit = nameLimit(m_storage);
    auto at = folder;
    std::error_code error;
    for (const auto& part : place.lexically_relative(folder)) {
        // Measured in bytes, as the limit is: a name in a script with several bytes to a character
        // reaches it with fewer characters.
        if (part.string().size() > limit) {
            return "cannot be written: a part of its name is longer than the " + std::to_string(limit) +
                   " bytes the storage folder takes";
        }
        at /= part;
        auto kind = std::filesystem::status(at, error).type();
        if (at == place && kind == std::filesystem::file_type::directory) {
            return "cannot be written: its place " + at.string() + " is a folder";
        }
        if (at != place && kind != std::filesystem::file_type::not_found &&
            kind != std::filesystem::file_type::directory) {
            return "cannot be written: " + at.string() + " on its path is no folder";
        }
    }
    return std::nullopt;
}

std::string AssetDownloadProxy::url() const
{
    return m_file.attribute("url").value_or("");
}

std::filesystem::path AssetDownloadProxy::target() const
{
    std::string folder = m_file.attribute("path").value_or("");
    // The path may be given with or without its last "/": "img" and "img/" lead to the same file.
    // An empty path adds nothing, so that the joined name stays relative.
    if (!folder.empty() && folder.back() != '/') {
        folder += "/";
    }
    return platform::fs::SafePath::join(m_storage, folder + m_file.attribute("name").value_or(""));
}

bool AssetDownloadProxy::onDisk() const
{
    try {
        std::error_code error;
        auto size = std::filesystem::file_size(target(), error);
        // The error is tested first, since file_size() returns the largest integer when it fails.
        // Only the length is compared, so a file of the right size with other content counts as
        // present.
        return !error && std::filesystem::is_regular_file(target(), error) && static_cast<double>(size) == byte();
    } catch (const platform::core::Error&) {
        return false;
    }
}

std::string AssetDownloadProxy::shownURL() const
{
    return platform::net::displayURL(address());
}

// Also the way back in after the user chose to try again. Earlier work is stopped first, so no
// listener of an old attempt can report into the new one.
void AssetDownloadProxy::start()
{
    stopStream();
    stopWrite();
    // Tested apart from configurationFault(), which looks at the entry alone and not at the server
    // address.
    if (!isHttp(address())) {
        damaged("the asset server address " + shownURL() + " is no http or https URL");
        return;
    }
    // Faults of the entry and of the place it names: no request is made for a file that cannot be kept.
    auto fault = configurationFault();
    if (!fault) {
        fault = placeFault();
    }
    if (fault) {
        damaged(*fault);
        return;
    }
    removeLeftovers(target());
    platform::net::URLRequest request(address());
    // The transfer has no limit on its total time, so a large file on a slow line can finish; a
    // dead connection is left to the stall timeout.
    request.timeout(platform::net::URLRequest::NO_TIMEOUT);
    request.stallTimeout(stallTimeout());
    // A reply longer than the file can be is refused while it comes; a file of 0 bytes takes no body at all.
    request.maxBodyBytes(static_cast<std::uint64_t>(byte()));
    auto self = this->self<AssetDownloadProxy>();
    m_stream = platform::core::make<platform::net::URLStream>();
    // The listeners are in place before load(), so no event of the request can be missed.
    m_stream->addEventListener(platform::events::ProgressEvent::PROGRESS, Function::of(self, &AssetDownloadProxy::onProgress));
    m_stream->addEventListener("complete", Function::of(self, &AssetDownloadProxy::onStreamComplete));
    m_stream->addEventListener(platform::events::IOErrorEvent::IO_ERROR, Function::of(self, &AssetDownloadProxy::onStreamError));
    m_stream->load(request);
}

void AssetDownloadProxy::onProgress(platform::events::Event& /*event*/)
{
    auto notice = platform::core::make<AssetDownloadEvent>(AssetDownloadEvent::PROGRESS_ASSET_DOWNLOAD);
    // Only the loaded bytes of this one file are set. bytesTotal stays NaN, and so does percent();
    // a listener that wants a share must bring its own total.
    notice->bytesLoaded(m_stream ? m_stream->bytesLoaded() : 0);
    dispatchEvent(notice);
}

void AssetDownloadProxy::onStreamComplete(platform::events::Event& /*event*/)
{
    // The stream hands its one copy of the body over; the write takes it over in turn.
    auto bytes = m_stream->readBytes();
    stopStream();
    // A captive portal's page, a short or a cut reply: nothing of it is written.
    if (static_cast<double>(bytes.size()) != byte()) {
        failed("the reply of " + shownURL() + " has " + std::to_string(bytes.size()) + " bytes where " +
               platform::core::Value(byte()).toText() + " were expected");
        return;
    }
    writeFile(std::move(bytes));
}

void AssetDownloadProxy::writeFile(std::vector<std::uint8_t> bytes)
{
    // A file that cannot be written is no network fault: fetching it again would end the same way.
    std::filesystem::path path;
    try {
        path = target();
    } catch (const platform::core::Error& error) {
        damaged(error.message());
        return;
    }
    auto self = this->self<AssetDownloadProxy>();
    m_write = platform::core::make<platform::fs::FileStream>();
    m_write->addEventListener("close", Function::of(self, &AssetDownloadProxy::onWriteClosed));
    m_write->addEventListener(platform::events::IOErrorEvent::IO_ERROR, Function::of(self, &AssetDownloadProxy::onWriteError));
    // The open is asynchronous, so success is known only with the "close" event, and errors can
    // come as an event or as an exception. The catch stops the write before reporting, so that the
    // same write cannot send a second notice.
    try {
        m_write->openAsync(platform::core::make<platform::fs::File>(path), "write");
        m_write->writeBytes(std::move(bytes));
        m_write->close();
    } catch (const platform::core::Error& error) {
        stopWrite();
        damaged("cannot be written: " + error.message());
    }
}

void AssetDownloadProxy::onWriteClosed(platform::events::Event& /*event*/)
{
    // The write is released before the notice goes out, so a listener that calls start() or
    // dispose() finds no write left over.
    stopWrite();
    dispatchEvent(platform::core::make<AssetDownloadEvent>(AssetDownloadEvent::COMPLETE_ASSET_DOWNLOAD));
}

void AssetDownloadProxy::onWriteError(platform::events::Event& event)
{
    auto* error = dynamic_cast<platform::events::IOErrorEvent*>(&event);
    stopWrite();
    damaged("cannot be written: " + (error ? error->text() : event.type()));
}

void AssetDownloadProxy::onStreamError(platform::events::Event& event)
{
    auto* error = dynamic_cast<platform::events::IOErrorEvent*>(&event);
    // Copied before stopStream(), which drops the stream that holds the reason.
    std::string reason = m_stream && !m_stream->failureReason().empty() ? m_stream->failureReason() : "";
    stopStream();
    failed((error ? error->text() : event.type()) + (reason.empty() ? "" : ": " + reason));
}

// Sends no event to the proxy's listeners: the outcome is a new start(), the end of the
// application, or, where no alert can be shown, a stop that lasts until someone calls start().
void AssetDownloadProxy::failed(const std::string& reason)
{
    // Every reason is made of texts whose URLs are shown without credentials and query already; it is not cut
    // again, as "Error #2032" and the like hold the characters that end a URL.
    platform::core::trace("커넥션 실패");
    platform::core::trace(reason);
    // One open alert is enough; a further failure is traced and adds neither a second alert nor a
    // second listener.
    if (m_waitingForAlert) {
        return;
    }
    if (!canAsk()) {
        platform::core::trace("download: " + platform::net::displayURL(url()) + " failed (" + reason +
                              ") and the download stopped: no alert can ask to try again");
        return;
    }
    m_waitingForAlert = true;
    const auto& basic = runtime::basic::Basic::to();
    basic->addEventListener(NativeAlertEvent::CLOSED, Function::of(self<AssetDownloadProxy>(), &AssetDownloadProxy::onAlertClosed));
    basic->showAlert("Alert", "Network connection failed\nTry agin?", {"Yes", "No"});
}

// Its callers have already stopped the stream and the write, so the proxy is idle when the
// listeners hear of it. The event's data reads as the url, ": " and the reason.
void AssetDownloadProxy::damaged(const std::string& reason)
{
    dispatchEvent(platform::core::make<events::AssetEvent>(
        events::AssetEvent::ASSET_DAMAGED, platform::core::Value(platform::net::displayURL(url()) + ": " + reason)));
}

void AssetDownloadProxy::onAlertClosed(platform::events::Event& event)
{
    // Clears the waiting flag before start(), as failed() would otherwise return early on the next
    // failure and never ask again.
    stopAlert();
    auto* closed = dynamic_cast<NativeAlertEvent*>(&event);
    // Index 0 is "Yes", the first label given to showAlert(). Each other answer ends the
    // application, and so does an event of another type.
    if (closed && closed->buttonIndex() == 0) {
        start();
        return;
    }
    platform::system::NativeApplication::nativeApplication()->exit();
}

void AssetDownloadProxy::stopStream()
{
    if (!m_stream) {
        return;
    }
    // The listeners are removed with the same object and method pairs that start() added; a
    // listener added there needs its counterpart here. They go before close(), so nothing the
    // close sets off reaches this proxy.
    auto self = this->self<AssetDownloadProxy>();
    m_stream->removeEventListener(platform::events::ProgressEvent::PROGRESS, Function::of(self, &AssetDownloadProxy::onProgress));
    m_stream->removeEventListener("complete", Function::of(self, &AssetDownloadProxy::onStreamComplete));
    m_stream->removeEventListener(platform::events::IOErrorEvent::IO_ERROR, Function::of(self, &AssetDownloadProxy::onStreamError));
    m_stream->close();
    m_stream.reset();
}

void AssetDownloadProxy::stopWrite()
{
    if (!m_write) {
        return;
    }
    auto self = this->self<AssetDownloadProxy>();
    m_write->removeEventListener("close", Function::of(self, &AssetDownloadProxy::onWriteClosed));
    m_write->removeEventListener(platform::events::IOErrorEvent::IO_ERROR, Function::of(self, &AssetDownloadProxy::onWriteError));
    // The write is let go, not closed: one already under way may still finish, but its result is
    // no longer reported.
    m_write.reset();
}

void AssetDownloadProxy::stopAlert()
{
    if (!m_waitingForAlert) {
        return;
    }
    m_waitingForAlert = false;
    runtime::basic::Basic::to()->removeEventListener(NativeAlertEvent::CLOSED,
                                                     Function::of(self<AssetDownloadProxy>(), &AssetDownloadProxy::onAlertClosed));
}

void AssetDownloadProxy::dispose()
{
    stopStream();
    stopWrite();
    stopAlert();
}

}  // namespace gpuEX::core::download
