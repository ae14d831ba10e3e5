/*
 * Buffers a file's contents in memory between open and close: the caller's reads and writes touch
 * the buffer only, and close puts the result on disk. A synchronous stream does its disk work
 * inside open and close. An asynchronous one moves a chunk per step, each step posted to the main
 * loop, and reports by events. m_phase says which work is going on, and m_generation ties a posted
 * step to the work it was posted for, so steps of cancelled work do nothing. A stream must be
 * closed, and its pending write ended, before it is opened again.
 */
#include "platform/fs/FileStream.h"

#include "platform/core/Value.h"
#include "platform/events/IOErrorEvent.h"
#include "platform/events/ProgressEvent.h"
#include "platform/fs/FileIO.h"
#include "platform/loop/MainLoop.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::fs {

namespace stdfs = std::filesystem;

namespace {

// One chunk size for all streams, 1 << 20 = 1048576 bytes at first, read anew by each step, so a
// change also affects work under way.
std::size_t& chunkSetting()
{
    static std::size_t bytes = 1 << 20;
    return bytes;
}

constexpr int FILE_MISSING = 3003;
constexpr int FILE_IO_ERROR = 2038;

}  // namespace

OutputProgressEvent::OutputProgressEvent(std::string type, bool bubbles, bool cancelable, double bytesPending,
                                         double bytesTotal)
    : Event(std::move(type), bubbles, cancelable), m_bytesPending(bytesPending), m_bytesTotal(bytesTotal)
{
}

std::shared_ptr<events::Event> OutputProgressEvent::clone() const
{
    return core::make<OutputProgressEvent>(type(), bubbles(), cancelable(), m_bytesPending, m_bytesTotal);
}

std::string OutputProgressEvent::toString() const
{
    return formatToString("OutputProgressEvent", "bytesPending=" + core::Value(m_bytesPending).toText() +
                                                     " bytesTotal=" + core::Value(m_bytesTotal).toText());
}

FileStream::~FileStream()
{
    releaseDescriptor();
}

std::size_t FileStream::chunkBytes()
{
    return chunkSetting();
}

void FileStream::chunkBytes(std::size_t value)
{
    // With 0, a step would move no bytes and schedule the next one without end.
    chunkSetting() = std::max<std::size_t>(value, 1);
}

void FileStream::open(const std::shared_ptr<File>& file, const std::string& fileMode)
{
    begin(file, fileMode, false);
}

void FileStream::openAsync(const std::shared_ptr<File>& file, const std::string& fileMode)
{
    begin(file, fileMode, true);
}

void FileStream::begin(const std::shared_ptr<File>& file, const std::string& fileMode, bool async)
{
    if (!file) {
        throw core::ArgumentError("FileStream.open needs a file, not null");
    }
    if (fileMode != FileMode::READ && fileMode != FileMode::WRITE && fileMode != FileMode::APPEND &&
        fileMode != FileMode::UPDATE) {
        throw core::ArgumentError("FileStream.open: the file mode must be \"read\", \"write\", \"append\" or "
                                  "\"update\", not \"" + fileMode + "\"");
    }
    // After an asynchronous close m_open is false while m_phase stays Writing, so both are
    // checked; reopening then would clear the buffer still being written.
    if (m_open || m_phase != Phase::Closed) {
        throw core::IllegalOperationError("FileStream.open: the stream still works on \"" + m_path.string() +
                                          "\"; close it and wait for its \"close\" first");
    }
    m_path = file->path();
    m_mode = fileMode;
    m_async = async;
    m_buffer.clear();
    m_position = 0;
    m_done = 0;
    m_total = 0;
    m_closeRequested = false;
    ++m_generation;
    if (!async) {
        // WRITE and APPEND start with an empty buffer. UPDATE of a missing file does too, while
        // READ of one throws from readBytes before m_open is set, so the stream can be opened
        // again.
        if (m_mode == FileMode::READ || (m_mode == FileMode::UPDATE && file->exists())) {
            m_buffer = FileIO::readBytes(m_path);
        }
        if (writes() && m_path.has_parent_path()) {
            FileIO::createFolders(m_path.parent_path());
        }
        m_open = true;
        m_phase = Phase::Open;
        return;
    }
    m_open = true;
    m_phase = reads() ? Phase::Reading : Phase::Open;
    if (m_phase == Phase::Reading) {
        schedule();
    }
}

void FileStream::requireOpen(const char* operation) const
{
    if (!m_open) {
        throw core::IOError(std::string("FileStream.") + operation + ": the stream is not open");
    }
}

std::vector<std::uint8_t> FileStream::readBytes(std::size_t length)
{
    requireOpen("readBytes");
    // 0 asks for everything left. When nothing is left, that gives an empty vector and no
    // EOFError.
    if (length == 0) {
        length = bytesAvailable();
    }
    if (length > bytesAvailable()) {
        throw EOFError("Error #2030: End of file was encountered.", 2030);
    }
    auto from = m_buffer.begin() + static_cast<std::ptrdiff_t>(m_position);
    std::vector<std::uint8_t> result(from, from + static_cast<std::ptrdiff_t>(length));
    m_position += length;
    return result;
}

std::string FileStream::readUTFBytes(std::size_t length)
{
    auto bytes = readBytes(length == 0 ? bytesAvailable() : length);
    return std::string(bytes.begin(), bytes.end());
}

void FileStream::writeAt(const char* data, std::size_t size)
{
    requireOpen("write");
    if (!writes()) {
        throw core::IOError("FileStream.write: \"" + m_path.string() + "\" is open for reading only");
    }
    // APPEND's buffer holds the new bytes only, and they go in order at its end. In other modes a
    // position past the end is pulled back, so no gap arises.
    if (m_mode == FileMode::APPEND || m_position > m_buffer.size()) {
        m_position = m_buffer.size();
    }
    auto end = m_position + size;
    // Writes replace bytes in place and grow the buffer only when they run past it: 4 bytes at
    // position 8 of 10 overwrite 2 and extend it to 12.
    if (end > m_buffer.size()) {
        m_buffer.resize(end);
    }
    std::memcpy(m_buffer.data() + m_position, data, size);
    m_position = end;
}

void FileStream::writeBytes(const std::vector<std::uint8_t>& bytes)
{
    writeAt(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void FileStream::writeBytes(std::vector<std::uint8_t>&& bytes)
{
    // Taking over the caller's vector saves a copy, but is possible only while the buffer is
    // empty. In other cases, errors included, the copying overload runs and makes the checks.
    if (m_open && writes() && m_buffer.empty() && m_position == 0) {
        m_buffer = std::move(bytes);
        m_position = m_buffer.size();
        return;
    }
    writeBytes(static_cast<const std::vector<std::uint8_t>&>(bytes));
}

void FileStream::writeUTFBytes(const std::string& text)
{
    writeAt(text.data(), text.size());
}

void FileStream::close()
{
    if (!m_open) {
        return;
    }
    m_open = false;
    if (!m_async) {
        // Marked closed before writing, so after an exception from commitNow the stream can be
        // opened again.
        m_phase = Phase::Closed;
        commitNow();
        m_buffer.clear();
        return;
    }
    if (m_phase == Phase::Reading) {
        if (m_mode == FileMode::UPDATE) {
            // What is not read yet must not be lost when the file is replaced: read the rest now.
            releaseDescriptor();
            std::error_code error;
            m_buffer = stdfs::exists(m_path, error) ? FileIO::readBytes(m_path) : std::vector<std::uint8_t>{};
        }
        releaseDescriptor();
        // Makes a read step still waiting in the loop stale; schedule below posts with the new
        // number.
        ++m_generation;
    }
    m_closeRequested = true;
    m_phase = writes() ? Phase::Writing : Phase::Closed;
    m_done = 0;
    m_total = writes() ? m_buffer.size() : 0;
    if (m_phase == Phase::Writing) {
        schedule();
        return;
    }
    // With nothing to write, CLOSE still comes through the main loop, as it does after writing;
    // the captured pointer keeps the stream alive until then.
    auto self = this->self<FileStream>();
    loop::MainLoop::instance().post([self] { self->dispatchEvent(core::make<events::Event>(events::Event::CLOSE)); });
}

void FileStream::commitNow()
{
    // WRITE and UPDATE replace the file as a whole, which is why UPDATE's buffer has to hold all
    // of it. APPEND adds just the new bytes.
    if (m_mode == FileMode::WRITE || m_mode == FileMode::UPDATE) {
        FileIO::writeAtomically(m_path, m_buffer);
    } else if (m_mode == FileMode::APPEND) {
        FileIO::append(m_path, m_buffer);
    }
}

void FileStream::schedule()
{
    // The posted step holds the stream: an asynchronous read or write finishes even if nobody else holds it.
    auto self = this->self<FileStream>();
    auto generation = m_generation;
    loop::MainLoop::instance().post([self, generation] {
        if (self->m_generation == generation) {
            self->step();
        }
    });
}

void FileStream::step()
{
    if (m_phase == Phase::Reading) {
        readStep();
    } else if (m_phase == Phase::Writing) {
        writeStep();
    }
}

void FileStream::readStep()
{
    if (m_fd < 0) {
        m_fd = ::open(m_path.c_str(), O_RDONLY | O_CLOEXEC);
        if (m_fd < 0) {
            if (errno == ENOENT && m_mode == FileMode::UPDATE) {
                m_phase = Phase::Open;
                dispatchEvent(core::make<events::Event>(events::Event::COMPLETE));
                return;
            }
            // Only a missing file is "does not exist": too many open files (EMFILE) and the like are I/O errors.
            const int reason = errno;
            const std::string kind = reason == ENOENT ? "Error #3003: File or directory does not exist: "
                                                      : "Error #2038: File I/O Error: ";
            failAsync(kind + m_path.string() + " (" + std::strerror(reason) + ")");
            return;
        }
        struct stat info{};
        m_total = ::fstat(m_fd, &info) == 0 ? static_cast<std::uint64_t>(info.st_size) : 0;
    }
    std::vector<std::uint8_t> chunk(chunkBytes());
    auto got = ::read(m_fd, chunk.data(), chunk.size());
    if (got < 0) {
        failAsync("Error #2038: File I/O Error: " + m_path.string() + " (" + std::strerror(errno) + ")");
        return;
    }
    m_buffer.insert(m_buffer.end(), chunk.begin(), chunk.begin() + got);
    m_done += static_cast<std::uint64_t>(got);
    // A short read counts as the end. With 1 MiB chunks a file of 2.5 MiB ends at the third read;
    // one of exactly 2 MiB needs a third read too, which gives 0 bytes and so no progress event.
    bool finished = static_cast<std::size_t>(got) < chunk.size();
    if (finished) {
        releaseDescriptor();
        m_phase = Phase::Open;
        m_total = std::max(m_total, m_done);
    } else {
        schedule();
    }
    // The next step is scheduled before listeners run, so a failing listener cannot stall the read.
    auto keepAlive = self<FileStream>();
    if (got > 0) {
        dispatchEvent(core::make<events::ProgressEvent>(events::ProgressEvent::PROGRESS, false, false,
                                                        static_cast<double>(m_done), static_cast<double>(m_total)));
    }
    // A listener of the progress event may have closed the stream; the phase is then no longer
    // Open and COMPLETE is left out.
    if (finished && m_phase == Phase::Open) {
        dispatchEvent(core::make<events::Event>(events::Event::COMPLETE));
    }
}

void FileStream::writeStep()
{
    if (m_fd < 0) {
        try {
            if (m_path.has_parent_path()) {
                FileIO::createFolders(m_path.parent_path());
            }
        } catch (const core::IOError& error) {
            failAsync("Error #2038: File I/O Error: " + error.message());
            return;
        }
        if (m_mode == FileMode::APPEND) {
            m_fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        } else {
            // As in FileIO::writeAtomically, the bytes go to a file beside the target, and the old
            // contents stay until the rename. m_temporary is set only here, so it also tells the
            // last step whether to rename.
            auto folder = m_path.has_parent_path() ? m_path.parent_path() : stdfs::path(".");
            std::string pattern = (folder / ("." + m_path.filename().string() + ".tmp-XXXXXX")).string();
            m_fd = ::mkstemp(pattern.data());
            if (m_fd >= 0) {
                m_temporary = pattern;
                ::fchmod(m_fd, 0644);
            }
        }
        if (m_fd < 0) {
            failAsync("Error #2038: File I/O Error: " + m_path.string() + " (" + std::strerror(errno) + ")");
            return;
        }
    }
    // With 1 MiB chunks and a 2.5 MiB buffer, the steps write 1, 1 and 0.5 MiB, and the events
    // show 1.5, 0.5 and 0 MiB pending. An empty buffer finishes in the first step: the file is
    // made, without a progress event.
    auto size = std::min<std::uint64_t>(chunkBytes(), m_total - m_done);
    auto* data = m_buffer.data() + m_done;
    std::uint64_t written = 0;
    while (written < size) {
        auto n = ::write(m_fd, data + written, size - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            failAsync("Error #2038: File I/O Error: " + m_path.string() + " (" + std::strerror(errno) + ")");
            return;
        }
        written += static_cast<std::uint64_t>(n);
    }
    m_done += written;
    bool finished = m_done >= m_total;
    if (finished) {
        if (::fsync(m_fd) != 0) {
            failAsync("Error #2038: File I/O Error: " + m_path.string() + " (" + std::strerror(errno) + ")");
            return;
        }
        ::close(m_fd);
        m_fd = -1;
        if (!m_temporary.empty()) {
            if (::rename(m_temporary.c_str(), m_path.c_str()) != 0) {
                failAsync("Error #2038: File I/O Error: " + m_path.string() + " (" + std::strerror(errno) + ")");
                return;
            }
            m_temporary.clear();
        }
        // Closed before listeners run, so a CLOSE listener can open the stream again.
        m_phase = Phase::Closed;
        m_buffer.clear();
    } else {
        schedule();
    }
    auto keepAlive = self<FileStream>();
    if (written > 0) {
        dispatchEvent(core::make<OutputProgressEvent>(OutputProgressEvent::OUTPUT_PROGRESS, false, false,
                                                      static_cast<double>(m_total - m_done),
                                                      static_cast<double>(m_total)));
    }
    if (finished) {
        dispatchEvent(core::make<events::Event>(events::Event::CLOSE));
    }
}

// Ends asynchronous work. The fields are reset before the event goes out, so a listener may open
// the stream again. In WRITE and UPDATE the target keeps its old contents, since only the
// temporary file was written.
void FileStream::failAsync(const std::string& text)
{
    releaseDescriptor();
    m_phase = Phase::Closed;
    m_open = false;
    m_buffer.clear();
    ++m_generation;
    // rfind from position 0 tests only the start of the text: one beginning with "Error #3003"
    // gets the id 3003, the others 2038.
    dispatchEvent(core::make<events::IOErrorEvent>(events::IOErrorEvent::IO_ERROR, false, false, text,
                                                   text.rfind("Error #3003", 0) == 0 ? FILE_MISSING : FILE_IO_ERROR));
}

// Drops unfinished work and does nothing when called twice. writeStep clears both fields itself on
// success, so a finished file is not touched.
void FileStream::releaseDescriptor()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.empty()) {
        ::unlink(m_temporary.c_str());
        m_temporary.clear();
    }
}

}  // namespace platform::fs
