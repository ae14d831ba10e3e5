#include "gpuEX/core/DownloadManager.h"

#include "gpuEX/asset/AssetLoadHandler.h"
#include "gpuEX/core/DownloadRecord.h"
#include "gpuEX/core/download/AssetDownloadEvent.h"
#include "gpuEX/core/download/AssetDownloadProxy.h"
#include "gpuEX/types/PublishType.h"
#include "gpuEX/utils/XmlText.h"
#include "runtime/utils/StringUtil.h"

#include "platform/core/Error.h"
#include "platform/core/Function.h"
#include "platform/core/Trace.h"
#include "platform/fs/ApplicationFolders.h"
#include "platform/fs/File.h"

#include <algorithm>
#include <cmath>

namespace gpuEX::core {

using download::AssetDownloadEvent;
using download::AssetDownloadProxy;
using platform::core::Function;
using runtime::net::XmlElement;

namespace {

double bytesOf(const XmlElement& file)
{
    double value = utils::XmlText::number(file, "byte");
    return value >= 0 ? value : 0;
}

}  // namespace

DownloadManager::DownloadManager(const std::shared_ptr<asset::AssetLoadHandler>& handler, Options options)
    : m_handler(handler), m_options(std::move(options))
{
    m_serverURL = runtime::utils::StringUtil::getServerURL(m_options.download.attribute("url").value_or(""));
}

DownloadManager::~DownloadManager() = default;

void DownloadManager::onMade()
{
    Object::onMade();
    chooseEntry();
    m_storage = m_isEmbed ? platform::fs::ApplicationFolders::installFolder()
                          : platform::fs::ApplicationFolders::storageFolder();
    checkDownloaded();
    if (!m_downloaded && !m_isEmbed) {
        buildList();
    }
}

void DownloadManager::chooseEntry()
{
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
        m_isEmbed = true;
        return;
    }
    m_isEmbed = m_downloadType == "embed";
    if (m_options.publishType == types::PublishType::ANDROID && m_downloadType == "all" &&
        utils::XmlText::childText(*entry, "rbga") == "true" && !m_options.noEtc1) {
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
    if (record->version == version) {
        m_downloaded = record->complete;
        m_finished = record->downloaded;
        return;
    }
    if (!m_isEmbed) {
        auto assets = platform::fs::File(m_storage / "assets");
        if (assets.exists()) {
            assets.deleteDirectory(true);
        }
    }
    writeRecord(false, false);
}

void DownloadManager::buildList()
{
    if (!m_options.scenes) {
        platform::core::trace("download set complete");
        return;
    }
    std::string textureSet = m_options.noEtc1 ? "rbga" : "size" + platform::core::Value(m_options.size).toText();
    std::vector<std::string> folders;
    if (m_downloadType == "all") {
        folders.push_back("commonLang");
    }
    folders.push_back(m_options.language);
    if (const XmlElement* set = m_options.scenes->child(textureSet)) {
        for (const auto& scene : set->children) {
            if (scene.name == "begin") {
                continue;
            }
            for (const auto& folder : scene.children) {
                if (std::find(folders.begin(), folders.end(), folder.name) == folders.end()) {
                    continue;
                }
                for (const auto& unit : folder.children) {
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
    platform::core::trace("download set complete");
}

void DownloadManager::addFile(const XmlElement& file)
{
    double bytes = bytesOf(file);
    m_totalBytes += bytes;
    std::string url = file.attribute("url").value_or("");
    if (std::find(m_finished.begin(), m_finished.end(), url) != m_finished.end()) {
        m_loadedBytes += bytes;
        return;
    }
    m_list.push_back(platform::core::make<AssetDownloadProxy>(m_serverURL, file, m_storage));
}

void DownloadManager::start()
{
    m_place = 0;
    if (m_list.empty()) {
        finish();
        return;
    }
    startFile();
}

void DownloadManager::startFile()
{
    auto self = this->self<DownloadManager>();
    const auto& proxy = m_list[m_place];
    proxy->addEventListener(AssetDownloadEvent::PROGRESS_ASSET_DOWNLOAD, Function::of(self, &DownloadManager::onFileProgress));
    proxy->addEventListener(AssetDownloadEvent::COMPLETE_ASSET_DOWNLOAD, Function::of(self, &DownloadManager::onFileComplete));
    proxy->start();
}

void DownloadManager::onFileProgress(platform::events::Event& event)
{
    auto* progress = dynamic_cast<AssetDownloadEvent*>(&event);
    double fileBytes = progress && !std::isnan(progress->bytesLoaded()) ? progress->bytesLoaded() : 0;
    auto notice = platform::core::make<AssetDownloadEvent>(AssetDownloadEvent::PROGRESS_ASSET_DOWNLOAD);
    notice->bytesLoaded(m_loadedBytes + fileBytes);
    notice->bytesTotal(m_totalBytes);
    platform::core::trace(platform::core::Value(std::round(notice->percent() * 100)).toText() + "%");
    if (auto handler = m_handler.lock()) {
        handler->dispatchEvent(notice);
    }
}

void DownloadManager::onFileComplete(platform::events::Event& /*event*/)
{
    auto proxy = m_list[m_place];
    m_loadedBytes += proxy->byte();
    auto self = this->self<DownloadManager>();
    proxy->removeEventListener(AssetDownloadEvent::PROGRESS_ASSET_DOWNLOAD, Function::of(self, &DownloadManager::onFileProgress));
    proxy->removeEventListener(AssetDownloadEvent::COMPLETE_ASSET_DOWNLOAD, Function::of(self, &DownloadManager::onFileComplete));
    proxy->dispose();
    if (m_place + 1 >= m_list.size()) {
        finish();
        return;
    }
    if (std::find(m_finished.begin(), m_finished.end(), proxy->url()) == m_finished.end()) {
        m_finished.push_back(proxy->url());
    }
    writeRecord(false, true);
    ++m_place;
    startFile();
}

void DownloadManager::finish()
{
    writeRecord(true, false);
    m_downloaded = true;
    auto handler = m_handler.lock();
    m_handler.reset();
    if (handler) {
        handler->downloadComplete();
    }
}

void DownloadManager::writeRecord(bool complete, bool withList) const
{
    auto handler = m_handler.lock();
    DownloadRecord record{.version = handler ? handler->assetVersion() : "",
                          .complete = complete,
                          .downloaded = withList ? m_finished : std::vector<std::string>{}};
    record.write(platform::fs::ApplicationFolders::storageFolder());
}

}  // namespace gpuEX::core
