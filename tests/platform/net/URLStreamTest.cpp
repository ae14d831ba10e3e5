/*
 * Streams a body of two halves from a loopback server and checks that partial data can be read
 * while the load is still running. A gate in the server holds back the second half until the test
 * has received the first. The progress listener collects bytes as they come, and what is left is
 * read after the end.
 */
#include "platform/net/URLStream.h"

#include "tests/platform/net/NetTestSupport.h"

using namespace platform;
using nettest::EventLog;

namespace {

constexpr std::size_t HALF = 1 << 20;

std::string pattern(std::size_t size)
{
    // The i / 251 term shifts the pattern, which would otherwise repeat after 256 bytes: byte 0 is
    // 0, but byte 256 is 1. A lost or swapped block therefore shows up in the comparison.
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    }
    return bytes;
}

}  // namespace

using URLStreamTest = nettest::NetTest;

// The server sends half the body, waits until the test has seen progress, then sends the rest: the stream
// reports partial progress, and by "complete" every byte has been available in order.
TEST_F(URLStreamTest, ALargeBodyArrivesWithProgressAndEveryByte)
{
    nettest::LoopbackServer server;
    const auto body = pattern(2 * HALF);
    server.routes().Get("/large", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content_provider(body.size(), "application/octet-stream",
                                 [&](size_t offset, size_t, httplib::DataSink& sink) {
                                     // A call writes its whole half, so the second call starts
                                     // exactly at HALF.
                                     if (offset == HALF) {
                                         server.gate.wait();
                                     }
                                     std::size_t end = offset < HALF ? HALF : body.size();
                                     return sink.write(body.data() + offset, end - offset);
                                 });
    });
    server.start();

    auto stream = core::make<net::URLStream>();
    auto log = core::make<EventLog>();
    log->listen(stream, nettest::LOAD_EVENTS);
    std::string received;
    stream->addEventListener("progress", core::Function::of("read", [&] {
                                 auto bytes = stream->readBytes();
                                 received.append(bytes.begin(), bytes.end());
                             }));
    stream->load(net::URLRequest(server.url("/large")));
    EXPECT_TRUE(stream->connected());

    // The gate is still shut, so these bytes can only be the first half.
    ASSERT_TRUE(pumpUntil([&] { return received.size() >= HALF; }));
    EXPECT_LT(log->progress.front().first, log->progress.front().second) << "progress before the end";
    server.gate.open();
    ASSERT_TRUE(pumpUntil([&] { return log->ended(); }));

    EXPECT_EQ(log->withoutProgress(), (std::vector<std::string>{"open", "httpStatus 200", "complete"}));
    EXPECT_EQ(log->progress.back(), (std::pair<double, double>(2.0 * HALF, 2.0 * HALF)));
    for (std::size_t i = 1; i < log->progress.size(); ++i) {
        EXPECT_GT(log->progress[i].first, log->progress[i - 1].first);
    }
    // Bytes may remain that no progress listener has read.
    received += [&] {
        auto rest = stream->readBytes();
        return std::string(rest.begin(), rest.end());
    }();
    EXPECT_TRUE(received == body) << "received " << received.size() << " bytes";
    EXPECT_FALSE(stream->connected());
    // With the buffer drained, asking for one more byte throws instead of returning less.
    EXPECT_THROW(stream->readBytes(1), net::EOFError);
}
