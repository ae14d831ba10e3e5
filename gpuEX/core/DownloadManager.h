#pragma once

#include "runtime/net/XmlDocument.h"

#include "platform/core/Object.h"

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::events {
class Event;
}
namespace gpuEX::asset {
class AssetLoadHandler;
}

namespace gpuEX::core {

namespace download {
class AssetDownloadProxy;
}

// Decides between embedded and downloaded assets, keeps the download record and downloads the missing files one
// after another. The record is trusted only as far as the disk agrees: a file it lists (or all of them, when it
// says complete) that is missing or not of the configuration's size is fetched again. Entries the configuration
// gets wrong are refused when it is read, each with a debug line: a fault of the entry itself (see
// AssetDownloadProxy::configurationFault), a file named like the record or in a folder of that name, a second entry with the path and
// name of another but a different url or size. A refused entry, a record that cannot be written or a file that
// no retry can mend ends the download (refused entries before any request) and the handler is told the assets
// are damaged. Owned by the handler, which it knows weakly and lets go of after the last file.
class DownloadManager final : public platform::core::Object {
public:
    struct Options {
        runtime::net::XmlElement download;
        std::optional<runtime::net::XmlElement> scenes;  // the `scenes` child of the publish type
        std::string publishType;
        double size = 0;
        std::string language;
        bool noEtc1 = false;
    };

    DownloadManager(const std::shared_ptr<asset::AssetLoadHandler>& handler, Options options);
    ~DownloadManager() override;
    void onMade() override;

    bool downloaded() const { return m_downloaded; }
    bool isEmbed() const { return m_isEmbed; }
    const std::string& downloadType() const { return m_downloadType; }
    // The storage root, ending in "/".
    std::string storage() const;
    const std::filesystem::path& storageFolder() const { return m_storage; }

    void checkDownloaded();
    void start();
    // Removes a downloaded file that turned out damaged (it cannot be decoded), so that the next start fetches it
    // again; a file outside the storage root, or embedded assets, are left alone.
    void discard(const std::filesystem::path& file);

    double totalBytes() const { return m_totalBytes; }
    double loadedBytes() const { return m_loadedBytes; }
    std::size_t pendingFiles() const { return m_list.size(); }

private:
    void chooseEntry();
    void buildList();
    void addFile(const runtime::net::XmlElement& file);
    // Why the entry cannot join the list, or none.
    std::optional<std::string> refusal(const download::AssetDownloadProxy& proxy);
    static std::optional<std::string> recordPlaceFault();
    void endDamaged(const std::string& what);
    void startFile();
    void onFileProgress(platform::events::Event& event);
    void onFileComplete(platform::events::Event& event);
    void onFileDamaged(platform::events::Event& event);
    // Stops listening to a file's proxy and disposes it.
    void letGo(download::AssetDownloadProxy& proxy);
    void finish();
    // Why the record could not be written, or none.
    std::optional<std::string> writeRecord(bool complete, bool withList) const;

    std::weak_ptr<asset::AssetLoadHandler> m_handler;
    Options m_options;
    std::string m_serverURL;
    std::string m_downloadType;
    bool m_isEmbed = false;
    bool m_downloaded = false;
    std::filesystem::path m_storage;
    std::vector<std::string> m_finished;
    std::vector<std::shared_ptr<download::AssetDownloadProxy>> m_list;
    std::vector<std::string> m_refused;  // "url: reason" of each refused entry
    std::map<std::string, std::pair<std::string, double>> m_places;  // place -> url and size of its entry
    std::optional<std::string> m_recordFault;
    std::size_t m_place = 0;
    double m_totalBytes = 0;
    double m_loadedBytes = 0;
};

}  // namespace gpuEX::core
