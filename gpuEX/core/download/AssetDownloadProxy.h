#pragma once

#include "runtime/net/XmlDocument.h"

#include "platform/events/EventDispatcher.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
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
// The body is held once: the stream's buffer goes to the write as it is. The transfer fails when no byte
// arrived for the stall timeout, however long the whole takes. A network or length failure asks the user
// (where a native alert exists) to try again or quit; where none exists, a debug line says the download
// stopped. What no retry mends is no network fault: an entry the configuration gets wrong (no size, a size
// that is no whole number of at most 2^53 bytes, a url that is no http or https address or does not name its
// path and name, a name the storage folder refuses, a path and name that give a folder), a place that cannot take the file (a folder there, a name
// part longer than the file system takes, a file on its path) and a write that fails. The proxy then sends
// "AssetManagerEvent/asset_damaged" with the file and the reason instead, before any request where it can.
// While it works, the stream and the write keep themselves alive; the manager owns the proxy.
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
    // The server address joined with the file's url; a query of the server address follows the url.
    std::string address() const;
    // Why the entry cannot be downloaded whatever the disk and the network do, or none.
    std::optional<std::string> configurationFault() const;
    // Why the file's place cannot take it as the disk stands now, or none.
    std::optional<std::string> placeFault() const;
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
    void writeFile(std::vector<std::uint8_t> bytes);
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
