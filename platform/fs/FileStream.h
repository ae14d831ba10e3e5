#pragma once

#include "platform/core/Error.h"
#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"
#include "platform/fs/File.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::fs {

// How a FileStream opens its file, with the runtime's texts.
struct FileMode {
    static inline const std::string READ = "read";
    static inline const std::string WRITE = "write";
    static inline const std::string APPEND = "append";
    static inline const std::string UPDATE = "update";
};

// Reading past the bytes that are there.
class EOFError : public core::IOError {
public:
    using core::IOError::IOError;
    const char* name() const override { return "EOFError"; }
};

// How far an asynchronous write has got.
class OutputProgressEvent : public events::Event {
public:
    static inline const std::string OUTPUT_PROGRESS = "outputProgress";

    explicit OutputProgressEvent(std::string type, bool bubbles = false, bool cancelable = false,
                                 double bytesPending = 0, double bytesTotal = 0);

    double bytesPending() const { return m_bytesPending; }
    void bytesPending(double value) { m_bytesPending = value; }
    double bytesTotal() const { return m_bytesTotal; }
    void bytesTotal(double value) { m_bytesTotal = value; }

    [[nodiscard]] std::shared_ptr<events::Event> clone() const override;
    std::string toString() const override;

private:
    double m_bytesPending = 0;
    double m_bytesTotal = 0;
};

// Reads and writes one file, at once (open) or over later turns of the loop (openAsync).
// - READ reads the whole file; UPDATE reads it too and replaces it at close; WRITE starts empty and replaces
//   the file at close; APPEND adds at the end at close. Replacing is atomic (FileIO::writeAtomically), so a
//   reader never sees half a record; missing folders are created.
// - open: reading happens inside open, writing inside close; failures throw IOError. Writes are held until
//   close, and a stream dropped without close writes nothing.
// - openAsync: a read goes on over later turns, chunkBytes() a turn, each turn making its bytes available and
//   sending "progress" (ProgressEvent), then "complete". After close, a write goes to disk over later turns
//   with "outputProgress" (OutputProgressEvent) a chunk, and "close" once the file is on disk. A failure sends
//   "ioError" (IOErrorEvent) instead. While it works the stream keeps itself alive.
class FileStream : public events::EventDispatcher {
public:
    FileStream() = default;
    ~FileStream() override;

    // Bytes one asynchronous turn reads or writes.
    static std::size_t chunkBytes();
    static void chunkBytes(std::size_t value);

    void open(const std::shared_ptr<File>& file, const std::string& fileMode);
    void openAsync(const std::shared_ptr<File>& file, const std::string& fileMode);
    // Sync: writes what was written and closes (throws IOError on failure). Async: starts writing; "close"
    // follows. Closing a closed stream does nothing.
    void close();

    bool isOpen() const { return m_open; }
    // Bytes between the position and the end of what has been read or written.
    std::size_t bytesAvailable() const { return m_buffer.size() > m_position ? m_buffer.size() - m_position : 0; }
    std::size_t position() const { return m_position; }
    void position(std::size_t value) { m_position = value; }

    // length bytes from the position (0: all available); more than are available throws EOFError.
    std::vector<std::uint8_t> readBytes(std::size_t length = 0);
    std::string readUTFBytes(std::size_t length);
    // Writes at the position (APPEND: at the end) and moves the position behind the bytes.
    void writeBytes(const std::vector<std::uint8_t>& bytes);
    // The same; into a stream that holds nothing yet the bytes go as they are, without a copy.
    void writeBytes(std::vector<std::uint8_t>&& bytes);
    void writeUTFBytes(const std::string& text);

private:
    enum class Phase { Closed, Reading, Open, Writing };

    void begin(const std::shared_ptr<File>& file, const std::string& fileMode, bool async);
    bool reads() const { return m_mode == FileMode::READ || m_mode == FileMode::UPDATE; }
    bool writes() const { return m_mode != FileMode::READ; }
    void requireOpen(const char* operation) const;
    void writeAt(const char* data, std::size_t size);
    void commitNow();
    void schedule();
    void step();
    void readStep();
    void writeStep();
    void failAsync(const std::string& text);
    void releaseDescriptor();

    std::filesystem::path m_path;
    std::string m_mode;
    bool m_async = false;
    bool m_open = false;
    Phase m_phase = Phase::Closed;
    std::vector<std::uint8_t> m_buffer;
    std::size_t m_position = 0;
    // Asynchronous work: the descriptor in use, the bytes done and expected, the temporary file of a replace.
    int m_fd = -1;
    std::uint64_t m_done = 0;
    std::uint64_t m_total = 0;
    std::filesystem::path m_temporary;
    bool m_closeRequested = false;
    std::uint64_t m_generation = 0;
};

}  // namespace platform::fs
