#include "platform/movie/ApplicationDomain.h"

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/media/Sound.h"
#include "platform/movie/MovieFormatError.h"
#include "platform/movie/MovieLibrary.h"
#include "platform/movie/ReferenceError.h"
#include "tests/support/TempFolder.h"
#include "tests/platform/movie/MovieFixtures.h"
#include "tests/support/LoopFixture.h"

#include <gtest/gtest.h>

using namespace platform::display;
using platform::core::make;
using platform::movie::ApplicationDomain;
using platform::movie::MovieFile;
using platform::movie::MovieFormatError;
using platform::movie::ReferenceError;
using moviefixtures::movie;

namespace {

// The shape of the app's content art: a content clip holding a guide whose class has C++ frame scripts.
const char* ContentArt = R"({
    "Dot": {"kind": "shape", "graphics": [{"op": "beginFill", "color": "#ff0000"},
        {"op": "drawRect", "x": 0, "y": 0, "width": 10, "height": 20}, {"op": "endFill"}]},
    "Guide0_107": {"kind": "clip", "frames": 4, "layers": [
        {"spans": [{"instance": "mvObj", "symbol": "Dot", "keyframes": [{"frame": 1, "x": 0}, {"frame": 4, "x": 30}]}]}]},
    "MVContent0": {"kind": "clip", "layers": [{"spans": [{"instance": "guide0", "symbol": "Guide0_107"}]},
        {"spans": [{"instance": "content0", "symbol": {"kind": "sprite", "children": [
            {"instance": "word", "symbol": {"kind": "text", "text": "개미", "size": 30}, "x": 5, "y": 6}]}}]}]}
})";

class ApplicationDomainTest : public support::LoopTest {
protected:
    ApplicationDomainTest() { platform::movie::testing::resetApplicationDomains(); }
    ~ApplicationDomainTest() override { platform::movie::testing::resetApplicationDomains(); }

    std::shared_ptr<ApplicationDomain> domain = ApplicationDomain::currentDomain();
};

// A clip class of the application's own code.
class GuideClip final : public MovieClip {
public:
    explicit GuideClip(const Init& init) : MovieClip(init) {}
    void onMade() override
    {
        MovieClip::onMade();
        addFrameScript(0, [](MovieClip& clip) { clip.property("builtAs", "GuideClip"); });
    }
};

}  // namespace

TEST_F(ApplicationDomainTest, BuildsTheNamedChildrenOfASymbolWithTheirBehaviours)
{
    domain->addMovie(movie(ContentArt));
    std::vector<std::string> log;
    domain->registerBehaviour("Guide0_107", [&log](MovieClip& guide) {
        guide.addFrameScript(0, [&log](MovieClip& self) {
            self.property("exception", true);
            log.push_back("guide frame 1");
        });
        guide.addFrameScript(3, [](MovieClip& self) {
            self.stop();
            self.raiseEvent("complete");
        });
    });
    auto content = domain->createClip("MVContent0");
    auto guide = std::dynamic_pointer_cast<MovieClip>(content->getChildByName("guide0"));
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"guide frame 1"}));
    EXPECT_TRUE(guide->property("exception").toBool());
    EXPECT_EQ(guide->totalFrames(), 4);

    auto stage = make<Stage>();
    stage->addChild(content);
    int completes = 0;
    guide->addEventListener("complete", platform::core::Function::of("count", [&completes] { ++completes; }));
    stepFrames(5);
    EXPECT_EQ(guide->currentFrame(), 4);
    EXPECT_EQ(completes, 1);
    EXPECT_DOUBLE_EQ(guide->getChildByName("mvObj")->x(), 30);

    auto word = std::dynamic_pointer_cast<TextField>(
        std::dynamic_pointer_cast<Sprite>(content->getChildByName("content0"))->getChildByName("word"));
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->text(), "개미");
    EXPECT_EQ(word->x(), 5);
    EXPECT_FALSE(word->selectable());
}

TEST_F(ApplicationDomainTest, EveryBuildIsAFreshInstanceAndShapesReplayTheirDrawing)
{
    domain->addMovie(movie(ContentArt));
    auto a = domain->create("Dot");
    auto b = domain->create("Dot");
    EXPECT_NE(a, b);
    auto shape = std::dynamic_pointer_cast<Shape>(a);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->getBounds(shape), (Rectangle{0, 0, 10, 20}));
}

TEST_F(ApplicationDomainTest, ARegisteredClassBuildsTheSymbolAsThatClass)
{
    domain->addMovie(movie(ContentArt));
    domain->registerClass<GuideClip>("Guide0_107");
    auto guide = domain->create("Guide0_107");
    ASSERT_NE(std::dynamic_pointer_cast<GuideClip>(guide), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<MovieClip>(guide)->property("builtAs").toText(), "GuideClip");
    EXPECT_NE(std::dynamic_pointer_cast<GuideClip>(
                  domain->createClip("MVContent0")->getChildByName("guide0")),
              nullptr)
        << "placed instances get the class too";

    domain->registerClass<GuideClip>("CodeOnly");
    EXPECT_TRUE(domain->hasDefinition("CodeOnly"));
    auto codeOnly = domain->createClip("CodeOnly");
    EXPECT_EQ(codeOnly->totalFrames(), 1);
    EXPECT_EQ(codeOnly->property("builtAs").toText(), "GuideClip");
}

TEST_F(ApplicationDomainTest, AMissingNameIsAReferenceErrorNamingIt)
{
    domain->addMovie(movie(ContentArt));
    EXPECT_FALSE(domain->hasDefinition("MVContent14"));
    const std::vector<std::function<void()>> lookups = {
        [&] { (void)domain->getDefinition("MVContent14"); },
        [&] { (void)domain->create("MVContent14"); },
        [&] { (void)domain->createSound("MVContent14"); },
    };
    for (const auto& lookup : lookups) {
        try {
            lookup();
            ADD_FAILURE() << "no error";
        } catch (const ReferenceError& error) {
            EXPECT_EQ(error.toString(), "ReferenceError: Error #1065: Variable MVContent14 is not defined.");
            EXPECT_EQ(error.errorID(), 1065);
        }
    }
}

TEST_F(ApplicationDomainTest, AskingForTheWrongKindIsATypeError)
{
    domain->addMovie(movie(R"({"Dot": {"kind": "shape"}, "Clip": {"kind": "clip"}})"));
    EXPECT_THROW((void)domain->createClip("Dot"), platform::core::TypeError);
    EXPECT_THROW((void)domain->createSound("Clip"), platform::core::TypeError);
}

TEST_F(ApplicationDomainTest, AParentDomainsDefinitionsComeFirst)
{
    domain->addMovie(movie(R"({"Shared": {"kind": "clip", "frames": 2}, "Parent": {"kind": "shape"}})"));
    auto child = make<ApplicationDomain>(domain);
    child->addMovie(movie(R"({"Shared": {"kind": "clip", "frames": 7}, "Own": {"kind": "shape"}})"));
    EXPECT_EQ(child->parentDomain(), domain);
    EXPECT_EQ(child->createClip("Shared")->totalFrames(), 2);
    EXPECT_TRUE(child->hasDefinition("Parent"));
    EXPECT_TRUE(child->hasDefinition("Own"));
    EXPECT_FALSE(domain->hasDefinition("Own"));
    bool heard = false;
    domain->registerBehaviour("Shared", [&heard](MovieClip&) { heard = true; });
    (void)child->create("Shared");
    EXPECT_TRUE(heard);
}

TEST_F(ApplicationDomainTest, AMalformedChildFailsTheBuildThatNeedsIt)
{
    domain->addMovie(movie(R"({"Broken": {"kind": "shape", "graphics": [{"op": "lineTo", "x": 1}]},
        "Holder": {"kind": "clip", "frames": 2, "layers": [{"spans": [{"symbol": "Broken", "firstFrame": 2}]}]}})"));
    auto holder = domain->createClip("Holder");  // frame 1 does not need the broken shape
    try {
        holder->gotoAndStop(2);
        FAIL() << "no error";
    } catch (const MovieFormatError& error) {
        EXPECT_EQ(error.message(), "test.movie.json: /symbols/Broken/graphics/0: missing required key \"y\"");
    }
    EXPECT_EQ(holder->numChildren(), 0);
    holder->gotoAndStop(1);
    EXPECT_EQ(holder->currentFrame(), 1);
}

// A clip that would hold itself on a later frame is refused when it is first built, before any frame runs.
TEST_F(ApplicationDomainTest, ASymbolThatPlacesItselfIsRefusedWhenBuilt)
{
    domain->addMovie(movie(R"({"Loop": {"kind": "clip", "frames": 2, "layers": [
        {"spans": [{"instance": "again", "symbol": "Loop", "firstFrame": 2}]}]}})"));
    try {
        (void)domain->createClip("Loop");
        FAIL() << "no error";
    } catch (const MovieFormatError& error) {
        EXPECT_EQ(error.message(), "test.movie.json: /symbols/Loop: a symbol places itself: Loop > Loop");
    }
}

// Symbols that fan out, each placing the next twice: a build is refused once it makes MaxObjectsPerBuild display
// objects, and every build counts afresh.
TEST_F(ApplicationDomainTest, ABuildMakesAtMostMaxObjectsPerBuildDisplayObjects)
{
    std::string symbols = R"({"S14": {"kind": "shape"})";
    for (int i = 13; i >= 0; --i) {
        const std::string next = "S" + std::to_string(i + 1);
        symbols += ", \"S" + std::to_string(i) + R"(": {"kind": "sprite", "children": [{"symbol": ")" + next +
                   R"("}, {"symbol": ")" + next + "\"}]}";
    }
    auto library = make<platform::movie::MovieLibrary>(movie(symbols + "}"), domain);
    try {
        (void)library->create("S0");  // 2^15 - 1 objects
        ADD_FAILURE() << "the build was not refused";
    } catch (const MovieFormatError& error) {
        EXPECT_EQ(error.place(), "/symbols/S0");
        EXPECT_EQ(error.reason(), "building S0 makes more than MovieLibrary::MaxObjectsPerBuild (10000) display objects");
    }
    for (int build = 0; build < 2; ++build) {
        EXPECT_NO_THROW((void)library->create("S2"));  // 2^13 - 1 objects
    }
}

TEST_F(ApplicationDomainTest, BitmapsAndSoundsAreReadFromBesideTheMovieOnce)
{
    const support::TempFolder folder{"qv-movie-domain"};
    auto pixels = make<BitmapData>(3, 2, true, 0xFF00FF00u);
    const auto png = pixels->encodePng();
    moviefixtures::writeFile(folder / "images" / "green.png", std::string(png.begin(), png.end()));
    moviefixtures::writeFile(folder / "sounds" / "dog.wav", moviefixtures::wavBytes(800));
    moviefixtures::writeFile(folder / "art.movie.json", moviefixtures::movieText(R"({
        "Green": {"kind": "bitmap", "file": "images/green.png"},
        "Lost": {"kind": "bitmap", "file": "images/lost.png"},
        "Folder": {"kind": "bitmap", "file": "."},
        "DogSound": {"kind": "sound", "file": "sounds/dog.wav"}})"));
    domain->loadMovie((folder / "art.movie.json").string());

    auto a = std::dynamic_pointer_cast<Bitmap>(domain->create("Green"));
    auto b = std::dynamic_pointer_cast<Bitmap>(domain->create("Green"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->bitmapData()->width(), 3);
    EXPECT_EQ(a->bitmapData()->getPixel32(1, 1), 0xFF00FF00u);
    EXPECT_EQ(a->bitmapData(), b->bitmapData()) << "decoded once, shared";

    auto dog = domain->createSound("DogSound");
    EXPECT_DOUBLE_EQ(dog->length(), 100);
    EXPECT_EQ(domain->createSound("DogSound")->pcm(), dog->pcm());

    for (const auto& [name, file] : {std::pair{"Lost", "images/lost.png"}, std::pair{"Folder", "."}}) {
        SCOPED_TRACE(name);
        try {
            (void)domain->create(name);
            ADD_FAILURE() << "no error";
        } catch (const MovieFormatError& error) {
            EXPECT_EQ(error.message(), (folder / "art.movie.json").string() + ": /symbols/" + name +
                                           "/file: the bitmap file \"" + file + "\" is missing or unreadable");
        }
    }
}

TEST_F(ApplicationDomainTest, LoadIntoCurrentDomainMakesTheArtsClassesAvailable)
{
    const support::TempFolder folder{"qv-movie-domain"};
    moviefixtures::writeFile(folder / "app.movie.json", moviefixtures::movieText(R"({"SrcIntro": {"kind": "clip", "frames": 90}})"));
    auto library = ApplicationDomain::loadIntoCurrentDomain((folder / "app.movie.json").string());
    EXPECT_EQ(ApplicationDomain::currentDomain()->libraries(),
              (std::vector<std::shared_ptr<platform::movie::MovieLibrary>>{library}));
    EXPECT_EQ(ApplicationDomain::currentDomain()->createClip("SrcIntro")->totalFrames(), 90);
    EXPECT_EQ(ApplicationDomain::currentDomain()->getDefinition("SrcIntro")->kind, platform::movie::SymbolKind::Clip);
}

TEST_F(ApplicationDomainTest, ABuiltClipKeepsItsLibraryAfterTheDomainLetsGo)
{
    auto library = domain->addMovie(movie(ContentArt));
    auto content = domain->createClip("MVContent0");
    domain->removeLibrary(library);
    std::weak_ptr<platform::movie::MovieLibrary> weak = library;
    library.reset();
    EXPECT_FALSE(weak.expired());
    auto guide = std::dynamic_pointer_cast<MovieClip>(content->getChildByName("guide0"));
    guide->gotoAndStop(4);
    EXPECT_DOUBLE_EQ(guide->getChildByName("mvObj")->x(), 30);
    content.reset();
    guide.reset();
    EXPECT_TRUE(weak.expired());
}
