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

namespace testing {
// Puts the stall timeout back to its default.
void resetStallTimeout();
}  // namespace testing

// Downloads one file of the asset list and writes it under the storage root: "progress_asset_download" with
// the bytes of this file so far, then "complete_asset_download" once the file is on disk. A file counts only
// when its body has exactly the configuration's `byte`; it is then written to a temporary name and renamed
// into place, so the asset's name holds the old file or the whole new one, never a part or a wrong reply.
// The transfer fails when no byte arrived for the stall timeout, however long the whole takes. A network,
// length or write failure asks the user (where a native alert exists) to try again or quit; where none
// exists, a debug line says the download stopped. A name the storage folder refuses, or a configuration that
// gives no size, is no network fault: the proxy sends "AssetManagerEvent/asset_damaged" with the file and the
// reason instead. While it works, the stream and the write keep themselves alive; the manager owns the proxy.
class AssetDownloadProxy final : public platform::events::EventDispatcher {
public:
    // Milliseconds without a byte after which a file's transfer fails: a setting.
    static constexpr double DEFAULT_STALL_TIMEOUT_MS = 30000;
    static double stallTimeout();
    static void stallTimeout(double ms);

    AssetDownloadProxy(std::string serverURL, runtime::net::XmlElement file, std::filesystem::path storage);
    ~AssetDownloadProxy() override;

    double byte() const;
    std::string url() const;
    // Where the file lives under the storage root; throws ArgumentError for a name that would leave it.
    std::filesystem::path target() const;
    // Whether the file is on disk with the configuration's size.
    bool onDisk() const;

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
    void damaged(const std::string& reason);
    void stopStream();
    void stopWrite();
    void stopAlert();
    std::string shownURL() const;

    std::string m_serverURL;
    runtime::net::XmlElement m_file;
    std::filesystem::path m_storage;
    std::shared_ptr<platform::net::URLStream> m_stream;
    std::shared_ptr<platform::fs::FileStream> m_write;
    bool m_waitingForAlert = false;
};

}  // namespace gpuEX::core::download
