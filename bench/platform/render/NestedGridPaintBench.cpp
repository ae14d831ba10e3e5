#include "bench/platform/display/NestedGrids.h"
#include "platform/render/FrameBuffer.h"
#include "platform/render/Renderer.h"

#include <benchmark/benchmark.h>

// The first paint of 4, 8 and 16 frames nested inside each other, each sliced by its grid, on a 1024 x 768
// stage: a new renderer each round, so nothing is cached.
namespace {

using platform::core::make;

void BM_NestedGrids_FirstPaint(benchmark::State& state)
{
    nestedGrids::Scene scene(static_cast<int>(state.range(0)));
    auto frame = make<platform::render::FrameBuffer>(1024, 768);
    for (auto _ : state) {
        scene.nudge();
        auto cold = make<platform::render::Renderer>();
        cold->render(*scene.stage, *frame);
        benchmark::DoNotOptimize(frame->data());
    }
}

}  // namespace

BENCHMARK(BM_NestedGrids_FirstPaint)->Arg(4)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond);
