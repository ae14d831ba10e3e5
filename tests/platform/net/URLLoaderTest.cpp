/*
 * Drives a URL loader against a loopback HTTP server and compares the events it sends with exact
 * lists. The fixture registers the routes, starts the server and offers two steps: startLoad()
 * attaches the current log and begins a load, and finish() pumps the loop until that log holds an
 * ending event. Route handlers run on server threads, so the form values they record are guarded
 * by a mutex. A test with several loads puts a fresh log in place before the next one.
 */
#include "platform/net/URLLoader.h"

#include "tests/platform/net/NetTestSupport.h"

#include "platform/core/Error.h"
#include "platform/net/URLVariables.h"

using namespace platform;
using net::URLLoader;
using net::URLRequest;
using nettest::EventLog;

namespace {

class URLLoaderTest : public nettest::NetTest {
protected:
    URLLoaderTest()
    {
        server.routes().Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello world", "text/plain");
        });
        server.routes().Get("/status/(\\d+)", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::stoi(req.matches[1]);
            res.set_content("error page", "text/html");
        });
        server.routes().Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // No test here opens the gate, so the reply is held until the server's stop() opens it
            // or the gate's own bound runs out.
            server.gate.wait();
            res.set_content("late", "text/plain");
        });
        server.routes().Get("/dropped", [](const httplib::Request&, httplib::Response& res) {
            // Announces 100000 bytes but delivers 1000: the first call has offset 0 and writes the
            // part, the next has offset 1000 and returns false.
            res.set_content_provider(100000, "application/octet-stream",
                                     [](size_t offset, size_t, httplib::DataSink& sink) {
                                         if (offset > 0) {
                                             return false;  // cuts the connection after the first part
                                         }
                                         std::string part(1000, 'x');
                                         return sink.write(part.data(), part.size());
                                     });
        });
        server.routes().Post("/form", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            formBody = req.body;
            formType = req.get_header_value("Content-Type");
            res.set_content("ok", "text/plain");
        });
        server.routes().Get("/query", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_param_value("a") + "|" + req.get_param_value("b"), "text/plain");
        });
        server.routes().Get("/cp949", [](const httplib::Request&, httplib::Response& res) {
            // Length 7 keeps the four code page bytes, the blank, "<" and "b", and leaves out ">".
            // The expected texts therefore end in "<b".
            res.set_content(std::string("\xC7\xD1\xB1\xDB <b>", 7), "text/plain");  // "한글 <b>" in CP949
        });
        server.routes().Get("/vars", [](const httplib::Request&, httplib::Response& res) {
            // The name n appears twice on purpose, to show that both values are kept.
            res.set_content("name=%ED%95%9C&n=1&n=2", "text/plain");
        });
        server.start();
    }

    // Format and listeners are set before load(), so the log sees the run from its first event.
    // The log is whichever one the fixture holds now. If it still had an earlier "complete",
    // finish() would return at once without waiting for this load.
    std::shared_ptr<URLLoader> startLoad(const URLRequest& request, const std::string& format = "text")
    {
        auto loader = core::make<URLLoader>();
        loader->dataFormat(format);
        log->listen(loader, nettest::LOAD_EVENTS);
        loader->load(request);
        return loader;
    }
    // A failed ASSERT returns from this helper only; the calling test goes on with its own checks.
    void finish() { ASSERT_TRUE(pumpUntil([this] { return log->ended(); })); }

    nettest::LoopbackServer server;
    std::shared_ptr<EventLog> log = core::make<EventLog>();
    std::mutex mutex;
    std::string formBody;
    std::string formType;
};

}  // namespace

TEST_F(URLLoaderTest, ATextReplyArrivesOnLaterTurnsInEventOrder)
{
    auto loader = startLoad(URLRequest(server.url("/hello")));
    EXPECT_TRUE(log->entries().empty()) << "nothing is sent inside load";
    EXPECT_TRUE(loader->loading());
    finish();
    EXPECT_EQ(log->withoutProgress(), (std::vector<std::string>{"open", "httpStatus 200", "complete"}));
    EXPECT_FALSE(log->progress.empty());
    EXPECT_EQ(loader->text(), "hello world");
    EXPECT_EQ(loader->data(), core::Value("hello world"));
    // "hello world" is 11 bytes, and after completion the loaded count equals the total.
    EXPECT_EQ(loader->bytesLoaded(), 11);
    EXPECT_EQ(loader->bytesTotal(), 11);
    EXPECT_EQ(loader->status(), 200);
    EXPECT_FALSE(loader->loading());
}

TEST_F(URLLoaderTest, ErrorStatusesFailWithTheStatusAndAnIOErrorWithoutTheQuery)
{
    for (int status : {404, 500, 503}) {
        SCOPED_TRACE(status);
        log = core::make<EventLog>();
        auto path = "/status/" + std::to_string(status);
        auto loader = startLoad(URLRequest(server.url(path + "?token=secret")));
        finish();
        // The request carries a query, but the expected error text is built from the path alone,
        // so the query must not show up in the message.
        EXPECT_EQ(log->withoutProgress(),
                  (std::vector<std::string>{"open", "httpStatus " + std::to_string(status),
                                            "ioError Error #2032: Stream Error. URL: " + server.url(path)}));
        EXPECT_EQ(loader->text(), "error page") << "the error page stays readable";
        EXPECT_EQ(loader->failureReason(), "the server answered with status " + std::to_string(status));
    }
}

TEST_F(URLLoaderTest, ASilentServerTimesOutOnTheLoopClock)
{
    URLRequest request(server.url("/slow"));
    // The limit counts loop time: after ten frames the clock has moved 333 ms, less than 500, so
    // the load must still be running. The error may come only once the clock has reached 500.
    request.timeout(500);
    auto loader = startLoad(request);
    stepFrames(10);  // 333 ms of loop time
    EXPECT_TRUE(loader->loading());
    finish();
    // The handler is still waiting at the gate, so no status line has arrived: the status is 0 and
    // there is no "open".
    EXPECT_EQ(log->entries(), (std::vector<std::string>{"open", "httpStatus 0",
                                                        "ioError Error #2032: Stream Error. URL: " + server.url("/slow")}));
    EXPECT_GE(loop().nowMs(), 500);
    EXPECT_EQ(loader->failureReason(), "no complete reply within the request's timeout");
    EXPECT_EQ(loader->status(), 0);
}

TEST_F(URLLoaderTest, AReplyCutShortIsAnIOErrorAfterItsStatus)
{
    auto loader = startLoad(URLRequest(server.url("/dropped")), net::URLLoaderDataFormat::BINARY);
    finish();
    auto events = log->withoutProgress();
    // The headers arrived whole, so "open" and status 200 are reported before the missing bytes
    // turn the end into an error.
    EXPECT_EQ(events, (std::vector<std::string>{"open", "httpStatus 200",
                                                "ioError Error #2032: Stream Error. URL: " + server.url("/dropped")}));
    EXPECT_LT(loader->bytesLoaded(), 100000);
}

TEST_F(URLLoaderTest, PostSendsTheFormFieldsEncoded)
{
    auto variables = core::make<net::URLVariables>();
    variables->set("sType", "tablet");
    // The value holds "&" and "=", which separate fields in a form. Left unescaped, "& more=yes"
    // would be read as a third field and the count of 2 below would fail.
    variables->set("sLang", "한국어 & more=yes");
    URLRequest request(server.url("/form"));
    request.method("post");
    request.data(variables);
    startLoad(request);
    finish();
    std::lock_guard lock(mutex);
    EXPECT_EQ(formType, "application/x-www-form-urlencoded");
    httplib::Params fields;
    // Parsing the body back compares the decoded fields, so their order and the exact escaping do
    // not matter.
    httplib::detail::parse_query_text(formBody, fields);
    ASSERT_EQ(fields.size(), 2u) << formBody;
    EXPECT_EQ(fields.find("sType")->second, "tablet");
    EXPECT_EQ(fields.find("sLang")->second, "한국어 & more=yes");
}

TEST_F(URLLoaderTest, PostWithoutVariablesSendsAnEmptyForm)
{
    URLRequest request(server.url("/form"));
    request.method(net::URLRequestMethod::POST);
    request.data(core::make<net::URLVariables>());
    startLoad(request);
    finish();
    // formBody is empty from the start, so the empty body alone proves little. "complete" shows
    // that the server answered the POST.
    EXPECT_EQ(log->withoutProgress().back(), "complete");
    std::lock_guard lock(mutex);
    EXPECT_EQ(formBody, "");
}

TEST_F(URLLoaderTest, GetCarriesTheVariablesInItsQuery)
{
    URLRequest request(server.url("/query?a=1"));
    // The URL already has a query, so the variables must be joined to it: the route reads back
    // both a and b.
    request.data(core::make<net::URLVariables>("b=two%20words"));
    auto loader = startLoad(request);
    finish();
    EXPECT_EQ(loader->text(), "1|two words");
}

TEST_F(URLLoaderTest, VariablesAndBinaryFormats)
{
    auto loader = startLoad(URLRequest(server.url("/vars")), net::URLLoaderDataFormat::VARIABLES);
    finish();
    auto variables = loader->data().as<net::URLVariables>();
    ASSERT_TRUE(variables);
    EXPECT_EQ(variables->get("name"), "한");
    EXPECT_EQ(variables->values("n"), (std::vector<std::string>{"1", "2"}));

    log = core::make<EventLog>();
    auto binary = startLoad(URLRequest(server.url("/cp949")), net::URLLoaderDataFormat::BINARY);
    finish();
    // The binary format hands over the seven bytes of the reply undecoded.
    EXPECT_EQ(binary->bytes(), (std::vector<std::uint8_t>{0xC7, 0xD1, 0xB1, 0xDB, ' ', '<', 'b'}));
}

TEST_F(URLLoaderTest, TheLegacyCodePageSwitchAndThePerRequestOption)
{
    struct Case {
        bool processSwitch;
        net::TextDecodingMode mode;
        std::string expected;
    };
    // Read as UTF-8, C7 is a lead byte without its trail, D1 B1 happens to be U+0471, DB is cut by the blank.
    const std::string broken = "\xEF\xBF\xBD\xD1\xB1\xEF\xBF\xBD <b";
    // ProcessDefault follows the switch, while Unicode and CodePage override it in either
    // position.
    const Case cases[] = {
        {false, net::TextDecodingMode::ProcessDefault, broken},
        {true, net::TextDecodingMode::ProcessDefault, "한글 <b"},
        {true, net::TextDecodingMode::Unicode, broken},
        {false, net::TextDecodingMode::CodePage, "한글 <b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.processSwitch) + " " + std::to_string(static_cast<int>(c.mode)));
        log = core::make<EventLog>();
        net::TextDecoding::useCodePage(c.processSwitch);
        URLRequest request(server.url("/cp949"));
        request.textDecoding(c.mode);
        auto loader = startLoad(request);
        finish();
        EXPECT_EQ(loader->text(), c.expected);
    }
}

TEST_F(URLLoaderTest, ALoaderInFlightStaysAliveAndCloseStopsItsEvents)
{
    // The returned shared pointer dies at the end of this statement. From here on the test holds
    // only a weak one, so whatever keeps the loader alive is the running request.
    std::weak_ptr<URLLoader> weak = startLoad(URLRequest(server.url("/hello")));
    ASSERT_FALSE(weak.expired()) << "the request in flight holds its loader";
    finish();
    EXPECT_EQ(log->withoutProgress().back(), "complete");
    stepFrames(1);
    EXPECT_TRUE(weak.expired()) << "and lets go once it has ended";

    log = core::make<EventLog>();
    auto closed = startLoad(URLRequest(server.url("/hello")));
    closed->close();
    // finish() would wait for an ending event that must not come. A fixed 20 rounds of waiting and
    // stepping give the reply time to arrive and be ignored.
    for (int i = 0; i < 20; ++i) {
        net::HttpClient::instance().waitForActivity(5);
        stepFrames(1);
    }
    EXPECT_TRUE(log->entries().empty());
    EXPECT_FALSE(closed->loading());
}

TEST_F(URLLoaderTest, OnlyHttpAndHttpsAreFetched)
{
    for (const std::string url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "not a url"}) {
        SCOPED_TRACE(url);
        log = core::make<EventLog>();
        auto loader = startLoad(URLRequest(url));
        // A refused URL does not throw or report inside load(); its events come on later turns,
        // like those of a real failure, but without "open".
        EXPECT_TRUE(log->entries().empty());
        finish();
        EXPECT_EQ(log->entries(), (std::vector<std::string>{"httpStatus 0", "ioError Error #2032: Stream Error. URL: " +
                                                                                 net::displayURL(url)}));
        EXPECT_EQ(loader->failureReason(), "only http and https URLs can be loaded");
    }
}

TEST_F(URLLoaderTest, BadRequestsAreRefusedWhereTheyEnter)
{
    URLRequest request(server.url("/hello"));
    // A line break inside a value would start a header line of its own in the request. The setter
    // accepts it; load() is what throws, before the loader counts as loading.
    request.requestHeaders({{"X-Test", "a\r\nInjected: yes"}});
    auto loader = core::make<URLLoader>();
    EXPECT_THROW(loader->load(request), core::ArgumentError);
    EXPECT_FALSE(loader->loading());
    EXPECT_THROW(request.method("DELETE"), core::ArgumentError);
    EXPECT_THROW(loader->dataFormat("xml"), core::ArgumentError);
}
