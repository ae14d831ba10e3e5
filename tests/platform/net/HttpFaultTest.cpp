// Body limits, stall timeouts and URL scrubbing against a loopback server that misbehaves.
#include "platform/core/TextCodec.h"
#include "platform/net/HttpClient.h"
#include "platform/net/URLLoader.h"
#include "platform/net/URLStream.h"

#include "tests/platform/net/NetTestSupport.h"
#include "tests/support/FaultServer.h"

using namespace platform;
using net::URLLoader;
using net::URLRequest;
using nettest::EventLog;
using support::FaultServer;

namespace {

TEST(DisplayURL, DropsCredentialsQueryAndFragmentWhereverAURLStands)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"http://host/a/b.atf", "http://host/a/b.atf"},
        {"https://name:token@host:8080/a?sig=token#frag", "https://host:8080/a"},
        {"http://name@host/", "http://host/"},
        {"http://a:b@c@host/x", "http://host/x"},
        {"http://host/a@b/c", "http://host/a@b/c"},
        {"curl: could not reach http://name:token@host/x and ftp://u:p@other", "curl: could not reach http://host/x and ftp://other"},
        {"assets/x.atf?sig=token", "assets/x.atf"},
        // User information holds whatever its owner typed, up to its last "@": quotes, "?" and "#" too.
        {"http://name:pa'ss@host/x", "http://host/x"},
        {"https://name:p?w#d@host/x", "https://host/x"},
        {"http://name:pa\"ss@host/x", "http://host/x"},
        // Without a scheme, as a server address may be written.
        {"name:password@host/a.atf", "host/a.atf"},
        {"name@host/a.atf", "host/a.atf"},
        {"could not reach name:pass'word@host", "could not reach host"},
        {"mail me at name@host.example", "mail me at name@host.example"},
        // With fewer slashes than "://", as curl still takes it.
        {"//name:password@host/a.atf", "//host/a.atf"},
        {"http:/name:password@host/a.atf", "http:/host/a.atf"},
        {"http:\\\\name:password@host\\a.atf", "http:\\\\host\\a.atf"},
    };
    for (const auto& [url, shown] : cases) {
        EXPECT_EQ(net::displayURL(url), shown) << url;
    }
}

TEST(DisplayURL, AMessageKeepsItsTextAndOnlyItsAddressesAreScrubbed)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Request error: (#200) Requires extended permission: publish_actions. Why?",
         "Request error: (#200) Requires extended permission: publish_actions. Why?"},
        {"Request error: https://me:secret@graph.test/me?access_token=secret#me failed. Why?",
         "Request error: https://graph.test/me failed. Why?"},
        {"see \"http://host/a?sig=secret\" (#3)", "see \"http://host/a\" (#3)"},
        {"from me:pa'ss@host/a?sig=secret #5", "from host/a #5"},
        {"<a href=http://host/#secret>here</a>?", "<a href=http://host/>here</a>?"},
        // Without a path, the query follows the host at once.
        {"Request error: https://graph.test?access_token=secret failed", "Request error: https://graph.test failed"},
        {"from me:pw@host#secret (#5)", "from host (#5)"},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(core::scrubAddresses(text), shown) << text;
    }
}

class HttpFaultTest : public nettest::NetTest {
protected:
    std::shared_ptr<URLLoader> startLoad(const URLRequest& request)
    {
        auto loader = core::make<URLLoader>();
        loader->dataFormat(net::URLLoaderDataFormat::BINARY);
        log->listen(loader, nettest::LOAD_EVENTS);
        loader->load(request);
        return loader;
    }

    std::shared_ptr<EventLog> log = core::make<EventLog>();
};

TEST_F(HttpFaultTest, ABodyOverItsLimitFailsNamingTheLimitAndIsNotKept)
{
    const std::string big(5000, 'x');
    FaultServer server([&](const FaultServer::Request& request) {
        auto reply = FaultServer::Reply::of(big);
        reply.length = request.path == "/unsized" ? FaultServer::Reply::Length::None : FaultServer::Reply::Length::Exact;
        return reply;
    });
    struct Case {
        std::string path;
        std::uint64_t requestLimit;  // 0: the process-wide cap of 1000 bytes
        std::uint64_t limitNamed;    // 0: the reply passes
    };
    const std::vector<Case> cases = {
        {"/sized", 0, 1000}, {"/unsized", 0, 1000}, {"/sized", 4999, 4999}, {"/unsized", 4999, 4999}, {"/sized", 5000, 0},
    };
    net::HttpClient::instance().bodyLimit(1000);
    for (const auto& test : cases) {
        SCOPED_TRACE(test.path + " " + std::to_string(test.requestLimit));
        log = core::make<EventLog>();
        URLRequest request(server.url(test.path));
        if (test.requestLimit > 0) {
            request.maxBodyBytes(test.requestLimit);
        }
        auto loader = startLoad(request);
        ASSERT_TRUE(pumpUntil([&] { return log->ended(); }));
        if (test.limitNamed == 0) {
            EXPECT_EQ(log->entries().back(), "complete");
            EXPECT_EQ(loader->bytes().size(), big.size());
            continue;
        }
        std::string limit = "the reply is larger than its limit of " + std::to_string(test.limitNamed) + " bytes";
        EXPECT_EQ(log->entries().back(), "ioError Error #2032: Stream Error. URL: " + server.url(test.path) + " (" + limit + ")");
        EXPECT_EQ(loader->failureReason(), limit);
        EXPECT_LE(loader->bytes().size(), test.limitNamed) << "nothing past the limit is kept";
    }
}

TEST_F(HttpFaultTest, ALengthNoMemoryHoldsIsACutReplyWithinALargeLimit)
{
    // The request allows a body of any size; the reply names one no machine holds and brings a few bytes.
    const std::uint64_t length = std::uint64_t{1} << 53;
    FaultServer server([&](const FaultServer::Request&) {
        auto reply = FaultServer::Reply::of("abc");
        reply.length = FaultServer::Reply::Length::Declared;
        reply.declaredLength = length;
        return reply;
    });
    URLRequest request(server.url("/huge.atf"));
    request.maxBodyBytes(length);
    auto loader = startLoad(request);
    ASSERT_TRUE(pumpUntil([&] { return log->ended(); }));
    EXPECT_EQ(log->entries().back().rfind("ioError Error #2032", 0), 0u) << log->entries().back();
}

TEST_F(HttpFaultTest, ASlowTrickleOutlastsTheTimeoutWhileAStallFailsAfterTheStallTime)
{
    const std::size_t piece = 256 * 1024;
    const std::string body(12 * piece, 'b');
    FaultServer server([&](const FaultServer::Request&) {
        auto reply = FaultServer::Reply::of(body);
        reply.trickle = piece;
        return reply;
    });
    auto stream = core::make<net::URLStream>();
    log->listen(stream, nettest::LOAD_EVENTS);
    URLRequest request(server.url("/big.atf"));
    request.timeout(URLRequest::NO_TIMEOUT);
    request.stallTimeout(5000);
    stream->load(request);

    // Each piece comes 4 s of loop time after the one before: 44 s in all, more than the default timeout.
    std::size_t received = 0;
    for (std::size_t count = 1; count <= 12; ++count) {
        server.release();
        ASSERT_TRUE(net::testing::pumpIOUntil([&] { return stream->bytesLoaded() >= static_cast<double>(count * piece); }));
        received += stream->readBytes().size();
        if (count < 12) {
            advance(4000);
            ASSERT_TRUE(stream->connected()) << "piece " << count;
        }
    }
    EXPECT_GT(loop().nowMs(), URLRequest::DEFAULT_TIMEOUT_MS);
    ASSERT_TRUE(net::testing::pumpIOUntil([&] { return log->ended(); }));
    received += stream->readBytes().size();
    EXPECT_EQ(log->entries().back(), "complete");
    EXPECT_EQ(received, body.size());

    // The same server with nothing more released after the first piece: 5 s without a byte end it.
    log = core::make<EventLog>();
    stream = core::make<net::URLStream>();
    log->listen(stream, nettest::LOAD_EVENTS);
    stream->load(request);
    server.release();
    // The whole piece, not its first bytes: a byte still on its way would move the stall's start.
    ASSERT_TRUE(net::testing::pumpIOUntil([&] { return stream->bytesLoaded() >= static_cast<double>(piece); }));
    advance(4999);
    net::testing::pumpIOUntil([] { return false; }, 3, 0);
    EXPECT_TRUE(stream->connected());
    advance(2);
    ASSERT_TRUE(net::testing::pumpIOUntil([&] { return log->ended(); }));
    EXPECT_EQ(log->entries().back(), "ioError Error #2032: Stream Error. URL: " + server.url("/big.atf"));
    EXPECT_EQ(stream->failureReason(), "no byte arrived for 5000 ms");
}

TEST_F(HttpFaultTest, ADroppedConnectionAndADownServerAnswerNothing)
{
    FaultServer server([](const FaultServer::Request& request) {
        auto reply = FaultServer::Reply::of("fine");
        reply.drop = request.path == "/drop";
        return reply;
    });
    for (const std::string path : {"/drop", "/down"}) {
        SCOPED_TRACE(path);
        server.down(path == "/down");
        log = core::make<EventLog>();
        startLoad(URLRequest(server.url(path)));
        ASSERT_TRUE(pumpUntil([&] { return log->ended(); }));
        EXPECT_EQ(log->entries(), (std::vector<std::string>{"open", "httpStatus 0",
                                                            "ioError Error #2032: Stream Error. URL: " + server.url(path)}));
    }
    server.down(false);
    log = core::make<EventLog>();
    auto loader = startLoad(URLRequest(server.url("/up")));
    ASSERT_TRUE(pumpUntil([&] { return log->ended(); }));
    EXPECT_EQ(log->entries().back(), "complete");
    EXPECT_EQ(server.count("/down"), 1);
}

}  // namespace
