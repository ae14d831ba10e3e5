#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace gpuEX::core {

// The download record "downloadInfo.xml": the asset version, whether the download is complete and the urls of
// the files finished so far. Written atomically, so an interrupted write leaves the previous record.
struct DownloadRecord {
    static inline const std::string FILE_NAME = "downloadInfo.xml";

    std::string version;
    bool complete = false;
    std::vector<std::string> downloaded;

    // The record in the folder, or none when there is none or it cannot be read as XML (a debug line then).
    static std::optional<DownloadRecord> read(const std::filesystem::path& folder);
    // Writes the record's text (no XML declaration); the list only when it is not empty.
    void write(const std::filesystem::path& folder) const;
    std::string toXml() const;

    bool operator==(const DownloadRecord&) const = default;
};

}  // namespace gpuEX::core
