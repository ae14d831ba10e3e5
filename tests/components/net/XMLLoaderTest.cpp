/*
 * Checks XMLLoader against a loopback server and XmlDocument directly on strings. The fixture's
 * route records the posted form and answers with the reply and status a test has set;
 * loadAndWait() then pumps the loop until a complete event or a trace line shows the outcome.
 * Other tests add routes of their own for chunked and delayed replies. The parser tests pin the
 * error text and the exact depth at which nesting is refused.
 */
#include "runtime/net/XMLLoader.h"

#include "platform/events/Event.h"
#include "platform/events/ProgressEvent.h"
#include "runtime/net/XmlDocument.h"
#include "tests/platform/net/NetTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using platform::core::Function;
using platform::core::make;
using platform::core::Value;
using runtime::net::XMLLoader;
using runtime::net::XmlDocument;

namespace {

class XMLLoaderTest : public nettest::NetTest {
protected:
    XMLLoaderTest()
    {
        server.routes().Post("/reply", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex);
            form = request.body;
            response.status = status;
            response.set_content(reply, "text/xml");
        });
        server.start();
    }

    // Loads and pumps the loop until the loader is done (a complete, or the request's end without one).
    std::shared_ptr<XMLLoader> loadAndWait(const platform::core::ValueRecord& variables = {})
    {
        auto loader = make<XMLLoader>();
        loader->addEventListener(platform::events::Event::COMPLETE, Function::of("complete", [this] { ++completes; }));
        loader->load(server.url("/reply"), variables);
        // Both conditions look at state that outlives one call, so a test that loads twice must
        // set completes back to 0 and clear the trace first. The loader is returned on failure
        // too, which is why callers check completes or data() before using the document.
        pumpUntil([&] { return completes > 0 || trace.lines().size() > 0; });
        return loader;
    }

    nettest::LoopbackServer server;
    std::mutex mutex;
    std::string reply = "<list><app name=\"a\"/></list>";
    int status = 200;
    std::string form;
    int completes = 0;
};

}  // namespace

TEST_F(XMLLoaderTest, PostsTheRecordAsAFormAndReadsTheReplyAsXml)
{
    // The blanks and the word after the closing list tag must not keep the reply from being read.
    reply = "<list><app name=\"a\">text</app></list>  \r\n junk";
    auto loader = loadAndWait({{"sType", Value("ios")}, {"sLang", Value("ko")}});
    ASSERT_EQ(completes, 1);
    ASSERT_TRUE(loader->data());
    const auto* root = loader->data()->root();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->name, "list");
    EXPECT_EQ(root->child("app")->attribute("name"), "a");
    EXPECT_EQ(root->child("app")->text, "text");
    // The handler fills form on a server thread, so it is read here under the same mutex.
    std::lock_guard lock(mutex);
    // The pairs are expected in key order and not in the order given: sType is listed first above,
    // yet sLang leads the form.
    EXPECT_EQ(form, "sLang=ko&sType=ios");
}

TEST_F(XMLLoaderTest, ReplyWithoutAnyTagGivesAnEmptyDocument)
{
    reply = "no tags here";
    auto loader = loadAndWait();
    // A reply with no tag counts as a success: complete is sent and a document exists, but it is
    // empty. A malformed reply, by contrast, leaves data() null.
    EXPECT_EQ(completes, 1);
    ASSERT_TRUE(loader->data());
    EXPECT_TRUE(loader->data()->empty());
}

TEST_F(XMLLoaderTest, StatusOutsideTwoHundredsIsAFailedRequest)
{
    for (int code : {204, 302, 404, 500}) {
        SCOPED_TRACE(code);
        status = code;
        completes = 0;
        trace.clear();
        auto loader = loadAndWait();
        // Of the four codes only 204 lies in the range, so it alone expects a complete; 302, 404
        // and 500 expect none.
        bool accepted = code >= 200 && code <= 299;
        EXPECT_EQ(completes, accepted ? 1 : 0);
        if (!accepted) {
            // The loader is new in each pass, so no document from the accepted 204 can show up
            // here.
            EXPECT_FALSE(loader->data());
            ASSERT_FALSE(trace.lines().empty());
            // The platform turns 4xx and 5xx into I/O errors; other statuses arrive as replies and are refused.
            std::string expected = code >= 400 ? "ioErrorHandler: " : "XMLLoader: the reply from";
            // Searching backwards from position 0 can match only at the very start, so this is a
            // prefix test.
            EXPECT_EQ(trace.lines()[0].rfind(expected, 0), 0u) << trace.lines()[0];
        }
    }
}

TEST_F(XMLLoaderTest, MalformedReplySendsNoComplete)
{
    // The app element is still open when the closing list tag arrives, which makes the text
    // malformed rather than empty.
    reply = "<list><app></list>";
    auto loader = loadAndWait();
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(loader->data());
    EXPECT_TRUE(trace.contains("is no XML document"));
}

TEST_F(XMLLoaderTest, PercentIsNotANumberBeforeProgressAndUnboundedWithoutALength)
{
    // A chunked reply carries no length: the progress events' total is 0.
    server.routes().Post("/chunked", [](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider("text/xml", [](std::size_t offset, httplib::DataSink& sink) {
            // The server calls the provider again with the offset moved on by what was written.
            // The first call writes four bytes at offset 0, the second comes with offset 4 and
            // ends the body. Returning true keeps the transfer going; false would abort it.
            if (offset == 0) {
                sink.write("<a/>", 4);
            } else {
                sink.done();
            }
            return true;
        });
    });
    auto loader = make<XMLLoader>();
    EXPECT_TRUE(std::isnan(loader->percent()));
    std::vector<double> totals;
    loader->addEventListener(platform::events::ProgressEvent::PROGRESS,
                             Function::from([&](platform::events::Event& event) {
                                 totals.push_back(static_cast<platform::events::ProgressEvent&>(event).bytesTotal());
                             }));
    loader->addEventListener(platform::events::Event::COMPLETE, Function::of("complete", [this] { ++completes; }));
    loader->load(server.url("/chunked"));
    pumpUntil([&] { return completes > 0 || !trace.lines().empty(); });
    ASSERT_EQ(completes, 1);
    ASSERT_FALSE(totals.empty());
    EXPECT_EQ(totals.back(), 0);
    // Bytes have arrived against a total of 0, so the ratio is infinite and not a figure between 0
    // and 100.
    EXPECT_TRUE(std::isinf(loader->percent())) << loader->percent();
    EXPECT_EQ(loader->data()->root()->name, "a");
}

// Two loads at once: each reply is read when it arrives and replaces the document; url() names the latest.
TEST_F(XMLLoaderTest, OverlappingLoadsAreEachReadInTheOrderTheirRepliesArrive)
{
    server.routes().Post("/slow", [this](const httplib::Request&, httplib::Response& response) {
        // The handler blocks until the test opens the gate, so the second request is sure to be
        // answered first.
        server.gate.wait();
        response.set_content("<slow/>", "text/xml");
    });
    server.routes().Post("/fast", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("<fast/>", "text/xml");
    });
    auto loader = make<XMLLoader>();
    std::vector<std::string> read;
    loader->addEventListener(platform::events::Event::COMPLETE, Function::of("complete", [&] {
                                 // The name is taken while the event is being handled, because the
                                 // next reply replaces the document.
                                 read.push_back(loader->data()->root()->name);
                             }));
    loader->load(server.url("/slow"));
    loader->load(server.url("/fast"));
    // A trace line also ends the wait, so a failed load shows up in the checks below instead of
    // leaving the pump waiting for an event that will not come.
    pumpUntil([&] { return !read.empty() || !trace.lines().empty(); });
    EXPECT_EQ(read, std::vector<std::string>{"fast"});
    EXPECT_EQ(loader->url(), server.url("/fast"));
    server.gate.open();
    pumpUntil([&] { return read.size() == 2 || !trace.lines().empty(); });
    EXPECT_EQ(read, (std::vector<std::string>{"fast", "slow"}));
    EXPECT_EQ(loader->data()->root()->name, "slow");
    EXPECT_EQ(loader->url(), server.url("/fast"));
}

TEST(XmlDocument, ParsesOrReportsWhere)
{
    std::string error;
    // The closing a tag meets an open b, so parsing returns null and fills the error text. The
    // error pointer may be left out, as the next call does.
    EXPECT_FALSE(XmlDocument::parse("<a><b></a>", &error));
    EXPECT_NE(error.find("offset"), std::string::npos);
    auto empty = XmlDocument::parse("");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}

TEST(XmlDocument, NestingDeeperThanTheCapIsAParseError)
{
    auto nested = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i) {
            text += "<a>";
        }
        for (int i = 0; i < depth; ++i) {
            text += "</a>";
        }
        return text;
    };
    // Siblings before the deep branch must not count towards its depth.
    auto deepest = XmlDocument::parse("<r><s><t/><t/></s>" + nested(XmlDocument::MaxDepth - 1) + "</r>");
    ASSERT_TRUE(deepest);
    // The root r is level 1 and each a below it adds one: 1 + 511 gives 512, exactly the cap.
    int depth = 1;
    for (const auto* element = deepest->root()->child("a"); element; element = element->child("a")) {
        ++depth;
    }
    EXPECT_EQ(depth, XmlDocument::MaxDepth);

    struct Case {
        std::string text;
        std::size_t offset;  // of the name of the first element too deep
    };
    // Each opening a tag is 3 characters long. In the first case 512 of them fit, so the 513th
    // starts at 1536 and its name at 1537. In the second, the r and s tags take 7 characters and r
    // uses one level, so 511 fit and the next name is at 7 + 1533 + 1 = 1541. The third stops at
    // the same place as the first, however much text follows.
    for (const auto& [text, offset] : {Case{nested(XmlDocument::MaxDepth + 1), 3 * 512 + 1},
                                       Case{"<r><s/>" + nested(XmlDocument::MaxDepth) + "</r>", 7 + 3 * 511 + 1},
                                       Case{nested(30000), 3 * 512 + 1}}) {
        std::string error;
        EXPECT_EQ(XmlDocument::parse(text, &error), nullptr);
        EXPECT_EQ(error, "elements nested deeper than 512 levels at offset " + std::to_string(offset));
    }
}
