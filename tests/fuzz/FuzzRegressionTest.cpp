#include "fuzz/FuzzTargets.h"

#include "runtime/net/XmlDocument.h"

#include "platform/movie/MovieFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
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
