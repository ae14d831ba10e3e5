#pragma once

#include "platform/events/EventDispatcher.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform::fs {

// A place in the file system, which may or may not exist. Made from a native path or from a URL: "file://"
// with a percent-encoded path, "app:/" (the install folder) or "app-storage:/" (the storage folder).
// Failing operations throw IOError naming the operation, the path and the system's reason.
class File : public events::EventDispatcher {
public:
    explicit File(std::filesystem::path path = {});
    // "file://...", "app:/..." and "app-storage:/..." URLs; anything else is taken as a native path.
    static std::shared_ptr<File> fromText(const std::string& pathOrURL);

    static std::shared_ptr<File> applicationDirectory();
    static std::shared_ptr<File> applicationStorageDirectory();

    // The path joined onto this one. Only for names the code itself writes: ".." and absolute paths resolve as
    // paths do. A name that came from outside goes through SafePath (File::safeResolve) instead.
    std::shared_ptr<File> resolvePath(const std::string& path) const;
    // SafePath::join onto this folder: throws ArgumentError for a name that would leave it.
    std::shared_ptr<File> safeResolve(const std::string& name) const;

    const std::filesystem::path& path() const { return m_path; }
    std::string nativePath() const { return m_path.string(); }
    // "file://" and the percent-encoded absolute path.
    std::string url() const;
    std::string name() const { return m_path.filename().string(); }
    // The name's part after the last "."; empty when there is none.
    std::string extension() const;
    std::shared_ptr<File> parent() const;

    bool exists() const;
    bool isDirectory() const;
    bool isSymbolicLink() const;
    // Size in bytes of a file; 0 for a folder or a missing file.
    double size() const;

    // The entries of the folder, sorted by name; throws IOError when this is no folder.
    std::vector<std::shared_ptr<File>> getDirectoryListing() const;
    // Creates the folder and its missing parents; nothing when it exists.
    void createDirectory() const;
    // Deletes a file (a link itself, never its target); throws IOError for a folder or a missing file.
    void deleteFile() const;
    // Deletes an empty folder, or with deleteDirectoryContents everything in it; links inside are removed,
    // never followed.
    void deleteDirectory(bool deleteDirectoryContents = false) const;
    // Moves to the destination by renaming (across devices: copying, then deleting). An existing destination
    // throws IOError unless overwrite is set. This object then names the new place.
    void moveTo(const std::shared_ptr<File>& destination, bool overwrite = false);

    std::string toString() const override { return m_path.string(); }

private:
    std::filesystem::path m_path;
};

}  // namespace platform::fs
