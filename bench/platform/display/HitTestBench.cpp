/*
 * Times finding the object under a point in two ways over the same grid. One benchmark builds a
 * Stage of sprites and asks targetAt; the other rebuilds each outline in cairo and tests it, from
 * the last position back to the first. The outline is written out separately in each, so a change
 * to its sizes must be made in both for the figures to stay comparable.
 */
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/loop/MainLoop.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <memory>
#include <vector>

// The pointer against 200 drawn shapes (circles and rounded boxes in a grid, the point over the bottom one so
// that every shape above it is tested), against cairo's own in-fill test of the same paths.
namespace {

using platform::core::make;
using namespace platform::display;

struct Spot {
    double x, y;
};

std::vector<Spot> spots()
{
    std::vector<Spot> result;
    for (int i = 0; i < 200; ++i) {
        result.push_back({20.0 + (i % 20) * 48, 20.0 + (i / 20) * 70});
    }
    return result;
}

// Seen from the first spot at (20, 20) the point is (2, 5): inside the rounded corner, 4.1 from
// its centre (6, 6) with radius 6, and clear of the circle.
constexpr double ProbeX = 22;
constexpr double ProbeY = 25;

void BM_HitTest_200Shapes_Stage(benchmark::State& state)
{
    platform::loop::testing::resetMainLoop();
    auto stage = make<Stage>(1024, 768);
    for (const auto& s : spots()) {
        auto button = make<Sprite>();
        auto shape = make<Shape>();
        shape->graphics().beginFill(0x336699);
        shape->graphics().drawRoundRect(0, 0, 40, 60, 12);
        shape->graphics().drawCircle(20, 30, 10);
        button->addChild(shape);
        button->x(s.x);
        button->y(s.y);
        stage->addChild(button);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(stage->targetAt(ProbeX, ProbeY));
    }
}

void BM_HitTest_200Shapes_DirectCairo(benchmark::State& state)
{
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1), cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()), cairo_destroy);
    cairo_set_fill_rule(cr.get(), CAIRO_FILL_RULE_EVEN_ODD);
    auto all = spots();
    for (auto _ : state) {
        bool hit = false;
        for (auto it = all.rbegin(); it != all.rend() && !hit; ++it) {
            cairo_new_path(cr.get());
            cairo_save(cr.get());
            cairo_translate(cr.get(), it->x, it->y);
            cairo_move_to(cr.get(), 6, 0);
            cairo_arc(cr.get(), 34, 6, 6, -1.5708, 0);
            cairo_arc(cr.get(), 34, 54, 6, 0, 1.5708);
            cairo_arc(cr.get(), 6, 54, 6, 1.5708, 3.14159);
            cairo_arc(cr.get(), 6, 6, 6, 3.14159, 4.71239);
            cairo_close_path(cr.get());
            // Without a new sub-path cairo would join the circle to the rectangle with a line from
            // the current point.
            cairo_new_sub_path(cr.get());
            cairo_arc(cr.get(), 20, 30, 10, 0, 6.28318);
            // The path keeps its translated place, while the restore puts the probe back into
            // stage coordinates; without it the point would shift along with each shape.
            cairo_restore(cr.get());
            hit = cairo_in_fill(cr.get(), ProbeX, ProbeY);
        }
        benchmark::DoNotOptimize(hit);
    }
}

}  // namespace

BENCHMARK(BM_HitTest_200Shapes_Stage);
BENCHMARK(BM_HitTest_200Shapes_DirectCairo);
