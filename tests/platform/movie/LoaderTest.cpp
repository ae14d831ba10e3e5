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

// A 16 x 8 JPEG of 0x3366CC (quality 90), as SDL_image writes it.
const char TinyJpeg[] =
    "\xFF\xD8\xFF\xE0\x00\x10\x4A\x46\x49\x46\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00\xFF\xDB\x00\x43\x00\x03\x02\x02"
    "\x03\x02\x02\x03\x03\x03\x03\x04\x03\x03\x04\x05\x08\x05\x05\x04\x04\x05\x0A\x07\x07\x06\x08\x0C\x0A\x0C\x0C\x0B"
    "\x0A\x0B\x0B\x0D\x0E\x12\x10\x0D\x0E\x11\x0E\x0B\x0B\x10\x16\x10\x11\x13\x14\x15\x15\x15\x0C\x0F\x17\x18\x16\x14"
    "\x18\x12\x14\x15\x14\xFF\xDB\x00\x43\x01\x03\x04\x04\x05\x04\x05\x09\x05\x05\x09\x14\x0D\x0B\x0D\x14\x14\x14\x14"
    "\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14"
    "\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\xFF\xC0\x00\x11\x08\x00\x08\x00\x10\x03"
    "\x01\x22\x00\x02\x11\x01\x03\x11\x01\xFF\xC4\x00\x1F\x00\x00\x01\x05\x01\x01\x01\x01\x01\x01\x00\x00\x00\x00\x00"
    "\x00\x00\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\xFF\xC4\x00\xB5\x10\x00\x02\x01\x03\x03\x02\x04\x03\x05"
    "\x05\x04\x04\x00\x00\x01\x7D\x01\x02\x03\x00\x04\x11\x05\x12\x21\x31\x41\x06\x13\x51\x61\x07\x22\x71\x14\x32\x81"
    "\x91\xA1\x08\x23\x42\xB1\xC1\x15\x52\xD1\xF0\x24\x33\x62\x72\x82\x09\x0A\x16\x17\x18\x19\x1A\x25\x26\x27\x28\x29"
    "\x2A\x34\x35\x36\x37\x38\x39\x3A\x43\x44\x45\x46\x47\x48\x49\x4A\x53\x54\x55\x56\x57\x58\x59\x5A\x63\x64\x65\x66"
    "\x67\x68\x69\x6A\x73\x74\x75\x76\x77\x78\x79\x7A\x83\x84\x85\x86\x87\x88\x89\x8A\x92\x93\x94\x95\x96\x97\x98\x99"
    "\x9A\xA2\xA3\xA4\xA5\xA6\xA7\xA8\xA9\xAA\xB2\xB3\xB4\xB5\xB6\xB7\xB8\xB9\xBA\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA"
    "\xD2\xD3\xD4\xD5\xD6\xD7\xD8\xD9\xDA\xE1\xE2\xE3\xE4\xE5\xE6\xE7\xE8\xE9\xEA\xF1\xF2\xF3\xF4\xF5\xF6\xF7\xF8\xF9"
    "\xFA\xFF\xC4\x00\x1F\x01\x00\x03\x01\x01\x01\x01\x01\x01\x01\x01\x01\x00\x00\x00\x00\x00\x00\x01\x02\x03\x04\x05"
    "\x06\x07\x08\x09\x0A\x0B\xFF\xC4\x00\xB5\x11\x00\x02\x01\x02\x04\x04\x03\x04\x07\x05\x04\x04\x00\x01\x02\x77\x00"
    "\x01\x02\x03\x11\x04\x05\x21\x31\x06\x12\x41\x51\x07\x61\x71\x13\x22\x32\x81\x08\x14\x42\x91\xA1\xB1\xC1\x09\x23"
    "\x33\x52\xF0\x15\x62\x72\xD1\x0A\x16\x24\x34\xE1\x25\xF1\x17\x18\x19\x1A\x26\x27\x28\x29\x2A\x35\x36\x37\x38\x39"
    "\x3A\x43\x44\x45\x46\x47\x48\x49\x4A\x53\x54\x55\x56\x57\x58\x59\x5A\x63\x64\x65\x66\x67\x68\x69\x6A\x73\x74\x75"
    "\x76\x77\x78\x79\x7A\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x92\x93\x94\x95\x96\x97\x98\x99\x9A\xA2\xA3\xA4\xA5\xA6"
    "\xA7\xA8\xA9\xAA\xB2\xB3\xB4\xB5\xB6\xB7\xB8\xB9\xBA\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA\xD2\xD3\xD4\xD5\xD6\xD7"
    "\xD8\xD9\xDA\xE2\xE3\xE4\xE5\xE6\xE7\xE8\xE9\xEA\xF2\xF3\xF4\xF5\xF6\xF7\xF8\xF9\xFA\xFF\xDA\x00\x0C\x03\x01\x00"
    "\x02\x11\x03\x11\x00\x3F\x00\xF2\xFA\x28\xA2\xBF\xA8\x0F\xC9\x0F\xFF\xD9";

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

TEST_F(LoaderTest, AJpegBecomesAnOpaqueBitmap)
{
    moviefixtures::writeFile(folder / "photo.jpg", std::string(TinyJpeg, sizeof TinyJpeg - 1));
    loader->load((folder / "photo.jpg").string());
    loop().runUntilIdle();
    auto bitmap = std::dynamic_pointer_cast<Bitmap>(loader->content());
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(loader->contentLoaderInfo()->contentType(), "image/jpeg");
    EXPECT_EQ(bitmap->bitmapData()->width(), 16);
    EXPECT_EQ(bitmap->bitmapData()->height(), 8);
    for (auto [x, y] : {std::pair{0, 0}, std::pair{15, 7}}) {
        const std::uint32_t pixel = bitmap->bitmapData()->getPixel32(x, y);
        EXPECT_EQ(pixel >> 24, 0xFFu);
        for (int shift : {16, 8, 0}) {
            EXPECT_NEAR(double((pixel >> shift) & 0xFF), double((0x3366CCu >> shift) & 0xFF), 4.0) << shift;
        }
    }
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
