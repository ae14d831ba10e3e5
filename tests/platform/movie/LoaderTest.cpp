#include "platform/movie/Loader.h"

#include "platform/core/Error.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/events/IOErrorEvent.h"
#include "platform/movie/ApplicationDomain.h"
#include "platform/movie/LoaderInfo.h"
#include "platform/movie/MovieLibrary.h"
#include "tests/support/TempFolder.h"
#include "tests/platform/movie/MovieFixtures.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/LoopFixture.h"

#include <gtest/gtest.h>

using namespace platform::display;
using platform::core::make;
using platform::movie::ApplicationDomain;
using platform::movie::Loader;
using platform::movie::LoaderContext;

namespace {

class LoaderTest : public support::LoopTest {
protected:
    LoaderTest()
    {
        platform::movie::testing::resetApplicationDomains();
        for (const char* type : {"open", "progress", "init", "complete", "unload", "httpStatus", "ioError"}) {
            recorder->listen(loader->contentLoaderInfo(), type, "info");
        }
        loader->contentLoaderInfo()->addEventListener(
            "ioError", platform::core::Function::of("keep", [this](platform::events::IOErrorEvent& e) {
                ioErrors.push_back(e.text());
            }));
    }
    ~LoaderTest() override { platform::movie::testing::resetApplicationDomains(); }

    support::TempFolder folder{"qv-movie-loader"};
    std::shared_ptr<Loader> loader = make<Loader>();
    std::shared_ptr<support::EventRecorder> recorder = make<support::EventRecorder>();
    std::vector<std::string> ioErrors;
};

const char* Art = R"({"Main": {"kind": "clip", "frames": 3}, "Extra": {"kind": "shape"}})";

}  // namespace

TEST_F(LoaderTest, AMovieArrivesOnALaterTurnWithItsNoticesInOrder)
{
    const auto path = folder / "art.movie.json";
    moviefixtures::writeFile(path, moviefixtures::movieText(Art, R"("root": "Main", )"));
    loader->load(path.string());
    EXPECT_TRUE(recorder->entries().empty()) << "nothing inside the call that starts the load";
    EXPECT_EQ(loader->content(), nullptr);
    loop().runUntilIdle();
    EXPECT_EQ(recorder->types(), (std::vector<std::string>{"open", "progress", "init", "complete"}));
    auto info = loader->contentLoaderInfo();
    auto content = std::dynamic_pointer_cast<MovieClip>(loader->content());
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->totalFrames(), 3);
    EXPECT_EQ(info->content(), content);
    EXPECT_EQ(content->parent(), loader);
    EXPECT_EQ(info->contentType(), "application/x-quillvane-movie");
    EXPECT_EQ(info->frameRate(), 24);
    EXPECT_EQ(info->width(), 1024);
    EXPECT_GT(info->bytesTotal(), 0);
    EXPECT_EQ(info->bytesLoaded(), info->bytesTotal());
    EXPECT_EQ(info->loader(), loader);
    ASSERT_NE(info->applicationDomain(), nullptr);
    EXPECT_EQ(info->applicationDomain()->parentDomain(), ApplicationDomain::currentDomain());
    EXPECT_TRUE(info->applicationDomain()->hasDefinition("Extra"));
    EXPECT_FALSE(ApplicationDomain::currentDomain()->hasDefinition("Extra"));
}

TEST_F(LoaderTest, LoadingIntoTheCurrentDomainAddsTheClassesThereAndUnloadTakesThemAway)
{
    const auto path = folder / "art.movie.json";
    moviefixtures::writeFile(path, moviefixtures::movieText(Art));
    loader->load("file://" + path.string(), LoaderContext{ApplicationDomain::currentDomain()});
    loop().runUntilIdle();
    EXPECT_TRUE(ApplicationDomain::currentDomain()->hasDefinition("Extra"));
    EXPECT_EQ(std::dynamic_pointer_cast<MovieClip>(loader->content())->totalFrames(), 1) << "no root: an empty clip";
    recorder->clear();
    loader->unload();
    EXPECT_EQ(recorder->types(), (std::vector<std::string>{"unload"}));
    EXPECT_EQ(loader->content(), nullptr);
    EXPECT_EQ(loader->numChildren(), 0);
    EXPECT_FALSE(ApplicationDomain::currentDomain()->hasDefinition("Extra"));
    loader->unload();
    EXPECT_EQ(recorder->types(), (std::vector<std::string>{"unload"})) << "nothing more to unload";
}

TEST_F(LoaderTest, AnImageBecomesABitmap)
{
    auto pixels = make<BitmapData>(4, 3, true, 0xFF336699u);
    const auto png = pixels->encodePng();
    moviefixtures::writeFile(folder / "banner.png", std::string(png.begin(), png.end()));
    loader->load((folder / "banner.png").string());
    loop().runUntilIdle();
    EXPECT_EQ(recorder->types(), (std::vector<std::string>{"open", "progress", "init", "complete"}));
    auto bitmap = std::dynamic_pointer_cast<Bitmap>(loader->content());
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->bitmapData()->getPixel32(3, 2), 0xFF336699u);
    EXPECT_EQ(loader->contentLoaderInfo()->contentType(), "image/png");
    EXPECT_EQ(loader->contentLoaderInfo()->width(), 4);
    EXPECT_EQ(loader->contentLoaderInfo()->applicationDomain(), nullptr);
}

TEST_F(LoaderTest, FailuresArriveAsIOErrorsWithTheirReason)
{
    moviefixtures::writeFile(folder / "broken.movie.json", R"({"format": "quillvane-movie", "version": 1)");
    moviefixtures::writeFile(folder / "fake.png", "\x89PNG but not really");
    moviefixtures::writeFile(folder / "huge.movie.json", moviefixtures::movieText("{}", R"("paths": {"p": [1e400]}, )"));
    // A GIF whose first image claims 30000 x 30000 pixels (0x7530), refused by its header before any decoding.
    const char hugeGif[] = "GIF89a\x10\x00\x10\x00\x00\x00\x00"
                           "\x2C\x00\x00\x00\x00\x30\x75\x30\x75\x00\x02\x02\x4C\x01\x00\x3B";
    moviefixtures::writeFile(folder / "huge.gif", std::string(hugeGif, sizeof hugeGif - 1));
    struct Case {
        std::string url;
        std::string text;
    } cases[] = {
        {(folder / "missing.movie.json").string(),
         "Error #2035: URL Not Found. URL: " + (folder / "missing.movie.json").string()},
        {(folder / "broken.movie.json").string(),
         "Error #2124: Loaded file is an unknown type. URL: " + (folder / "broken.movie.json").string() + " (" +
             (folder / "broken.movie.json").string() +
             ": line 1, column 43: unexpected end of the file; expected ',' or '}')"},
        {(folder / "huge.movie.json").string(),
         "Error #2124: Loaded file is an unknown type. URL: " + (folder / "huge.movie.json").string() + " (" +
             (folder / "huge.movie.json").string() + ": /paths: unreadable JSON: number overflow parsing '1e400')"},
        {folder.path().string(), "Error #2035: URL Not Found. URL: " + folder.path().string()},
        {(folder / "huge.gif").string(),
         "Error #2124: Loaded file is an unknown type. URL: " + (folder / "huge.gif").string() + " (" +
             (folder / "huge.gif").string() +
             ": The GIF image is 30000 x 30000 pixels: a bitmap has 1 to 8191 on a side and at most 16777215 pixels)"},
        {"ftp://example.com/art.movie.json",
         "Error #2035: URL Not Found. URL: ftp://example.com/art.movie.json (the scheme \"ftp:\" is not supported)"},
        // An address's user, password, query and fragment stay out of the text.
        {"ftp://name:secret@example.com/art.movie.json?token=secret#name",
         "Error #2035: URL Not Found. URL: ftp://example.com/art.movie.json (the scheme \"ftp:\" is not supported)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        recorder->clear();
        ioErrors.clear();
        loader->load(c.url);
        EXPECT_TRUE(recorder->entries().empty());
        loop().runUntilIdle();
        ASSERT_EQ(ioErrors.size(), 1u);
        EXPECT_EQ(ioErrors[0], c.text);
        EXPECT_EQ(recorder->types().back(), "ioError");
        EXPECT_EQ(loader->content(), nullptr);
    }
    recorder->clear();
    ioErrors.clear();
    loader->load((folder / "fake.png").string());
    loop().runUntilIdle();
    ASSERT_EQ(ioErrors.size(), 1u);
    EXPECT_EQ(ioErrors[0].rfind("Error #2124: Loaded file is an unknown type. URL: ", 0), 0u) << ioErrors[0];
}

TEST_F(LoaderTest, ANewLoadOrCloseDropsTheEarlierOneWithoutNotices)
{
    moviefixtures::writeFile(folder / "a.movie.json", moviefixtures::movieText(R"({"A": {"kind": "clip", "frames": 2}})", R"("root": "A", )"));
    moviefixtures::writeFile(folder / "b.movie.json", moviefixtures::movieText(R"({"B": {"kind": "clip", "frames": 5}})", R"("root": "B", )"));
    loader->load((folder / "a.movie.json").string());
    loader->load((folder / "b.movie.json").string());
    loop().runUntilIdle();
    EXPECT_EQ(recorder->types(), (std::vector<std::string>{"open", "progress", "init", "complete"}));
    EXPECT_EQ(std::dynamic_pointer_cast<MovieClip>(loader->content())->totalFrames(), 5);

    recorder->clear();
    loader->load((folder / "a.movie.json").string());
    EXPECT_EQ(recorder->types(), (std::vector<std::string>{"unload"})) << "the old content goes at once";
    loader->close();
    loop().runUntilIdle();
    EXPECT_EQ(recorder->types(), (std::vector<std::string>{"unload"}));
    EXPECT_EQ(loader->content(), nullptr);
}

TEST_F(LoaderTest, ALoadInProgressKeepsTheLoaderAlive)
{
    moviefixtures::writeFile(folder / "a.movie.json", moviefixtures::movieText(Art, R"("root": "Main", )"));
    std::weak_ptr<Loader> weak = loader;
    auto info = loader->contentLoaderInfo();
    loader->load((folder / "a.movie.json").string());
    loader.reset();
    EXPECT_FALSE(weak.expired());
    loop().runUntilIdle();
    EXPECT_EQ(recorder->types().back(), "complete");
}

TEST_F(LoaderTest, TheChildListBelongsToTheLoader)
{
    auto child = make<Sprite>();
    try {
        loader->addChild(child);
        FAIL() << "no error";
    } catch (const platform::core::IllegalOperationError& error) {
        EXPECT_EQ(error.message(), "Error #2069: The Loader class does not implement this method.");
    }
    EXPECT_THROW(loader->removeChildAt(0), platform::core::IllegalOperationError);
}
