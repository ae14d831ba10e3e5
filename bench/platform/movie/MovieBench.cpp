/*
 * Times reading movie files and running the clips made from them, with baselines that do
 * comparable work without the movie code. The input is JSON text put together in memory before the
 * timed loops, so building that text is not measured. The clip benchmarks work on process-wide
 * state, the main loop and the current application domain, and reset what they use at the start
 * and again at the end, so that one benchmark does not run on what another left behind.
 */
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/loop/MainLoop.h"
#include "platform/movie/ApplicationDomain.h"
#include "platform/movie/MovieFile.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <string>

using platform::core::make;

namespace {

// A generated movie shaped like the app's art: per group of four symbols a filled shape, a stroke path, a
// 100-frame guide clip with a marker following the path, and a 100-frame reveal mask of one stroke per frame.
std::string generatedMovie(int symbols)
{
    std::string paths;
    std::string body;
    // Only whole groups are made: 100 symbols give 25 groups and a remainder is dropped. Names are
    // numbered by group, so 8 symbols give Guide0 and Guide1.
    for (int i = 0; i < symbols / 4; ++i) {
        const std::string n = std::to_string(i);
        std::string points;
        for (int p = 0; p < 100; ++p) {
            // Point p lies at (100 + 3p, 200 + 7p mod 50), so point 8 is (124, 206).
            // BM_MovieClip_BaselineMoveByCode200 repeats this formula.
            points += (p ? ", " : "") + std::to_string(100 + p * 3) + ", " + std::to_string(200 + (p * 7) % 50);
        }
        paths += (i ? ", " : "") + std::string("\"stroke") + n + "\": [" + points + "]";
        // A raw string ends just before the group number and the next one begins with the quote
        // that closes the JSON name, so group 0 reads "Line0". The symbols refer to each other and
        // to the stroke path by these names, so all of them must carry the same n.
        body += "\"Dot" + n + R"(": {"kind": "shape", "graphics": [{"op": "beginFill", "color": "#ff8800"},
            {"op": "drawCircle", "x": 0, "y": 0, "radius": 20}, {"op": "drawRoundRect", "x": -30, "y": -30,
            "width": 60, "height": 60, "ellipseWidth": 12}, {"op": "endFill"}]},
        "Line)" + n + R"(": {"kind": "shape", "graphics": [{"op": "stroke", "path": "stroke)" + n +
                R"(", "thickness": 40, "color": "#3366cc"}]},
        "Guide)" + n + R"(": {"kind": "clip", "frames": 100, "actions": [{"frame": 100, "do": "stop"}],
            "layers": [{"spans": [{"instance": "motion0", "symbol": "Line)" + n + R"("}]},
                       {"spans": [{"instance": "mvObj", "symbol": "Dot)" + n + R"(", "follow": {"path": "stroke)" + n +
                R"("}}]}]},
        "Mask)" + n + R"(": {"kind": "clip", "layers": [{"spans": [)";
        for (int f = 1; f <= 100; ++f) {
            // Frame f draws the path up to point f - 1, so frame 1 reaches point 0 and frame 100
            // reaches point 99, the last. Each span carries its own inline shape, so one mask adds
            // 100 shapes that the symbol count leaves out.
            body += std::string(f > 1 ? ", " : "") + R"({"firstFrame": )" + std::to_string(f) +
                    R"(, "lastFrame": )" + std::to_string(f) +
                    R"(, "symbol": {"kind": "shape", "graphics": [{"op": "stroke", "path": "stroke)" + n +
                    R"(", "to": )" + std::to_string(f - 1) + R"(, "thickness": 70}]}})";
        }
        body += "]}]}" + std::string(i + 1 < symbols / 4 ? ",\n" : "\n");
    }
    return R"({"format": "quillvane-movie", "version": 1, "frameRate": 24, "stage": {"width": 1024, "height": 768},
        "paths": {)" + paths + R"(}, "symbols": {)" + body + "}}";
}

void BM_MovieFile_Load(benchmark::State& state)
{
    const std::string text = generatedMovie(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto file = make<platform::movie::MovieFile>(text, "bench.movie.json");
        benchmark::DoNotOptimize(file);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
    state.counters["symbols"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_MovieFile_Load)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

// The same file read completely: every symbol checked and turned into its definition.
void BM_MovieFile_LoadAndReadAll(benchmark::State& state)
{
    const std::string text = generatedMovie(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto file = make<platform::movie::MovieFile>(text, "bench.movie.json");
        // BM_MovieFile_Load times the construction alone, so the gap between the two is the cost
        // of this call.
        file->validateAll();
        benchmark::DoNotOptimize(file);
    }
}
BENCHMARK(BM_MovieFile_LoadAndReadAll)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

// Baseline: nlohmann-json building the whole document tree of the same text.
void BM_MovieFile_BaselineJsonTree(benchmark::State& state)
{
    const std::string text = generatedMovie(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto tree = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(tree);
    }
}
BENCHMARK(BM_MovieFile_BaselineJsonTree)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

// 200 playing guide clips on the stage, each moving its marker along a path: one tick advances them all.
void BM_MovieClip_Advance200(benchmark::State& state)
{
    platform::loop::testing::resetMainLoop();
    // The reset comes before the domain is fetched, so the movie is not added beside one from an
    // earlier benchmark.
    platform::movie::testing::resetApplicationDomains();
    auto domain = platform::movie::ApplicationDomain::currentDomain();
    domain->addMovie(make<platform::movie::MovieFile>(generatedMovie(8), "bench.movie.json"));
    auto stage = make<platform::display::Stage>();
    std::vector<std::shared_ptr<platform::display::MovieClip>> clips;
    for (int i = 0; i < 200; ++i) {
        auto clip = domain->createClip("Guide" + std::to_string(i % 2));
        // The movie stops each guide on frame 100, so without this script the clips would stand
        // still after one pass and the loop would time idle ticks. Index 99 counts from zero and
        // means frame 100, while gotoAndPlay counts from one.
        clip->addFrameScript(99, [](platform::display::MovieClip& c) { c.gotoAndPlay(1); });
        stage->addChild(clip);
        clips.push_back(clip);
    }
    auto& loop = platform::loop::MainLoop::instance();
    // One tick before the timed loop keeps the work of the first tick out of the figures.
    loop.tick();
    for (auto _ : state) {
        loop.tick();
    }
    benchmark::DoNotOptimize(clips.front()->currentFrame());
    platform::loop::testing::resetMainLoop();
    platform::movie::testing::resetApplicationDomains();
}
BENCHMARK(BM_MovieClip_Advance200)->Unit(benchmark::kMicrosecond);

// Baseline: code moving the same 200 markers by hand each tick.
void BM_MovieClip_BaselineMoveByCode200(benchmark::State& state)
{
    platform::loop::testing::resetMainLoop();
    auto stage = make<platform::display::Stage>();
    std::vector<std::shared_ptr<platform::display::Shape>> markers;
    for (int i = 0; i < 200; ++i) {
        auto holder = make<platform::display::Sprite>();
        auto marker = make<platform::display::Shape>();
        marker->graphics().beginFill(0xff8800);
        marker->graphics().drawCircle(0, 0, 20);
        // The empty shape takes the place of the guide's line layer, so a holder has two children
        // as a guide clip does.
        holder->addChild(make<platform::display::Shape>());
        holder->addChild(marker);
        stage->addChild(holder);
        markers.push_back(marker);
    }
    auto& loop = platform::loop::MainLoop::instance();
    int frame = 0;
    for (auto _ : state) {
        frame = (frame + 1) % 100;
        for (auto& marker : markers) {
            marker->x(100 + frame * 3);
            marker->y(200 + (frame * 7) % 50);
        }
        // The tick runs here too, so the comparison with BM_MovieClip_Advance200 is about how the
        // markers are moved.
        loop.tick();
    }
    platform::loop::testing::resetMainLoop();
}
BENCHMARK(BM_MovieClip_BaselineMoveByCode200)->Unit(benchmark::kMicrosecond);

// Building a clip whose N layers all show on frame 1: its N children are built and placed at once.
void BM_MovieClip_PlaceLayers(benchmark::State& state)
{
    platform::loop::testing::resetMainLoop();
    platform::movie::testing::resetApplicationDomains();
    std::string layers;
    for (int i = 0; i < state.range(0); ++i) {
        layers += std::string(i ? ", " : "") + R"({"spans": [{"symbol": "D"}]})";
    }
    auto domain = platform::movie::ApplicationDomain::currentDomain();
    domain->addMovie(make<platform::movie::MovieFile>(
        R"({"format": "quillvane-movie", "version": 1, "frameRate": 24, "stage": {"width": 64, "height": 48},
            "symbols": {"D": {"kind": "shape"}, "Many": {"kind": "clip", "layers": [)" + layers + "]}}}",
        "bench.movie.json"));
    for (auto _ : state) {
        auto clip = domain->createClip("Many");
        benchmark::DoNotOptimize(clip->numChildren());
    }
    // The sizes double, so the fit can tell linear from quadratic building: from 4000 to 8000
    // layers the time grows about twofold if linear, fourfold if quadratic.
    state.SetComplexityN(state.range(0));
    platform::loop::testing::resetMainLoop();
    platform::movie::testing::resetApplicationDomains();
}
BENCHMARK(BM_MovieClip_PlaceLayers)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond)->Complexity();

// Reading one clip whose single layer holds N one-frame spans (the overlap check included).
void BM_MovieFile_ReadSpans(benchmark::State& state)
{
    std::string spans;
    for (int f = 1; f <= state.range(0); ++f) {
        // Span f covers frame f alone, so neighbours touch but never share a frame, and the whole
        // list passes the overlap check.
        spans += std::string(f > 1 ? ", " : "") + R"({"symbol": "D", "firstFrame": )" + std::to_string(f) +
                 R"(, "lastFrame": )" + std::to_string(f) + "}";
    }
    const std::string text = R"({"format": "quillvane-movie", "version": 1, "frameRate": 24,
        "stage": {"width": 64, "height": 48}, "symbols": {"D": {"kind": "shape"}, "Long": {"kind": "clip",
        "layers": [{"spans": [)" + spans + "]}]}}}";
    for (auto _ : state) {
        // A new file is made in each iteration, so nothing read for Long in one pass can serve the
        // next; its construction is part of the time.
        auto file = make<platform::movie::MovieFile>(text, "bench.movie.json");
        benchmark::DoNotOptimize(file->symbol("Long"));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MovieFile_ReadSpans)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
