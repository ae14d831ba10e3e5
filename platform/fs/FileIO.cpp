/*
 * Wraps POSIX file calls and turns their failures into an IOError with the system's reason, saving
 * errno before a clean-up call can change it. Writing makes missing folders first. Whole-file
 * writes go through a temporary file that is renamed over the target, while append changes the
 * file in place.
 */
#include "platform/fs/FileIO.h"

#include "platform/core/Error.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::fs {

namespace stdfs = std::filesystem;

namespace {

[[noreturn]] void fail(const std::string& operation, const stdfs::path& path, int error)
{
    throw core::IOError(operation + ": cannot use \"" + path.string() + "\": " + std::strerror(error));
}

// Loops because write may take only a part: of 10 bytes it may accept 6, leaving 4 for the next
// round. On failure it closes fd before throwing, so callers must not close it again; on success
// fd stays open.
void writeAll(int fd, const char* data, std::size_t size, const std::string& operation, const stdfs::path& path)
{
    while (size > 0) {
        auto written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            int error = errno;
            ::close(fd);
            fail(operation, path, error);
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

}  // namespace

std::vector<std::uint8_t> FileIO::readBytes(const stdfs::path& path)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        fail("FileIO::readBytes", path, errno);
    }
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[65536];
    // Reads until read returns 0, without asking the size first, so a file that grows meanwhile is
    // still read to its end.
    while (true) {
        auto got = ::read(fd, buffer, sizeof(buffer));
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            int error = errno;
            ::close(fd);
            fail("FileIO::readBytes", path, error);
        }
        if (got == 0) {
            break;
        }
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    ::close(fd);
    return bytes;
}

std::string FileIO::readText(const stdfs::path& path)
{
    auto bytes = readBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

void FileIO::createFolders(const stdfs::path& folder, unsigned mode)
{
    if (folder.empty()) {
        return;
    }
    std::error_code error;
    if (stdfs::is_directory(folder, error)) {
        return;
    }
    // Parents first. The root is its own parent, so it passes an empty path, which ends the
    // recursion.
    createFolders(folder.parent_path() == folder ? stdfs::path() : folder.parent_path(), mode);
    // EEXIST is accepted because another process may have made the folder meanwhile; the check
    // below tells a folder from a file of that name.
    if (::mkdir(folder.c_str(), static_cast<mode_t>(mode)) != 0 && errno != EEXIST) {
        fail("FileIO::createFolders", folder, errno);
    }
    if (!stdfs::is_directory(folder, error)) {
        fail("FileIO::createFolders", folder, ENOTDIR);
    }
}

void FileIO::writeAtomically(const stdfs::path& path, const std::string& bytes, unsigned mode)
{
    const std::string operation = "FileIO::writeAtomically";
    auto folder = path.parent_path();
    createFolders(folder.empty() ? stdfs::path(".") : folder);
    // The temporary file must lie in the target's folder, since rename is atomic only within one
    // file system. mkstemp fills in the XXXXXX in place.
    std::string pattern = (folder / ("." + path.filename().string() + ".tmp-XXXXXX")).string();
    int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        fail(operation, path, errno);
    }
    stdfs::path temporary = pattern;
    auto cleanUp = [&](int error) {
        ::unlink(temporary.c_str());
        fail(operation, path, error);
    };
    // mkstemp creates the file for its user only; fchmod sets mode exactly, without the umask,
    // before any byte is written.
    if (::fchmod(fd, static_cast<mode_t>(mode)) != 0) {
        int error = errno;
        ::close(fd);
        cleanUp(error);
    }
    try {
        writeAll(fd, bytes.data(), bytes.size(), operation, path);
    } catch (const core::IOError&) {
        ::unlink(temporary.c_str());
        throw;
    }
    // Flushed before the rename; otherwise a crash could leave the target's name on a file without
    // its contents.
    if (::fsync(fd) != 0) {
        int error = errno;
        ::close(fd);
        cleanUp(error);
    }
    ::close(fd);
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        cleanUp(errno);
    }
    // The rename itself reaches the disk with the folder's entry.
    int folderFd = ::open((folder.empty() ? stdfs::path(".") : folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
}

void FileIO::writeAtomically(const stdfs::path& path, const std::vector<std::uint8_t>& bytes, unsigned mode)
{
    writeAtomically(path, std::string(bytes.begin(), bytes.end()), mode);
}

void FileIO::append(const stdfs::path& path, const std::vector<std::uint8_t>& bytes)
{
    auto folder = path.parent_path();
    if (!folder.empty()) {
        createFolders(folder);
    }
    // O_APPEND puts each write at the file's current end. A failure midway leaves the bytes
    // already added.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        fail("FileIO::append", path, errno);
    }
    writeAll(fd, reinterpret_cast<const char*>(bytes.data()), bytes.size(), "FileIO::append", path);
    ::close(fd);
}

}  // namespace platform::fs
