/*
 * Works out which asset files the disk lacks, fetches them one by one and records the progress.
 * onMade picks the storage root, reads the record and, for downloaded assets, builds m_list from
 * the scene configuration. start() then checks for faults that rule out a download and starts the
 * first proxy; each completion event writes the record and starts the next file until finish()
 * marks the set complete. m_place is the index of the file in progress, and m_loadedBytes counts
 * the finished ones. Every ending lets go of the handler before telling it, so it hears of one
 * outcome only.
 */
#include "gpuEX/core/DownloadManager.h"

#include "gpuEX/asset/AssetLoadHandler.h"
#include "gpuEX/core/DownloadRecord.h"
#include "gpuEX/core/download/AssetDownloadEvent.h"
#include "gpuEX/core/download/AssetDownloadProxy.h"
#include "gpuEX/types/PublishType.h"
#include "gpuEX/events/AssetEvent.h"
#include "gpuEX/utils/XmlText.h"
#include "runtime/utils/StringUtil.h"

#include "platform/core/Error.h"
#include "platform/core/Function.h"
#include "platform/core/Trace.h"
#include "platform/fs/ApplicationFolders.h"
#include "platform/fs/File.h"
#include "platform/fs/SafePath.h"
#include "platform/net/URLRequest.h"

#include <algorithm>
#include <cmath>

namespace gpuEX::core {

using download::AssetDownloadEvent;
using download::AssetDownloadProxy;
using platform::core::Function;
using runtime::net::XmlElement;

namespace {

// The server's base address: its path ends in "/", and a query it has stays behind the path (each file's url
// joins the path, AssetDownloadProxy::address). A fragment is never sent, so it goes.
std::string serverAddress(const std::string& url)
{
    // For "base/files?k=1#top" the path is "base/files" and the query "?k=1". If "#" comes first,
    // there is no query at all. With no "#" after the query the computed length is huge, and
    // substr cuts it to the end of the text.
    auto tail = url.find_first_of("?#");
    std::string path = url.substr(0, tail);
    std::string query;
    if (tail != std::string::npos && url[tail] == '?') {
        query = url.substr(tail, url.find('#', tail) - tail);
    }
    return runtime::utils::StringUtil::getServerURL(path) + query;
}

std::string recordPlace()
{
    // Normalized by text alone, without touching the disk, so that it can be compared with the
    // normalized targets in refusal().
    return (platform::fs::ApplicationFolders::storageFolder() / DownloadRecord::FILE_NAME).lexically_normal().string();
}

}  // namespace

DownloadManager::DownloadManager(const std::shared_ptr<asset::AssetLoadHandler>& handler, Options options)
    : m_handler(handler), m_options(std::move(options))
{
    m_serverURL = serverAddress(m_options.download.attribute("url").value_or(""));
}

DownloadManager::~DownloadManager() = default;

void DownloadManager::onMade()
{
    Object::onMade();
    // The order matters: the choice of entry decides the storage root, checkDownloaded may delete
    // below that root, and buildList relies on what the record said. Embedded assets get no list,
    // so start() has no files to fetch for them.
    chooseEntry();
    m_storage = m_isEmbed ? platform::fs::ApplicationFolders::installFolder()
                          : platform::fs::ApplicationFolders::storageFolder();
    checkDownloaded();
    if (!m_isEmbed) {
        buildList();
    }
}

void DownloadManager::chooseEntry()
{
    // Entries are matched by the first three characters of the publish type, and the first match
    // wins.
    std::string os = m_options.publishType.substr(0, 3);
    const XmlElement* entry = nullptr;
    for (const auto& child : m_options.download.children) {
        if (utils::XmlText::childText(child, "os") == os) {
            entry = &child;
            break;
        }
    }
    if (!entry) {
        platform::core::trace("download: no entry for", os, "- the assets are used from the install folder");
        m_downloadType = "embed";
        m_isEmbed = true;
        return;
    }
    m_downloadType = utils::XmlText::childText(*entry, "type");
    if (m_downloadType != "embed" && m_downloadType != "all" && m_downloadType != "language") {
        platform::core::trace("download: unknown type", m_downloadType, "- the assets are used from the install folder");
        // Only the embed flag changes here, so downloadType() still returns the unknown text.
        m_isEmbed = true;
        return;
    }
    m_isEmbed = m_downloadType == "embed";
    if (m_options.publishType == types::PublishType::ANDROID && m_downloadType == "all" &&
        utils::XmlText::childText(*entry, "rbga") == "true" && !m_options.noEtc1) {
        // This case also overrides the flag alone: downloadType() goes on answering "all" while
        // isEmbed() is true.
        m_isEmbed = true;
    }
}

std::string DownloadManager::storage() const
{
    std::string text = m_storage.string();
    if (text.empty() || text.back() != '/') {
        text += "/";
    }
    return text;
}

void DownloadManager::checkDownloaded()
{
    auto handler = m_handler.lock();
    std::string version = handler ? handler->assetVersion() : "";
    auto recordFolder = platform::fs::ApplicationFolders::storageFolder();
    auto record = DownloadRecord::read(recordFolder);
    m_finished.clear();
    m_downloaded = false;
    if (!record) {
        return;
    }
    // A record counts only for the handler's current asset version. Its complete flag and file
    // list are taken over as they stand, and buildList compares them with the disk afterwards.
    if (record->version == version) {
        m_downloaded = record->complete;
        m_finished = record->downloaded;
        return;
    }
    // For embedded assets m_storage is the install folder, so deleting here would remove the
    // installed files.
    if (!m_isEmbed) {
        auto assets = platform::fs::File(m_storage / "assets");
        if (assets.exists()) {
            assets.deleteDirectory(true);
        }
    }
    // The old record is replaced by an incomplete one without a list. A write fault is kept until
    // start() reports it, as this runs while the manager is still being set up.
    m_recordFault = writeRecord(false, false);
}

void DownloadManager::buildList()
{
    // A complete record is trusted only as far as the disk agrees: the list then holds what is missing.
    const bool trusted = m_downloaded;
    // Without scenes the list stays empty, and unless a record fault turns up, start() goes
    // straight to finish().
    if (!m_options.scenes) {
        if (!trusted) {
            platform::core::trace("download set complete");
        }
        return;
    }
    std::string textureSet = m_options.noEtc1 ? "rbga" : "size" + platform::core::Value(m_options.size).toText();
    std::vector<std::string> folders;
    // Type "all" with language "en" accepts the folders "commonLang" and "en", while type
    // "language" accepts "en" alone.
    if (m_downloadType == "all") {
        folders.push_back("commonLang");
    }
    folders.push_back(m_options.language);
    if (const XmlElement* set = m_options.scenes->child(textureSet)) {
        for (const auto& scene : set->children) {
            // The "begin" scene is left out of the download, so its files are neither counted nor
            // checked on disk.
            if (scene.name == "begin") {
                continue;
            }
            for (const auto& folder : scene.children) {
                if (std::find(folders.begin(), folders.end(), folder.name) == folders.end()) {
                    continue;
                }
                for (const auto& unit : folder.children) {
                    // A "swf" unit is itself the file to fetch. Any other unit is a group, and its
                    // children are the files.
                    if (unit.attribute("type").value_or("") == "swf") {
                        addFile(unit);
                    } else {
                        for (const auto& file : unit.children) {
                            addFile(file);
                        }
                    }
                }
            }
        }
    }
    if (!m_refused.empty()) {
        // The download cannot be complete: start() reports the refused entries instead of fetching anything.
        m_downloaded = false;
    }
    if (trusted && !m_list.empty()) {
        platform::core::trace("download: the record says complete, but " + std::to_string(m_list.size()) +
                              " files are missing or of the wrong size: they are fetched again");
        m_downloaded = false;
    }
    if (!m_downloaded) {
        platform::core::trace("download set complete");
    }
}

std::optional<std::string> DownloadManager::refusal(const AssetDownloadProxy& proxy)
{
    if (auto fault = proxy.configurationFault()) {
        return fault;
    }
    // Normalizing makes different spellings of one place equal, such as "a/./b" and "a/b", which
    // the comparisons below and the keys of m_places depend on.
    const std::string place = proxy.target().lexically_normal().string();
    if (place == recordPlace()) {
        return "its path and name are those of the download record " + DownloadRecord::FILE_NAME;
    }
    // A file under the record's name would make it a folder, where no record can be written again.
    if (place.rfind(recordPlace() + "/", 0) == 0) {
        // The slash in the prefix keeps similar names apart: with a record at "store/rec",
        // "store/rec/a" is refused but "store/recent" is not.
        return "its path makes a folder of the download record " + DownloadRecord::FILE_NAME;
    }
    // One place, one file: a second entry that names it with another url or size would make one of them wrong
    // on disk for good.
    auto [earlier, first] = m_places.try_emplace(place, proxy.url(), proxy.byte());
    if (!first && (earlier->second.first != proxy.url() || earlier->second.second != proxy.byte())) {
        return "its path and name are also those of " + platform::net::displayURL(earlier->second.first) +
               ", with another url or size";
    }
    return std::nullopt;
}

void DownloadManager::addFile(const XmlElement& file)
{
    std::string url = file.attribute("url").value_or("");
    auto proxy = platform::core::make<AssetDownloadProxy>(m_serverURL, file, m_storage);
    // A refused entry returns before the totals are touched, so its size does not distort the
    // progress.
    if (auto fault = refusal(*proxy)) {
        std::string what = platform::net::displayURL(url) + ": " + *fault;
        platform::core::trace("download: the configuration's entry " + what + " - it is refused");
        m_refused.push_back(std::move(what));
        return;
    }
    double bytes = proxy->byte();
    m_totalBytes += bytes;
    auto listed = std::find(m_finished.begin(), m_finished.end(), url);
    // m_downloaded still holds the record's claim while the list is built, so with a complete
    // record each file is checked on disk. Take files of 100 and 50 bytes with only the first
    // present: the total is 150, 100 count as loaded, and the second is queued.
    if (m_downloaded || listed != m_finished.end()) {
        if (proxy->onDisk()) {
            m_loadedBytes += bytes;
            // Listed from here on, so that a record written before the end keeps every file the disk holds.
            if (listed == m_finished.end()) {
                m_finished.push_back(url);
            }
            return;
        }
        platform::core::trace("download: " + platform::net::displayURL(url) +
                              " is listed as finished but is missing or of the wrong size: it is fetched again");
        // Taken off the list, so that a record written after some other file does not claim this
        // one before it has been fetched.
        if (listed != m_finished.end()) {
            m_finished.erase(listed);
        }
    }
    m_list.push_back(std::move(proxy));
}

void DownloadManager::start()
{
    m_place = 0;
    // What no download mends ends it before any request.
    if (!m_refused.empty()) {
        std::string what;
        for (const auto& entry : m_refused) {
            what += (what.empty() ? "" : "; ") + entry;
        }
        endDamaged(what);
        return;
    }
    // Checked before the first request, because otherwise a blocked record would only show after a
    // whole file had been fetched. A fault kept from checkDownloaded takes precedence.
    if (!m_recordFault) {
        m_recordFault = recordPlaceFault();
    }
    if (m_recordFault) {
        endDamaged(*m_recordFault);
        return;
    }
    if (m_list.empty()) {
        finish();
        return;
    }
    startFile();
}

std::optional<std::string> DownloadManager::recordPlaceFault()
{
    std::error_code error;
    auto kind = std::filesystem::status(recordPlace(), error).type();
    // A missing file is fine, as the first write creates it. A folder counts as a fault, and so
    // does a status that cannot be read, since the error code form returns a different type then
    // instead of throwing.
    if (kind != std::filesystem::file_type::not_found && kind != std::filesystem::file_type::regular) {
        return "the download record " + recordPlace() + " cannot be written: its place is no file";
    }
    return std::nullopt;
}

void DownloadManager::startFile()
{
    // m_place must be a valid index into m_list. The listeners are attached before the proxy
    // starts, so that an event raised during start() is not missed.
    auto self = this->self<DownloadManager>();
    const auto& proxy = m_list[m_place];
    proxy->addEventListener(AssetDownloadEvent::PROGRESS_ASSET_DOWNLOAD, Function::of(self, &DownloadManager::onFileProgress));
    proxy->addEventListener(AssetDownloadEvent::COMPLETE_ASSET_DOWNLOAD, Function::of(self, &DownloadManager::onFileComplete));
    proxy->addEventListener(events::AssetEvent::ASSET_DAMAGED, Function::of(self, &DownloadManager::onFileDamaged));
    proxy->start();
}

void DownloadManager::onFileProgress(platform::events::Event& event)
{
    auto* progress = dynamic_cast<AssetDownloadEvent*>(&event);
    // A missing or NaN count is taken as 0, which keeps NaN out of the sum.
    double fileBytes = progress && !std::isnan(progress->bytesLoaded()) ? progress->bytesLoaded() : 0;
    auto notice = platform::core::make<AssetDownloadEvent>(AssetDownloadEvent::PROGRESS_ASSET_DOWNLOAD);
    // With 100 bytes finished, 50 of the current file and 200 in all, the notice says 150 of 200.
    // m_loadedBytes itself stays unchanged, because onFileComplete adds the file's whole size and
    // the part would count twice.
    notice->bytesLoaded(m_loadedBytes + fileBytes);
    notice->bytesTotal(m_totalBytes);
    platform::core::trace(platform::core::Value(std::round(notice->percent() * 100)).toText() + "%");
    if (auto handler = m_handler.lock()) {
        handler->dispatchEvent(notice);
    }
}

void DownloadManager::letGo(AssetDownloadProxy& proxy)
{
    // Mirrors startFile: a listener added there needs its removal here.
    auto self = this->self<DownloadManager>();
    proxy.removeEventListener(AssetDownloadEvent::PROGRESS_ASSET_DOWNLOAD, Function::of(self, &DownloadManager::onFileProgress));
    proxy.removeEventListener(AssetDownloadEvent::COMPLETE_ASSET_DOWNLOAD, Function::of(self, &DownloadManager::onFileComplete));
    proxy.removeEventListener(events::AssetEvent::ASSET_DAMAGED, Function::of(self, &DownloadManager::onFileDamaged));
    proxy.dispose();
}

void DownloadManager::onFileComplete(platform::events::Event& /*event*/)
{
    auto proxy = m_list[m_place];
    m_loadedBytes += proxy->byte();
    letGo(*proxy);
    // The last file is not added to m_finished, because finish() writes a complete record, which
    // needs no list. With three files, the first two each write a partial record and the third the
    // complete one.
    if (m_place + 1 >= m_list.size()) {
        finish();
        return;
    }
    if (std::find(m_finished.begin(), m_finished.end(), proxy->url()) == m_finished.end()) {
        m_finished.push_back(proxy->url());
    }
    // Written after each file, so that an interrupted download resumes with the files still
    // missing. If it fails, the download stops before the next file.
    if (auto fault = writeRecord(false, true)) {
        endDamaged(*fault);
        return;
    }
    ++m_place;
    startFile();
}

void DownloadManager::onFileDamaged(platform::events::Event& event)
{
    auto proxy = m_list[m_place];
    letGo(*proxy);
    auto* notice = dynamic_cast<runtime::events::DataBaseEvent*>(&event);
    // The event's own text is preferred; without one, the file's url in display form has to serve
    // as the reason.
    endDamaged(notice ? notice->data().toText() : platform::net::displayURL(proxy->url()));
}

void DownloadManager::endDamaged(const std::string& what)
{
    // No retry mends this: the download ends here and the handler says the assets are damaged.
    auto handler = m_handler.lock();
    // Cleared before the call, so that nothing later can report a second ending. The local pointer
    // keeps the handler alive while it is being told.
    m_handler.reset();
    if (handler) {
        handler->assetsDamaged(what);
    }
}

void DownloadManager::discard(const std::filesystem::path& file)
{
    // SafePath compares the file with the storage root, and the embed test comes first because
    // that root is then the install folder.
    if (m_isEmbed || file.empty() || !platform::fs::SafePath::contains(m_storage, file)) {
        return;
    }
    std::error_code ignored;
    // The result is true only if something was removed, so a file already gone leaves no line. The
    // record is not touched: addFile notices the missing file by its disk check at the next start.
    if (std::filesystem::remove(file, ignored)) {
        platform::core::trace("download: " + platform::net::displayURL(file.string()) +
                              " is removed, so that the next start fetches it again");
    }
}

void DownloadManager::finish()
{
    // The record has to be written while m_handler is still set, because writeRecord asks the
    // handler for the version. m_downloaded turns true only once the write has succeeded.
    if (auto fault = writeRecord(true, false)) {
        endDamaged(*fault);
        return;
    }
    m_downloaded = true;
    auto handler = m_handler.lock();
    m_handler.reset();
    if (handler) {
        handler->downloadComplete();
    }
}

std::optional<std::string> DownloadManager::writeRecord(bool complete, bool withList) const
{
    auto handler = m_handler.lock();
    // The list is written only for a partial download. A complete record stands for all files, and
    // the one that replaces an outdated version has none to name.
    DownloadRecord record{.version = handler ? handler->assetVersion() : "",
                          .complete = complete,
                          .downloaded = withList ? m_finished : std::vector<std::string>{}};
    try {
        record.write(platform::fs::ApplicationFolders::storageFolder());
    } catch (const platform::core::Error& error) {
        // The exception becomes a return value, so each caller decides: checkDownloaded keeps the
        // fault for start(), while onFileComplete and finish() end the download.
        return "the download record cannot be written: " + error.message();
    }
    return std::nullopt;
}

}  // namespace gpuEX::core
