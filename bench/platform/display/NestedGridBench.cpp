#include "bench/platform/display/NestedGrids.h"

#include <benchmark/benchmark.h>

// Bounds, coordinates and the pointer through 4, 8 and 16 frames nested inside each other, each sliced by its
// grid; each round changes the innermost frame first, so every grid's slices are worked out again.
namespace {

void BM_NestedGrids_OuterBounds(benchmark::State& state)
{
    nestedGrids::Scene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        scene.nudge();
        benchmark::DoNotOptimize(scene.outer->getBounds(scene.stage));
    }
}

void BM_NestedGrids_InnerBoundsAndPoint(benchmark::State& state)
{
    nestedGrids::Scene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        scene.nudge();
        benchmark::DoNotOptimize(scene.inner->getBounds(scene.stage));
        benchmark::DoNotOptimize(scene.inner->globalToLocal({320, 245}));
    }
}

void BM_NestedGrids_TargetAt(benchmark::State& state)
{
    nestedGrids::Scene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        scene.nudge();
        benchmark::DoNotOptimize(scene.stage->targetAt(320, 245));
    }
}

}  // namespace

BENCHMARK(BM_NestedGrids_OuterBounds)->Arg(4)->Arg(8)->Arg(16)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NestedGrids_InnerBoundsAndPoint)->Arg(4)->Arg(8)->Arg(16)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NestedGrids_TargetAt)->Arg(4)->Arg(8)->Arg(16)->Unit(benchmark::kMicrosecond);
