#include "platform/movie/MovieFile.h"

#include "platform/movie/MovieFormatError.h"
#include "tests/platform/movie/MovieFixtures.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using platform::core::make;
using platform::movie::MovieFile;
using platform::movie::MovieFormatError;
using platform::movie::SymbolKind;
using moviefixtures::movie;
using moviefixtures::movieText;

static_assert(!std::is_copy_constructible_v<MovieFile>);

TEST(MovieFile, ReadsTheTopLevelAndListsSymbolsInFileOrder)
{
    auto file = movie(R"({"B": {"kind": "shape"}, "A": {"kind": "clip"}})", R"("root": "A", )");
    EXPECT_EQ(file->frameRate(), 24);
    EXPECT_EQ(file->stageWidth(), 1024);
    EXPECT_EQ(file->stageHeight(), 768);
    EXPECT_EQ(file->root(), "A");
    EXPECT_EQ(file->symbolNames(), (std::vector<std::string>{"B", "A"}));
    EXPECT_TRUE(file->hasSymbol("A"));
    EXPECT_FALSE(file->hasSymbol("C"));
    EXPECT_EQ(file->symbol("C"), nullptr);
    EXPECT_EQ(file->symbol("A")->kind, SymbolKind::Clip);
}

TEST(MovieFile, ReadsASymbolOnlyOnFirstUseAndKeepsIt)
{
    // "Broken" would fail if it were read: loading still succeeds, and only its own use fails.
    auto file = movie(R"({"Good": {"kind": "shape"}, "Broken": {"kind": "shape", "graphics": [{"op": "wobble"}]}})");
    auto good = file->symbol("Good");
    EXPECT_EQ(file->symbol("Good"), good);
    EXPECT_THROW(file->symbol("Broken"), MovieFormatError);
    EXPECT_THROW(file->validateAll(), MovieFormatError);
}

TEST(MovieFile, AMissingFileOrAFolderIsAFormatErrorNamingIt)
{
    const support::TempFolder folder{"qv-movie-file"};
    for (const std::string& path : {std::string("/nonexistent/art.movie.json"), folder.path().string()}) {
        SCOPED_TRACE(path);
        try {
            (void)MovieFile::load(path);
            ADD_FAILURE() << "no error";
        } catch (const MovieFormatError& error) {
            EXPECT_EQ(error.message(), path + ": the file cannot be opened (missing, a folder or unreadable)");
            EXPECT_EQ(error.file(), path);
        }
    }
}

TEST(MovieFile, ClipLengthDefaultsToTheHighestFrameUsedAndSpansToTheClipsEnd)
{
    auto file = movie(R"({"Dot": {"kind": "shape"},
        "Clip": {"kind": "clip", "layers": [
            {"spans": [{"symbol": "Dot", "firstFrame": 3}]},
            {"spans": [{"instance": "a", "symbol": "Dot", "firstFrame": 1, "lastFrame": 7}]}],
            "actions": [{"frame": 9, "do": "stop"}]}})");
    const auto& timeline = *file->symbol("Clip")->timeline;
    EXPECT_EQ(timeline.totalFrames, 9);
    ASSERT_EQ(timeline.spans.size(), 2u);
    EXPECT_EQ(timeline.spans[0].instanceName, "instance1");
    EXPECT_EQ(timeline.spans[0].lastFrame, 9);
    EXPECT_EQ(timeline.spans[1].depth, 1);
}

TEST(MovieFile, KeyframesInheritEarlierValuesAndInterpolateLinearly)
{
    auto file = movie(R"({"Dot": {"kind": "shape"},
        "Clip": {"kind": "clip", "frames": 20, "layers": [{"spans": [{"symbol": "Dot", "x": 5, "alpha": 0.5,
            "keyframes": [{"frame": 3, "y": 10}, {"frame": 11, "x": 85, "y": 50, "alpha": 1, "tween": false},
                          {"frame": 15, "x": 0}]}]}]}})");
    const auto& span = file->symbol("Clip")->timeline->spans[0];
    struct Case {
        int frame;
        double x, y, alpha;
    } cases[] = {
        {1, 5, 10, 0.5},    // before the first keyframe, the first holds
        {3, 5, 10, 0.5},    // the first keyframe starts from the span's own placement
        {7, 45, 30, 0.75},  // halfway between frames 3 and 11
        {13, 85, 50, 1},    // "tween": false holds until the next keyframe
        {15, 0, 50, 1},     // unnamed properties carry on
        {20, 0, 50, 1},     // after the last keyframe, the last holds
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("frame " + std::to_string(c.frame));
        const auto placement = platform::display::Timeline::placementAt(span, c.frame);
        EXPECT_DOUBLE_EQ(placement.matrix.tx, c.x);
        EXPECT_DOUBLE_EQ(placement.matrix.ty, c.y);
        EXPECT_DOUBLE_EQ(placement.alpha, c.alpha);
    }
}

TEST(MovieFile, FollowWalksANamedPathAndAddsTheKeyframedPosition)
{
    auto file = movie(R"({"Dot": {"kind": "shape"},
        "Clip": {"kind": "clip", "layers": [{"spans": [{"symbol": "Dot", "firstFrame": 2, "lastFrame": 9, "x": 1000,
            "follow": {"path": "p", "step": 0.5}}]}]}})",
                      R"("paths": {"p": [0, 0, 10, 0, 10, 20]}, )");
    const auto& span = file->symbol("Clip")->timeline->spans[0];
    struct Case {
        int frame;
        double x, y;
    } cases[] = {{2, 1000, 0}, {3, 1005, 0}, {4, 1010, 0}, {5, 1010, 10}, {6, 1010, 20}, {9, 1010, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE("frame " + std::to_string(c.frame));
        const auto placement = platform::display::Timeline::placementAt(span, c.frame);
        EXPECT_DOUBLE_EQ(placement.matrix.tx, c.x);
        EXPECT_DOUBLE_EQ(placement.matrix.ty, c.y);
    }
}

TEST(MovieFile, RotationAndScaleMakeTheRuntimesMatrix)
{
    auto file = movie(R"({"Dot": {"kind": "shape"},
        "Clip": {"kind": "clip", "layers": [{"spans": [{"symbol": "Dot", "x": 3, "y": 4, "scaleX": 2, "scaleY": 3,
            "rotation": 90}]}]}})");
    const auto m = platform::display::Timeline::placementAt(file->symbol("Clip")->timeline->spans[0], 1).matrix;
    EXPECT_NEAR(m.a, 0, 1e-12);
    EXPECT_NEAR(m.b, 2, 1e-12);
    EXPECT_NEAR(m.c, -3, 1e-12);
    EXPECT_NEAR(m.d, 0, 1e-12);
    EXPECT_EQ(m.tx, 3);
    EXPECT_EQ(m.ty, 4);
}

// Faults a generator can make, and what the reader says about each: the place, then the reason.
TEST(MovieFile, ReportsEachFaultWithTheFileThePlaceAndTheReason)
{
    struct Case {
        const char* name;
        std::string text;
        std::string symbol;  // empty: the fault shows when the file is loaded; else when this symbol is read
        std::string message;
    };
    const std::string dot = R"("Dot": {"kind": "shape"}, )";
    auto clip = [&](const std::string& body) { return movieText("{" + dot + R"("C": {"kind": "clip", )" + body + "}}"); };
    const Case cases[] = {
        {"empty", "", "", "test.movie.json: line 1, column 1: the file is empty; expected a JSON object"},
        {"not an object", "[1]", "", "test.movie.json: line 1, column 1: a movie file is a JSON object"},
        {"truncated", "{\"format\": \"quillvane-movie\",\n  \"symbols\": {", "",
         "test.movie.json: line 2, column 15: unexpected end of the file; expected a member name in double quotes"},
        {"trailing comma", "{\"a\": [1, 2,]}", "", "test.movie.json: line 1, column 13: a trailing ',' is not allowed"},
        {"bad escape", R"({"a": "\q"})", "", "test.movie.json: line 1, column 9: unknown escape '\\q'"},
        {"bad utf-8", "{\"a\": \"\xC3\x28\"}", "", "test.movie.json: line 1, column 8: invalid UTF-8 in a text value"},
        {"leading zero", R"({"a": 012})", "", "test.movie.json: line 1, column 7: a number must not start with 0"},
        {"too deep", std::string(300, '[') + std::string(300, ']'), "",
         "test.movie.json: line 1, column 258: values are nested more than 256 deep"},
        {"wrong format", R"({"format": "other", "version": 1})", "",
         "test.movie.json: /format: expected \"quillvane-movie\", found \"other\""},
        {"newer version", R"({"format": "quillvane-movie", "version": 2})", "",
         "test.movie.json: /version: version 2 is newer than this reader (version 1)"},
        {"frame rate out of range", movieText("{}").replace(movieText("{}").find("24"), 2, "0"), "",
         "test.movie.json: /frameRate: 0 is out of range 1..240"},
        {"missing symbols", R"({"format": "quillvane-movie", "version": 1, "frameRate": 24,
            "stage": {"width": 1, "height": 1}})",
         "", "test.movie.json: /: missing required key \"symbols\""},
        {"unknown top-level key", movieText("{}", R"("colour": 1, )"), "",
         "test.movie.json: /colour: unknown key \"colour\""},
        {"duplicate symbol", movieText(R"({"A": {"kind": "shape"}, "A": {"kind": "clip"}})"), "",
         "test.movie.json: /symbols/A: the linkage name \"A\" is defined twice"},
        {"bad linkage name", movieText(R"({"a b": {"kind": "shape"}})"), "",
         "test.movie.json: /symbols/a b: \"a b\" is no linkage name (1..200 letters, digits, '_', '$' or '.')"},
        {"missing root", movieText("{}", R"("root": "Main", )"), "", "test.movie.json: /root: no symbol named \"Main\""},
        {"unknown kind", movieText(R"({"S": {"kind": "video"}})"), "S",
         "test.movie.json: /symbols/S/kind: unknown symbol kind \"video\"; expected clip, sprite, shape, bitmap, text "
         "or sound"},
        {"unknown key", clip(R"("frame": 3)"), "C", "test.movie.json: /symbols/C/frame: unknown key \"frame\""},
        {"unknown child symbol", clip(R"("layers": [{"spans": [{"symbol": "Nope"}]}])"), "C",
         "test.movie.json: /symbols/C/layers/0/spans/0/symbol: no symbol named \"Nope\" in this file"},
        {"span past the end", clip(R"("frames": 5, "layers": [{"spans": [{"symbol": "Dot", "lastFrame": 6}]}])"), "C",
         "test.movie.json: /symbols/C/layers/0/spans/0: lastFrame 6 is past the last frame 5 of C"},
        {"overlapping spans",
         clip(R"("layers": [{"spans": [{"symbol": "Dot", "lastFrame": 4}, {"symbol": "Dot", "firstFrame": 4}]}])"),
         "C",
         "test.movie.json: /symbols/C/layers/0/spans/1: this span (frames 4..4) overlaps another span of its layer "
         "(frames 1..4) in C"},
        {"overlapping spans apart in the list",
         clip(R"("layers": [{"spans": [{"symbol": "Dot", "lastFrame": 2}, {"symbol": "Dot", "firstFrame": 6},
            {"symbol": "Dot", "firstFrame": 3, "lastFrame": 5}, {"symbol": "Dot", "firstFrame": 4, "lastFrame": 4}]}])"),
         "C",
         "test.movie.json: /symbols/C/layers/0/spans/3: this span (frames 4..4) overlaps another span of its layer "
         "(frames 3..5) in C"},
        {"keyframe outside its span",
         clip(R"("layers": [{"spans": [{"symbol": "Dot", "lastFrame": 3, "keyframes": [{"frame": 5}]}]}])"), "C",
         "test.movie.json: /symbols/C/layers/0/spans/0: a keyframe at frame 5 lies outside the span 1..3"},
        {"keyframes out of order",
         clip(R"("layers": [{"spans": [{"symbol": "Dot", "keyframes": [{"frame": 5}, {"frame": 2}]}]}])"), "C",
         "test.movie.json: /symbols/C/layers/0/spans/0/keyframes/1/frame: keyframes must be in increasing frame "
         "order; 2 follows 5"},
        {"alpha out of range", clip(R"("layers": [{"spans": [{"symbol": "Dot", "alpha": 1.5}]}])"), "C",
         "test.movie.json: /symbols/C/layers/0/spans/0/alpha: 1.5 is out of range 0..1"},
        {"matrix and x", clip(R"("layers": [{"spans": [{"symbol": "Dot", "x": 1, "matrix": [1, 0, 0, 1, 0, 0]}]}])"),
         "C", "test.movie.json: /symbols/C/layers/0/spans/0: give either \"matrix\" or \"x\" and its kin, not both"},
        {"frame not a whole number", clip(R"("actions": [{"frame": 1.5, "do": "stop"}])"), "C",
         "test.movie.json: /symbols/C/actions/0/frame: expected a whole number, found 1.5"},
        {"unknown action", clip(R"("actions": [{"frame": 1, "do": "jump"}])"), "C",
         "test.movie.json: /symbols/C/actions/0/do: unknown frame action \"jump\"; expected stop, play, gotoAndPlay, "
         "gotoAndStop or event"},
        {"goto a missing label", clip(R"("actions": [{"frame": 1, "do": "gotoAndStop", "to": "end"}])"), "C",
         "test.movie.json: /symbols/C/actions/0/to: frame 1 goes to the label \"end\", which C does not have"},
        {"goto past the end", clip(R"("frames": 3, "actions": [{"frame": 1, "do": "gotoAndPlay", "to": 4}])"), "C",
         "test.movie.json: /symbols/C/actions/0/to: frame 1 goes to frame 4 is past the last frame 3 of C"},
        {"mask of nothing", clip(R"("layers": [{"spans": [{"symbol": "Dot", "mask": "ghost"}]}])"), "C",
         "test.movie.json: /symbols/C/layers/0/spans/0/mask: the mask names the instance \"ghost\", which no other "
         "placement here has"},
        {"unknown graphics op", movieText(R"({"S": {"kind": "shape", "graphics": [{"op": "drawStar"}]}})"), "S",
         "test.movie.json: /symbols/S/graphics/0/op: unknown graphics command \"drawStar\""},
        {"negative radius",
         movieText(R"({"S": {"kind": "shape", "graphics": [{"op": "drawCircle", "x": 0, "y": 0, "radius": -1}]}})"), "S",
         "test.movie.json: /symbols/S/graphics/0/radius: -1 is out of range 0..10000000"},
        {"bad colour", movieText(R"({"S": {"kind": "shape", "graphics": [{"op": "beginFill", "color": "red"}]}})"), "S",
         "test.movie.json: /symbols/S/graphics/0/color: expected a colour \"#rrggbb\" or a number, found \"red\""},
        {"odd point list", movieText(R"({"S": {"kind": "shape", "graphics": [{"op": "polyline", "points": [1, 2, 3]}]}})"),
         "S",
         "test.movie.json: /symbols/S/graphics/0/points: a point list needs an even number of coordinates, at least "
         "one point; found 3 numbers"},
        {"stroke past its path",
         movieText(R"({"S": {"kind": "shape", "graphics": [{"op": "stroke", "path": "p", "to": 2, "thickness": 5}]}})",
                   R"("paths": {"p": [0, 0, 1, 1]}, )"),
         "S", "test.movie.json: /symbols/S/graphics/0/to: 2 is out of range 0..1"},
        {"gradient lengths differ",
         movieText(R"({"S": {"kind": "shape", "graphics": [{"op": "beginGradientFill", "type": "linear",
            "colors": [1, 2], "alphas": [1], "ratios": [0, 255], "box": {"width": 1, "height": 1}}]}})"),
         "S", "test.movie.json: /symbols/S/graphics/0: colors, alphas and ratios must have the same length (2, 1, 2)"},
        {"file outside the folder", movieText(R"({"S": {"kind": "bitmap", "file": "../secret.png"}})"), "S",
         "test.movie.json: /symbols/S/file: \"../secret.png\" must stay inside the movie's folder (no '..' or empty "
         "parts)"},
        {"absolute file", movieText(R"({"S": {"kind": "sound", "file": "/etc/passwd"}})"), "S",
         "test.movie.json: /symbols/S/file: \"/etc/passwd\" must be a relative path with '/' inside the movie's folder"},
        {"placed sound", movieText(R"({"C": {"kind": "clip", "layers": [{"spans": [{"symbol": {"kind": "sound",
            "file": "a.wav"}}]}]}})"),
         "C", "test.movie.json: /symbols/C/layers/0/spans/0/symbol: a sound cannot be placed"},
        {"number too large at the top", movieText("{}").replace(movieText("{}").find("24"), 2, "1e400"), "",
         "test.movie.json: /frameRate: unreadable JSON: number overflow parsing '1e400'"},
        {"number too large in the paths", movieText("{}", R"("paths": {"p": [0, 1e400]}, )"), "",
         "test.movie.json: /paths: unreadable JSON: number overflow parsing '1e400'"},
        {"number too large in a symbol",
         movieText(R"({"S": {"kind": "shape", "graphics": [{"op": "drawCircle", "x": 1e400, "y": 0, "radius": 1}]}})"),
         "S", "test.movie.json: /symbols/S: unreadable JSON: number overflow parsing '1e400'"},
        {"symbol placing itself", movieText(R"({"A": {"kind": "sprite", "children": [{"symbol": "A"}]}})"), "A",
         "test.movie.json: /symbols/A: a symbol places itself: A > A"},
        {"symbols placing each other", movieText(R"({"Dot": {"kind": "shape"},
            "A": {"kind": "clip", "frames": 3, "layers": [{"spans": [{"symbol": "Dot"}]},
                {"spans": [{"symbol": "B", "firstFrame": 3}]}]},
            "B": {"kind": "sprite", "children": [{"symbol": {"kind": "sprite", "children": [{"symbol": "A"}]}}]}})"),
         "A", "test.movie.json: /symbols/B: a symbol places itself: A > B > A"},
        {"text box wider than the layout holds",
         movieText(R"({"S": {"kind": "text", "box": {"width": 2097152, "height": 10}}})"), "S",
         "test.movie.json: /symbols/S/box/width: 2097152 is out of range 0..2097151"},
        {"bad text align", movieText(R"({"S": {"kind": "text", "align": "middle"}})"), "S",
         "test.movie.json: /symbols/S/align: align must be \"left\", \"center\" or \"right\", found \"middle\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            auto file = make<MovieFile>(c.text, "test.movie.json");
            if (c.symbol.empty()) {
                ADD_FAILURE() << "the file loaded";
                continue;
            }
            (void)file->symbol(c.symbol);
            ADD_FAILURE() << "the symbol was read";
        } catch (const MovieFormatError& error) {
            EXPECT_EQ(error.message(), c.message);
        }
    }
}

// A symbol may hold MaxNesting levels of symbols, inline ones included; one more is refused.
TEST(MovieFile, NestingIsCappedAtMaxNestingLevels)
{
    auto chain = [](int levels, const std::string& bottom) {
        std::string symbols = R"({"L0": )" + bottom;
        for (int i = 1; i <= levels; ++i) {
            symbols += ", \"L" + std::to_string(i) + R"(": {"kind": "sprite", "children": [{"symbol": "L)" +
                       std::to_string(i - 1) + R"("}]})";
        }
        return symbols + "}";
    };
    const std::string top = "L" + std::to_string(MovieFile::MaxNesting);
    EXPECT_NO_THROW(movie(chain(MovieFile::MaxNesting, R"({"kind": "shape"})"))->validateAll());
    const std::string tooDeep[] = {chain(MovieFile::MaxNesting + 1, R"({"kind": "shape"})"),
                                   chain(MovieFile::MaxNesting, R"({"kind": "sprite", "children": [{"symbol": {"kind": "shape"}}]})"),
                                   chain(100000, R"({"kind": "shape"})")};
    for (const auto& symbols : tooDeep) {
        auto file = movie(symbols);
        const std::string& name = file->symbolNames().back();
        try {
            (void)file->symbol(name);
            ADD_FAILURE() << "the symbol was read";
        } catch (const MovieFormatError& error) {
            EXPECT_EQ(error.place(), "/symbols/" + name);
            EXPECT_NE(error.reason().find(" nests symbols more than 128 levels deep (through L"), std::string::npos)
                << error.reason();
        }
    }
}

// Cut and corrupted versions of a valid file only ever give MovieFormatError, whatever is used of them.
TEST(MovieFile, DamagedFilesNeverGiveAnythingButFormatErrors)
{
    const std::string valid = movieText(R"({
        "Dot": {"kind": "shape", "graphics": [{"op": "beginFill", "color": "#ff0000"},
            {"op": "drawCircle", "x": 0, "y": 0, "radius": 5}, {"op": "stroke", "path": "p", "thickness": 3}]},
        "Word": {"kind": "text", "text": "개미", "size": 40, "box": {"width": 100, "height": 50}},
        "Clip": {"kind": "clip", "frames": 10, "labels": [{"frame": 2, "name": "on"}],
            "actions": [{"frame": 1, "do": "stop"}, {"frame": 10, "do": "event", "type": "complete"}],
            "layers": [{"spans": [{"instance": "dot", "symbol": "Dot", "keyframes": [{"frame": 1, "x": 0},
                {"frame": 10, "x": 100, "alpha": 0.5}], "follow": {"path": "p"}}]},
                {"spans": [{"instance": "m", "symbol": {"kind": "shape"}, "mask": "dot", "lastFrame": 5}]}]}})",
                                        R"("root": "Clip", "paths": {"p": [0, 0, 5, 5, 10, 0]}, )");
    make<MovieFile>(valid, "valid.movie.json")->validateAll();

    std::uint32_t seed = 12345;
    auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    const char replacements[] = {'{', '}', '[', ']', ',', ':', '"', '\\', '0', '-', 'x', ' ', '\xFF', '\x01', 'e'};
    for (std::size_t cut = 0; cut < valid.size(); cut += 7) {
        std::string damaged = valid.substr(0, cut);
        try {
            make<MovieFile>(damaged, "damaged.movie.json")->validateAll();
        } catch (const MovieFormatError&) {
        }
    }
    for (int round = 0; round < 1500; ++round) {
        std::string damaged = valid;
        const int edits = 1 + static_cast<int>(next() % 3);
        for (int e = 0; e < edits; ++e) {
            damaged[next() % damaged.size()] = replacements[next() % sizeof replacements];
        }
        try {
            make<MovieFile>(damaged, "damaged.movie.json")->validateAll();
        } catch (const MovieFormatError&) {
        }
    }
}
