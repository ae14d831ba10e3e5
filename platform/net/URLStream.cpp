/*
 * Buffers reply bytes as they arrive and hands them out in order. Bytes of m_buffer before m_read
 * are already consumed; loadStarted resets both, chunkArrived appends, and readBytes moves the
 * mark on.
 */
#include "platform/net/URLStream.h"

#include "platform/net/TextDecoding.h"

#include <utility>

namespace platform::net {

std::vector<std::uint8_t> URLStream::readBytes(std::size_t length)
{
    if (length == 0) {
        length = bytesAvailable();
    }
    if (length > bytesAvailable()) {
        throw EOFError("Error #2030: End of file was encountered.", 2030);
    }
    if (m_read == 0 && length == m_buffer.size()) {
        return std::exchange(m_buffer, {});
    }
    auto from = m_buffer.begin() + static_cast<std::ptrdiff_t>(m_read);
    std::vector<std::uint8_t> result(from, from + static_cast<std::ptrdiff_t>(length));
    m_read += length;
    // Emptying a fully read buffer lets the next chunk be moved in whole instead of being appended
    // behind used bytes.
    if (m_read == m_buffer.size()) {
        m_buffer.clear();
        m_read = 0;
    }
    return result;
}

std::string URLStream::readUTFBytes(std::size_t length)
{
    auto bytes = readBytes(length);
    // Each call decodes its own slice, so a length that ends inside a multi-byte character yields
    // a broken sequence.
    return TextDecoding::fromUtf8(std::string(bytes.begin(), bytes.end()));
}

void URLStream::loadStarted()
{
    m_buffer.clear();
    m_read = 0;
}

void URLStream::chunkArrived(std::vector<std::uint8_t>&& fresh)
{
    if (m_buffer.empty()) {
        // The first chunk comes in the room the client made for the whole length: later ones fill it.
        m_buffer = std::move(fresh);
        m_read = 0;
        return;
    }
    m_buffer.insert(m_buffer.end(), fresh.begin(), fresh.end());
}

}  // namespace platform::net
