/*
 * Compares the cost per loop tick of a thousand running tweens with setting eased values by hand.
 * Both benchmarks step the one shared MainLoop by a single frame per round, so the loop's own cost
 * is on both sides. Because that loop is shared, each benchmark resets it before and after its
 * run.
 */
#include "platform/loop/MainLoop.h"
#include "platform/tween/Tween.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using platform::core::make;
using platform::loop::MainLoop;
using namespace platform::tween;

namespace {

constexpr int TweenCount = 1000;

class Box : public platform::core::Object {
public:
    double x() const { return m_x; }
    void x(double value) { m_x = value; }

private:
    double m_x = 0;
};

std::vector<std::shared_ptr<Box>> makeBoxes()
{
    std::vector<std::shared_ptr<Box>> boxes;
    for (int i = 0; i < TweenCount; ++i) {
        boxes.push_back(make<Box>());
    }
    return boxes;
}

// One tick of the loop with 1,000 endless tweens running (each one property, cubic in-out).
void BM_Tween_Step1000(benchmark::State& state)
{
    platform::loop::testing::resetMainLoop();
    auto boxes = makeBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        Tween::to(boxes[i], {prop(&Box::x, &Box::x, 100.0 + static_cast<double>(i))},
                  {.duration = 2.0, .ease = Ease::CubicInOut, .repeatCount = -1});
    }
    for (auto _ : state) {
        MainLoop::instance().stepFrames(1);
    }
    benchmark::DoNotOptimize(boxes.front()->x());
    state.SetItemsProcessed(state.iterations() * TweenCount);
    // The tweens never end on their own, so the loop is reset before the boxes go out of scope.
    platform::loop::testing::resetMainLoop();
}
BENCHMARK(BM_Tween_Step1000);

// Baseline: one tick of the empty loop plus the same eased values written straight through the setters.
void BM_Tween_Step1000_Direct(benchmark::State& state)
{
    platform::loop::testing::resetMainLoop();
    auto boxes = makeBoxes();
    double seconds = 0;
    for (auto _ : state) {
        MainLoop::instance().stepFrames(1);
        seconds += MainLoop::instance().frameIntervalMs() / 1000.0;
        // Keeps the fraction of a 2-second cycle: at 3.0 seconds, 1.5 less 1 gives 0.5, which
        // cubic in-out maps to 0.5, so box 0 gets 50 and box 999 gets 549.5. The boxes start at 0,
        // hence no start value in the product.
        double progress = seconds / 2.0 - static_cast<int>(seconds / 2.0);
        double eased = ease(Ease::CubicInOut, progress);
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            boxes[i]->x(eased * (100.0 + static_cast<double>(i)));
        }
    }
    benchmark::DoNotOptimize(boxes.front()->x());
    state.SetItemsProcessed(state.iterations() * TweenCount);
    platform::loop::testing::resetMainLoop();
}
BENCHMARK(BM_Tween_Step1000_Direct);

}  // namespace
