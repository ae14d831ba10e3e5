/*
 * Wraps one normalised path and asks the file system anew at each call, so an object remembers
 * nothing about what is on disk. Queries swallow system errors and answer false or 0; listing,
 * creating, deleting and moving turn them into an IOError through one helper. The checks before a
 * deletion or a move look at a link itself, not at what it points to. Only moveTo changes the path
 * an object holds; the other ways to a new place return a new object.
 */
#include "platform/fs/File.h"

#include "platform/core/TextCodec.h"

#include "platform/core/Error.h"
#include "platform/fs/ApplicationFolders.h"
#include "platform/fs/SafePath.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace platform::fs {

namespace stdfs = std::filesystem;

namespace {

[[noreturn]] void fail(const std::string& operation, const stdfs::path& path, const std::string& why)
{
    throw core::IOError("File." + operation + ": cannot use \"" + path.string() + "\": " + why);
}

bool startsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

// Normalising works on the text alone: "/a/./b/../c" becomes "/a/c" without asking the disk, so
// links are not resolved.
File::File(stdfs::path path) : m_path(path.empty() ? path : path.lexically_normal()) {}

std::shared_ptr<File> File::fromText(const std::string& pathOrURL)
{
    if (startsWith(pathOrURL, "file://")) {
        return core::make<File>(core::percentDecode(pathOrURL.substr(7)));
    }
    if (startsWith(pathOrURL, "app-storage:/")) {
        // The prefix is cut with its slash: "app-storage:/a%20b" leaves "a%20b", a relative path.
        // A leading slash would make the path absolute, and joining would then drop the folder.
        return applicationStorageDirectory()->resolvePath(core::percentDecode(pathOrURL.substr(13)));
    }
    if (startsWith(pathOrURL, "app:/")) {
        return applicationDirectory()->resolvePath(core::percentDecode(pathOrURL.substr(5)));
    }
    return core::make<File>(pathOrURL);
}

std::shared_ptr<File> File::applicationDirectory()
{
    return core::make<File>(ApplicationFolders::installFolder());
}

std::shared_ptr<File> File::applicationStorageDirectory()
{
    return core::make<File>(ApplicationFolders::storageFolder());
}

std::shared_ptr<File> File::resolvePath(const std::string& path) const
{
    return core::make<File>(m_path / path);
}

std::shared_ptr<File> File::safeResolve(const std::string& name) const
{
    return core::make<File>(SafePath::join(m_path, name));
}

std::string File::url() const
{
    static const char* digits = "0123456789ABCDEF";
    std::string text = "file://";
    // Goes byte by byte, so a character of several UTF-8 bytes gives several escapes; a space
    // (0x20) becomes digits[2] and digits[0], "%20". unsigned char keeps bytes from 0x80 up valid
    // for isalnum and the table.
    for (unsigned char c : stdfs::absolute(m_path).string()) {
        bool plain = std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~';
        if (plain) {
            text += static_cast<char>(c);
        } else {
            text += '%';
            text += digits[c >> 4];
            text += digits[c & 15];
        }
    }
    return text;
}

std::string File::extension() const
{
    auto name = this->name();
    auto dot = name.rfind('.');
    // "a.tar.gz" gives "gz", and ".profile" gives "profile", where std::filesystem would see no
    // extension.
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

std::shared_ptr<File> File::parent() const
{
    auto parentPath = m_path.parent_path();
    // Null at the top: "/" is its own parent, and a single relative name has an empty one.
    if (parentPath.empty() || parentPath == m_path) {
        return nullptr;
    }
    return core::make<File>(parentPath);
}

bool File::exists() const
{
    std::error_code error;
    // symlink_status looks at the link itself, so a dangling link exists here, though isDirectory
    // follows links.
    return stdfs::exists(stdfs::symlink_status(m_path, error));
}

bool File::isDirectory() const
{
    std::error_code error;
    return stdfs::is_directory(m_path, error);
}

bool File::isSymbolicLink() const
{
    std::error_code error;
    return stdfs::is_symlink(stdfs::symlink_status(m_path, error));
}

double File::size() const
{
    std::error_code error;
    if (!stdfs::is_regular_file(m_path, error)) {
        return 0;
    }
    auto bytes = stdfs::file_size(m_path, error);
    return error ? 0 : static_cast<double>(bytes);
}

std::vector<std::shared_ptr<File>> File::getDirectoryListing() const
{
    std::error_code error;
    std::vector<stdfs::path> paths;
    for (stdfs::directory_iterator it(m_path, error), end; !error && it != end; it.increment(error)) {
        paths.push_back(it->path());
    }
    // A failed opening or step ends the loop with error set, so a partial listing is never
    // returned.
    if (error) {
        fail("getDirectoryListing", m_path, error.message());
    }
    std::sort(paths.begin(), paths.end());
    std::vector<std::shared_ptr<File>> files;
    for (auto& path : paths) {
        files.push_back(core::make<File>(path));
    }
    return files;
}

void File::createDirectory() const
{
    std::error_code error;
    stdfs::create_directories(m_path, error);
    if (error || !stdfs::is_directory(m_path)) {
        fail("createDirectory", m_path, error ? error.message() : "a file of that name is in the way");
    }
}

void File::deleteFile() const
{
    std::error_code error;
    auto status = stdfs::symlink_status(m_path, error);
    if (!stdfs::exists(status)) {
        fail("deleteFile", m_path, "no such file");
    }
    // A link to a folder is not a folder in this status, so it is deleted here as a link, and
    // deleteDirectory refuses it.
    if (stdfs::is_directory(status)) {
        fail("deleteFile", m_path, "it is a folder; use deleteDirectory");
    }
    if (!stdfs::remove(m_path, error)) {
        fail("deleteFile", m_path, error.message());
    }
}

void File::deleteDirectory(bool deleteDirectoryContents) const
{
    std::error_code error;
    auto status = stdfs::symlink_status(m_path, error);
    if (!stdfs::is_directory(status)) {
        fail("deleteDirectory", m_path, stdfs::exists(status) ? "it is no folder" : "no such folder");
    }
    if (deleteDirectoryContents) {
        stdfs::remove_all(m_path, error);
    } else {
        stdfs::remove(m_path, error);
    }
    if (error) {
        fail("deleteDirectory", m_path, error.message());
    }
}

void File::moveTo(const std::shared_ptr<File>& destination, bool overwrite)
{
    if (!destination) {
        throw core::ArgumentError("File.moveTo needs a destination, not null");
    }
    if (!exists()) {
        fail("moveTo", m_path, "no such file or folder");
    }
    const auto& target = destination->path();
    std::error_code error;
    if (destination->exists()) {
        if (!overwrite) {
            fail("moveTo", target, "the destination exists; pass overwrite to replace it");
        }
        stdfs::remove_all(target, error);
    }
    if (target.has_parent_path()) {
        stdfs::create_directories(target.parent_path(), error);
    }
    stdfs::rename(m_path, target, error);
    // rename works within one file system only. Elsewhere the tree is copied, and the source is
    // deleted only after the copy succeeded.
    if (error == std::errc::cross_device_link) {
        error.clear();
        stdfs::copy(m_path, target, stdfs::copy_options::recursive | stdfs::copy_options::copy_symlinks, error);
        if (!error) {
            stdfs::remove_all(m_path, error);
        }
    }
    if (error) {
        fail("moveTo", m_path, error.message());
    }
    // Reached only on success; after a failure the object still names the old place.
    m_path = target;
}

}  // namespace platform::fs
