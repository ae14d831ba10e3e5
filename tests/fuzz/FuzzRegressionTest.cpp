#include "fuzz/FuzzTargets.h"

#include "runtime/net/XmlDocument.h"

#include "platform/movie/MovieFile.h"

#include <gtest/gtest.h>

#include <pthread.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

namespace stdfs = std::filesystem;

std::string readFile(const stdfs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string repeated(const std::string& part, int times)
{
    std::string text;
    text.reserve(part.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i) {
        text += part;
    }
    return text;
}

std::string movieText(const std::string& symbols)
{
    return R"({"format": "quillvane-movie", "version": 1, "frameRate": 24, "stage": {"width": 64, "height": 48},
        "symbols": {)" + symbols + "}}";
}

void bothMovieTargets(const std::string& movie)
{
    fuzz::findTarget("movie_read")->run(movie);
    fuzz::findTarget("movie_build")->run(movie);
}

// Runs the work on a thread of its own with a stack of `bytes`: a deeper stack than that is a crash.
void onStackOf(std::size_t bytes, const std::function<void()>& work)
{
    pthread_attr_t attributes;
    ASSERT_EQ(pthread_attr_init(&attributes), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&attributes, bytes), 0);
    pthread_t thread;
    auto run = [](void* job) -> void* {
        (*static_cast<const std::function<void()>*>(job))();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attributes, run, const_cast<std::function<void()>*>(&work)), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}

}  // namespace

// Each file of fuzz/<target>/regression/ once made its target crash or break a check; it must now pass.
TEST(FuzzRegression, EveryKeptInputPassesItsTarget)
{
    const stdfs::path fuzz = stdfs::path(std::getenv("QV_SOURCE_DIR")) / "fuzz";
    int replayed = 0;
    for (const auto& target : fuzz::targets()) {
        const auto folder = fuzz / target.name / "regression";
        if (!stdfs::is_directory(folder)) {
            continue;
        }
        for (const auto& file : stdfs::directory_iterator(folder)) {
            SCOPED_TRACE(file.path().string());
            target.run(readFile(file.path()));
            ++replayed;
        }
    }
    EXPECT_GT(replayed, 0);
}

// Inputs too large to keep in git, made here: nesting far past every reader's cap.
TEST(FuzzRegression, DeeplyNestedInputsPassEveryTextTarget)
{
    const std::string xml = repeated("<a>", 30000) + repeated("</a>", 30000);
    const std::string json = repeated("[", 100000) + repeated("]", 100000);
    const std::string movie = R"({"format": "quillvane-movie", "version": 1, "frameRate": 24, "stage":
        {"width": 1, "height": 1}, "symbols": {"S": {"kind": "sprite", "children": [{"symbol": )" +
                              repeated(R"({"kind": "sprite", "children": [{"symbol": )", 20000) + "\"S\"" +
                              repeated("}]", 20001) + "}}}";
    for (const char* name : {"xml", "atlas", "download_record", "app_descriptor", "css"}) {
        SCOPED_TRACE(name);
        fuzz::findTarget(name)->run(xml);
    }
    fuzz::findTarget("json")->run(json);
    fuzz::findTarget("movie_read")->run(movie);
    fuzz::findTarget("movie_build")->run(movie);
}

// A nested chain of symbols placing each other, each named: no JSON nesting, yet deep building.
TEST(FuzzRegression, LongChainsOfNamedSymbolsPassTheMovieTargets)
{
    std::string symbols = R"("L0": {"kind": "sprite", "children": [{"symbol": "L1000"}]})";
    for (int i = 1; i <= 1000; ++i) {
        symbols += ", \"L" + std::to_string(i) + R"(": {"kind": "sprite", "children": [{"symbol": "L)" +
                   std::to_string(i - 1) + "\"}]}";
    }
    const std::string movie = R"({"format": "quillvane-movie", "version": 1, "frameRate": 24, "stage":
        {"width": 1, "height": 1}, "symbols": {)" + symbols + "}}";
    fuzz::findTarget("movie_read")->run(movie);
    fuzz::findTarget("movie_build")->run(movie);
}

// Clips nested 48 deep, each walking its 63 frames by gotos and then sending its child back to frame 1: every
// goto is nested in the one before, across the clips, until the chain is cut.
TEST(FuzzRegression, GotoChainsThroughNestedClipsPassTheMovieTargets)
{
    std::string symbols;
    for (int clip = 0; clip < 48; ++clip) {
        std::string actions;
        for (int frame = 1; frame < 63; ++frame) {
            actions += R"({"frame": )" + std::to_string(frame) + R"(, "do": "gotoAndStop", "to": )" +
                       std::to_string(frame + 1) + "}, ";
        }
        const bool last = clip == 47;
        actions += last ? R"({"frame": 63, "do": "stop"})" : R"({"frame": 63, "do": "gotoAndStop", "to": 1, "target": "c"})";
        symbols += (clip == 0 ? "" : ", ") + std::string("\"C") + std::to_string(clip) + R"(": {"kind": "clip", "frames": 63, )" +
                   (last ? "" : R"("children": [{"instance": "c", "symbol": "C)" + std::to_string(clip + 1) + "\"}], ") +
                   R"("actions": [)" + actions + "]}";
    }
    bothMovieTargets(movieText(symbols));
}

// One frame of 5,000 layers, and one layer of 100,000 one-frame spans: placing and checking stay near linear.
TEST(FuzzRegression, ManyLayersAndManySpansPassTheMovieTargets)
{
    std::string layers;
    for (int layer = 0; layer < 5000; ++layer) {
        layers += std::string(layer == 0 ? "" : ", ") + R"({"spans": [{"symbol": "D"}]})";
    }
    std::string spans;
    for (int frame = 1; frame <= 100000; ++frame) {
        const std::string f = std::to_string(frame);
        spans += std::string(frame == 1 ? "" : ", ") + R"({"symbol": "D", "firstFrame": )" + f + R"(, "lastFrame": )" + f + "}";
    }
    bothMovieTargets(movieText(R"("D": {"kind": "shape"}, "Layers": {"kind": "clip", "frames": 2, "layers": [)" + layers + "]}"));
    bothMovieTargets(movieText(R"("D": {"kind": "shape"}, "Spans": {"kind": "clip", "layers": [{"spans": [)" + spans + "]}]}"));
}

// The deepest movie the limits allow: every level of nesting a clip, the deepest walking frames by gotos until the
// chain is cut, above a text. Built, played and drawn (the top first), it fits a 1 MB stack.
TEST(FuzzRegression, TheDeepestMovieTheLimitsAllowPlaysOnAOneMegabyteStack)
{
    std::string symbols;
    for (int level = platform::movie::MovieFile::MaxNesting; level >= 2; --level) {
        symbols += "\"L" + std::to_string(level) + R"(": {"kind": "clip", "frames": 2, "children": [{"symbol": "L)" +
                   std::to_string(level - 1) + "\"}]}, ";
    }
    std::string actions;
    for (int frame = 1; frame < 70; ++frame) {
        actions += std::string(frame == 1 ? "" : ", ") + R"({"frame": )" + std::to_string(frame) +
                   R"(, "do": "gotoAndPlay", "to": )" + std::to_string(frame + 1) + "}";
    }
    symbols += R"("L1": {"kind": "clip", "frames": 70, "children": [{"symbol": "L0"}], "actions": [)" + actions +
               R"(]}, "L0": {"kind": "text", "text": "기역 니은", "box": {"width": 40, "height": 20}})";
    const std::string movie = movieText(symbols);
    EXPECT_NO_THROW(platform::core::make<platform::movie::MovieFile>(movie, "deep.movie.json")->validateAll());
    onStackOf(1 << 20, [&] { fuzz::findTarget("movie_build")->run(movie); });
}
