/*
 * Loads a small movie file from disk through the proxy loader and checks class lookup, forwarded
 * notices, a missing file and the percentage. The fixture writes the file before each test body
 * runs. A load does not finish inside the call that starts it, so tests that wait for a result run
 * the loop until idle and then step two frames. Notices from the inner content loader info reach
 * listeners as events of the proxy itself.
 */
#include "runtime/net/MovieProxyLoader.h"

#include "platform/core/Error.h"
#include "platform/display/MovieClip.h"
#include "platform/events/Event.h"
#include "platform/events/ProgressEvent.h"
#include "platform/movie/LoaderInfo.h"
#include "platform/movie/ApplicationDomain.h"
#include "tests/support/TempFolder.h"
#include "tests/support/LoopFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

using platform::core::Function;
using platform::core::make;
using platform::events::Event;
using runtime::net::MovieProxyLoader;

namespace {

// A movie file of two skin symbols, written to a folder of the test's own.
class MovieProxyLoaderTest : public support::LoopTest {
protected:
    MovieProxyLoaderTest()
    {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before a loader opens it.
        std::ofstream(path) << R"({"format": "quillvane-movie", "version": 1, "frameRate": 24,
            "stage": {"width": 100, "height": 100},
            "symbols": {
                "ButtonSkin": {"kind": "clip", "frames": 2,
                               "labels": [{"frame": 1, "name": "up"}, {"frame": 2, "name": "over"}]},
                "Click": {"kind": "sound", "file": "click.wav"}
            }})";
    }
    ~MovieProxyLoaderTest() override
    {
        // Clears the application domains after each test, so that one test's state does not reach
        // the next.
        platform::movie::testing::resetApplicationDomains();
    }

    // Must stay above path: members are initialised in declaration order, and path is built from
    // this folder.
    support::TempFolder folder{"qv-movie-proxy"};
    std::string path = (folder / "skins.movie.json").string();
};

}  // namespace

TEST_F(MovieProxyLoaderTest, LoadsWithoutListenersAndLooksUpClassesByName)
{
    auto loader = make<MovieProxyLoader>(path);
    EXPECT_FALSE(loader->loaded()) << "the load arrives on a later turn";
    EXPECT_FALSE(loader->dispatchEvent(make<Event>(Event::COMPLETE))) << "nobody listens";
    loop().runUntilIdle();
    stepFrames(2);
    ASSERT_TRUE(loader->loaded());

    // getClass returns a factory, not an object; each call of it makes a new clip.
    auto makeSkin = loader->getClass("ButtonSkin");
    ASSERT_TRUE(makeSkin);
    auto first = std::dynamic_pointer_cast<platform::display::MovieClip>(makeSkin());
    auto second = makeSkin();
    ASSERT_TRUE(first);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->totalFrames(), 2);
    // Lookup has three outcomes: a clip gives a factory, a sound gives an empty result, and an
    // unknown name throws with the name and the path in its message.
    EXPECT_FALSE(loader->getClass("Click")) << "a sound is no display class";
    try {
        loader->getClass("Missing");
        FAIL() << "an undefined class was found";
    } catch (const platform::core::IllegalOperationError& error) {
        EXPECT_EQ(error.message(), "Missing definition not found in " + path);
    }
}

TEST_F(MovieProxyLoaderTest, SendsTheLoadNoticesOnAsItsOwn)
{
    auto loader = make<MovieProxyLoader>();
    std::vector<std::string> heard;
    for (const char* type : {"init", "complete"}) {
        // A raw pointer, because a shared one captured in the listener would make the loader keep
        // itself alive.
        auto* sender = loader.get();
        loader->addEventListener(type, Function::of(std::string("hear ") + type, [&heard, sender](Event& event) {
                                     EXPECT_EQ(event.target().get(), sender);
                                     heard.push_back(event.type());
                                 }));
    }
    // Called after the listeners are in place, so neither notice can be missed.
    loader->loadURL(path);
    loop().runUntilIdle();
    stepFrames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"init", "complete"}));
    EXPECT_EQ(loader->url(), path);
}

TEST_F(MovieProxyLoaderTest, MissingFileWritesTheIoErrorLineAndStaysUnloaded)
{
    auto loader = make<MovieProxyLoader>((folder / "absent.movie.json").string());
    loop().runUntilIdle();
    stepFrames(2);
    EXPECT_FALSE(loader->loaded());
    ASSERT_EQ(trace.lines().size(), 1u);
    EXPECT_EQ(trace.lines()[0].rfind("ioErrorHandler: ", 0), 0u);
}

TEST_F(MovieProxyLoaderTest, PercentOfALoadOfUnknownTotalIsNotAFiniteNumber)
{
    auto loader = make<MovieProxyLoader>();
    loader->loadURL(path);
    std::vector<double> totals;
    loader->addEventListener(platform::events::ProgressEvent::PROGRESS, Function::from([&](Event& event) {
                                 totals.push_back(static_cast<platform::events::ProgressEvent&>(event).bytesTotal());
                             }));
    const auto progress = [&](double loaded) {
        // Sent by hand with a total of 0 before the loop runs, so the real load has not yet added
        // progress of its own and totals holds just these two events.
        loader->contentLoaderInfo()->dispatchEvent(
            make<platform::events::ProgressEvent>(platform::events::ProgressEvent::PROGRESS, false, false, loaded, 0));
    };
    progress(0);
    // 0 / 0 gives NaN and 10 / 0 gives infinity; percent passes both on without replacing them by
    // a number such as 0.
    EXPECT_TRUE(std::isnan(loader->percent()));
    progress(10);
    EXPECT_TRUE(std::isinf(loader->percent()));
    EXPECT_EQ(totals, (std::vector<double>{0, 0}));
}
