#include "platform/net/Browser.h"

#include "tests/support/LoopFixture.h"

using namespace platform;

namespace {

class BrowserTest : public support::LoopTest {
protected:
    BrowserTest()
    {
        net::browserLauncher([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    ~BrowserTest() override { net::browserLauncher(nullptr); }

    std::vector<std::string> opened;
};

}  // namespace

TEST_F(BrowserTest, OnlyHttpAndHttpsURLsOpen)
{
    for (const std::string url : {"http://example.com/market", "HTTPS://example.com/a?b=c"}) {
        EXPECT_TRUE(net::navigateToURL(net::URLRequest(url), "_blank"));
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"http://example.com/market", "HTTPS://example.com/a?b=c"}));
    EXPECT_TRUE(trace.lines().empty());
}

TEST_F(BrowserTest, EverythingElseIsRefusedWithADebugLine)
{
    struct Case {
        std::string url;
        std::string scheme;
    };
    const Case cases[] = {
        {"file:///etc/passwd", "file"},
        {"javascript:alert(document.cookie)", "javascript"},
        {"data:text/html,<script>x</script>", "data"},
        {"http:/missing-slash", "http"},
        {"http://", "http"},
        {"http://host/a b", "http"},
        {"http://host/\n--evil", "http"},
        {"example.com", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        trace.clear();
        EXPECT_FALSE(net::navigateToURL(net::URLRequest(c.url)));
        ASSERT_EQ(trace.lines().size(), 1u);
        EXPECT_EQ(trace.lines()[0], "navigateToURL: refused to open a URL of scheme \"" + c.scheme +
                                        "\"; only http and https URLs open in the browser");
    }
    EXPECT_TRUE(opened.empty());
}
