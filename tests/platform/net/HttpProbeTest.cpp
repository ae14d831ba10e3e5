/*
 * Sends probes to a loopback server and to a closed port, then compares the events and the status
 * left on the probe. An event log is attached before the probe starts, since the expected lists
 * cover the whole run. The loop is pumped until that log holds an ending event.
 */
#include "platform/net/HttpProbe.h"

#include "tests/platform/net/NetTestSupport.h"

using namespace platform;
using nettest::EventLog;

using HttpProbeTest = nettest::NetTest;

TEST_F(HttpProbeTest, AnyAnswerReportsItsStatusAndNoError)
{
    nettest::LoopbackServer server;
    std::atomic<int> heads{0};
    server.routes().Get("/(\\d+)", [&](const httplib::Request& req, httplib::Response& res) {
        // cpp-httplib passes HEAD requests to the Get handlers too, so the method must be checked
        // to count them.
        if (req.method == "HEAD") {
            ++heads;
        }
        res.status = std::stoi(req.matches[1]);
    });
    server.start();
    for (int status : {200, 204, 404, 500}) {
        SCOPED_TRACE(status);
        auto probe = core::make<net::HttpProbe>();
        auto log = core::make<EventLog>();
        log->listen(probe, {"httpStatus", "ioError", "complete"});
        probe->probe(server.url("/" + std::to_string(status)));
        ASSERT_TRUE(pumpUntil([&] { return log->ended(); }));
        EXPECT_EQ(log->entries(), (std::vector<std::string>{"httpStatus " + std::to_string(status), "complete"}));
        EXPECT_EQ(probe->status(), status);
    }
    // Four statuses, one HEAD request each: a repeated HEAD would raise the count.
    EXPECT_EQ(heads.load(), 4);
}

TEST_F(HttpProbeTest, NoAnswerIsStatusZeroThenAnIOError)
{
    auto url = "http://127.0.0.1:" + std::to_string(nettest::closedPort()) + "/";
    auto probe = core::make<net::HttpProbe>();
    auto log = core::make<EventLog>();
    log->listen(probe, {"httpStatus", "ioError", "complete"});
    probe->probe(url, 5000);
    ASSERT_TRUE(pumpUntil([&] { return log->ended(); }));
    EXPECT_EQ(log->entries(), (std::vector<std::string>{"httpStatus 0", "ioError Error #2032: Stream Error. URL: " + url}));
    EXPECT_EQ(probe->status(), 0);
    EXPECT_FALSE(probe->failureReason().empty());
}
