/*
 * Runs stylesheet loads against a loopback HTTP server that answers with whatever text and status
 * the fixture holds. A load is started through StyleManager, and the events of the manager and of
 * the returned loader go into one list. The tests compare that list with the expected order and
 * then look up the declarations that the text should have registered. The style registry is a
 * singleton, so the fixture resets it on both sides of a test.
 */
#include "components/net/CSSLoader.h"

#include "components/events/StyleEvent.h"
#include "components/managers/StyleManager.h"
#include "components/styles/CSSStyleDeclaration.h"
#include "platform/events/Event.h"
#include "tests/platform/net/NetTestSupport.h"

#include <gtest/gtest.h>

using components::events::StyleEvent;
using components::managers::StyleManager;
using platform::core::Function;
using platform::core::Value;

namespace {

class CSSLoaderTest : public nettest::NetTest {
protected:
    CSSLoaderTest()
    {
        components::managers::testing::resetStyleManager();
        server.routes().Post("/style.css", [this](const httplib::Request&, httplib::Response& response) {
            std::lock_guard lock(mutex);
            response.status = status;
            response.set_content(text, "text/css");
        });
        server.start();
    }
    ~CSSLoaderTest() override { components::managers::testing::resetStyleManager(); }

    // Starts a load through the registry and records the order of what is heard.
    void loadAndWait()
    {
        StyleManager::it().addEventListener(StyleEvent::CHANGE, Function::of("change", [this](StyleEvent& event) {
                                                heard.push_back("change " + event.data().toText());
                                            }));
        StyleManager::it().addEventListener(StyleEvent::CSS_LOAD_COMPLETE, Function::of("loaded", [this] {
                                                heard.push_back("css_load_complete");
                                            }));
        auto loader = StyleManager::loadStyleDeclarations(server.url("/style.css"));
        loader->addEventListener(platform::events::Event::COMPLETE, Function::of("caller", [this] {
                                     heard.push_back("complete");
                                 }));
        // A failed load fires no event and only leaves a trace line, so either one ends the wait.
        // The two extra frames let the rest arrive: "change Box" alone stops the pump, yet three
        // more entries are expected after it.
        pumpUntil([&] { return !heard.empty() || !trace.lines().empty(); });
        stepFrames(2);
    }

    nettest::LoopbackServer server;
    std::mutex mutex;
    std::string text = "Box { vertical-gap: 6 } .tab { padding-left: 4 }";
    int status = 200;
    std::vector<std::string> heard;
};

}  // namespace

TEST_F(CSSLoaderTest, LoadedTextIsParsedThenAnnouncedThenTheCallerHearsComplete)
{
    loadAndWait();
    EXPECT_EQ(heard, (std::vector<std::string>{"change Box", "change tab", "css_load_complete", "complete"}));
    // The hyphenated name in the text is looked up in camel case, and the value is expected as the
    // text "6".
    EXPECT_EQ(StyleManager::getStyleDeclaration("Box")->getStyle("verticalGap"), Value("6"));
    EXPECT_EQ(StyleManager::it().loaderList().size(), 1u);
}

TEST_F(CSSLoaderTest, TextWithoutRulesStillEndsTheLoad)
{
    text = "/* nothing yet */";
    loadAndWait();
    EXPECT_EQ(heard, (std::vector<std::string>{"css_load_complete", "complete"}));
}

TEST_F(CSSLoaderTest, ErrorStatusParsesNothingAndAnnouncesNothing)
{
    for (int code : {301, 404, 503}) {
        SCOPED_TRACE(code);
        status = code;
        text = "Broken { vertical-gap: 1 }";
        // Both lists must be empty before each pass, because a trace line left by 301 would end
        // the wait for 404 at once.
        heard.clear();
        trace.clear();
        loadAndWait();
        EXPECT_TRUE(heard.empty());
        EXPECT_EQ(StyleManager::getStyleDeclaration("Broken"), nullptr);
        EXPECT_FALSE(trace.lines().empty());
    }
    // The registry is not reset between passes, so one loader per status code adds up to three.
    EXPECT_EQ(StyleManager::it().loaderList().size(), 3u) << "failed loaders stay listed";
}
