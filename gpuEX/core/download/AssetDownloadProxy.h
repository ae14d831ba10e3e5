#pragma once

#include "runtime/net/XmlDocument.h"

#include "platform/events/EventDispatcher.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform::fs {
class FileStream;
}
namespace platform::net {
class URLStream;
}

namespace gpuEX::core::download {

// Downloads one file of the asset list and writes it under the storage root: "progress_asset_download" with
// the bytes of this file so far, then "complete_asset_download" once the file is on disk. A network or write
// failure asks the user (where a native alert exists) to try again or quit. While it works, the stream and
// the write keep themselves alive; the manager owns the proxy.
class AssetDownloadProxy final : public platform::events::EventDispatcher {
public:
    AssetDownloadProxy(std::string serverURL, runtime::net::XmlElement file, std::filesystem::path storage);
    ~AssetDownloadProxy() override;

    double byte() const;
    std::string url() const;

    void start();
    // Stops listening to the stream, the write and the alert.
    void dispose();

private:
    void onProgress(platform::events::Event& event);
    void onStreamComplete(platform::events::Event& event);
    void onStreamError(platform::events::Event& event);
    void onWriteClosed(platform::events::Event& event);
    void onWriteError(platform::events::Event& event);
    void onAlertClosed(platform::events::Event& event);
    void writeFile(const std::vector<std::uint8_t>& bytes);
    void failed(const std::string& reason);
    void stopStream();
    void stopWrite();
    void stopAlert();
    std::filesystem::path target() const;

    std::string m_serverURL;
    runtime::net::XmlElement m_file;
    std::filesystem::path m_storage;
    std::shared_ptr<platform::net::URLStream> m_stream;
    std::shared_ptr<platform::fs::FileStream> m_write;
    bool m_waitingForAlert = false;
};

}  // namespace gpuEX::core::download
