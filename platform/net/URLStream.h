#pragma once

#include "platform/core/Error.h"
#include "platform/net/HttpLoadBase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform::net {

// Reading past the bytes that have arrived.
class EOFError : public core::IOError {
public:
    using core::IOError::IOError;
    const char* name() const override { return "EOFError"; }
};

// A GET (or any request) whose bytes can be read as they arrive: each "progress" makes the new bytes
// available, and by "complete" every byte of the reply has been available. The stream holds the only copy of
// the bytes not read yet (the client keeps none), in room for the whole length the reply names. Events and lifetime as
// HttpLoadBase describes.
class URLStream : public HttpLoadBase {
public:
    URLStream() = default;

    void load(const URLRequest& request) { startLoad(request); }
    // True from load until the reply has ended or the stream is closed.
    bool connected() const { return loading(); }

    std::size_t bytesAvailable() const { return m_buffer.size() - m_read; }
    // Takes length bytes (0: all that are available); more than are available throws EOFError. Taking all of
    // them, none read before, hands the stream's buffer over without a copy.
    std::vector<std::uint8_t> readBytes(std::size_t length = 0);
    // The same bytes as UTF-8 text.
    std::string readUTFBytes(std::size_t length);

protected:
    void loadStarted() override;
    void chunkArrived(std::vector<std::uint8_t>&& fresh) override;
    bool keepsChunks() const override { return true; }

private:
    std::vector<std::uint8_t> m_buffer;
    std::size_t m_read = 0;
};

}  // namespace platform::net
