#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform::fs {

// Whole-file reads and writes. Failures throw IOError naming the operation, the path and the system's reason.
class FileIO final {
public:
    static std::vector<std::uint8_t> readBytes(const std::filesystem::path& path);
    static std::string readText(const std::filesystem::path& path);

    // Replaces the file in one step: the bytes go to a temporary file beside it, are flushed to disk, and
    // the temporary file is renamed over the target, so a reader sees the old record or the new one, never a
    // part. Missing folders on the way are created. mode is the new file's permission bits.
    static void writeAtomically(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
                                unsigned mode = 0644);
    static void writeAtomically(const std::filesystem::path& path, const std::string& bytes, unsigned mode = 0644);

    // Adds the bytes at the end of the file (made if missing, folders too).
    static void append(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

    // Creates the folder and its missing parents; mode applies to the folders made here.
    static void createFolders(const std::filesystem::path& folder, unsigned mode = 0755);
};

}  // namespace platform::fs
