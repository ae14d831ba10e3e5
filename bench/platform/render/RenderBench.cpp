/*
 * Times the path from a display tree to pixels in four situations, with a plain cairo version
 * beside them. Scene builds the tree and Output joins it to a frame buffer and an already warmed
 * renderer. The renderer benchmarks differ in what happens before render: a full redraw is asked
 * for, a fresh renderer is made, the mask moves on or the page slides. squiggles and letterPath
 * feed both Scene and DirectFrame, so a change there reaches both sides. The benchmark argument is
 * the output scale in percent; drawing coordinates stay in stage units.
 */
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/loop/MainLoop.h"
#include "platform/render/FrameBuffer.h"
#include "platform/render/Renderer.h"

#include <benchmark/benchmark.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <numbers>
#include <memory>
#include <vector>

// The representative frame: a gradient background, 30 stroked vector shapes, a thick stroke revealed by a mask
// (a letter being traced), a line of Korean text and one bitmap, on a 1024 x 768 stage. The same primitives are
// drawn directly with cairo as the baseline.
namespace {

using platform::core::make;
using namespace platform::display;

constexpr int StageWidth = 1024;
constexpr int StageHeight = 768;
constexpr const char* Line = "가나다라마바사아자차카타파하";

struct Squiggle {
    double x, y;
    std::uint32_t color;
};

// Six shapes to a row, 150 apart, with rows 110 apart: shape 0 sits at (60, 60) and shape 29, in
// column 5 of row 4, at (810, 500).
std::vector<Squiggle> squiggles()
{
    std::vector<Squiggle> result;
    for (int i = 0; i < 30; ++i) {
        result.push_back({60.0 + (i % 6) * 150, 60.0 + (i / 6) * 110, 0x204080u + 0x0A1F05u * i});
    }
    return result;
}

// The letter's centre line: across, then down (a consonant's two strokes), as many points as a traced path has.
std::vector<Point> letterPath()
{
    std::vector<Point> points;
    for (int i = 0; i <= 120; ++i) {
        points.push_back({300 + i * 3.0, 250 + 10 * std::sin(i / 20.0)});
    }
    // Starts at 1 because the first stroke has already ended near (660, 247); starting at 0 would
    // add a second corner point at (660, 250). The result is 121 + 120 = 241 points.
    for (int i = 1; i <= 120; ++i) {
        points.push_back({660 + 4 * std::sin(i / 15.0), 250 + i * 3.0});
    }
    return points;
}

// A wave of six quadratic curves along y = 40, ending at x = 120. The control points alternate
// between y = 0 and y = 80, so the line itself swings between 20 and 60. DirectFrame::draw repeats
// these numbers by hand, and the two must change together.
void squigglePath(Graphics& g)
{
    g.moveTo(0, 40);
    for (int k = 0; k < 6; ++k) {
        g.curveTo(10 + k * 20, k % 2 ? 80 : 0, 20 + k * 20, 40);
    }
}

std::shared_ptr<BitmapData> picture()
{
    auto data = make<BitmapData>(200, 200, true, 0);
    std::vector<std::uint32_t> pixels(200 * 200);
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            // Opaque ARGB with red from x, green from y and blue from x ^ y. Both coordinates stay
            // below 200, so each fits its byte; pixel (3, 5) becomes 0xFF030506.
            pixels[y * 200 + x] = 0xFF000000u | (x << 16) | (y << 8) | ((x ^ y) & 0xFF);
        }
    }
    data->setVector(data->rect(), pixels);
    return data;
}

struct Scene {
    std::shared_ptr<Stage> stage;
    std::shared_ptr<Sprite> page;
    std::shared_ptr<Shape> reveal;
    std::vector<Point> letter = letterPath();
    std::size_t revealed = 10;

    Scene()
    {
        platform::loop::testing::resetMainLoop();
        stage = make<Stage>(StageWidth, StageHeight);
        page = make<Sprite>();
        stage->addChild(page);
        auto background = make<Shape>();
        Matrix box;
        box.createGradientBox(StageWidth, StageHeight, std::numbers::pi / 2);
        background->graphics().beginGradientFill(GradientType::LINEAR, {0xFFF6D5, 0xB5E3FF}, {1, 1}, {0, 255}, box);
        background->graphics().drawRect(0, 0, StageWidth, StageHeight);
        page->addChild(background);
        for (const auto& s : squiggles()) {
            auto shape = make<Shape>();
            shape->graphics().lineStyle(8, s.color, 1, false, LineScaleMode::NORMAL, CapsStyle::ROUND);
            squigglePath(shape->graphics());
            shape->x(s.x);
            shape->y(s.y);
            page->addChild(shape);
        }
        auto stroke = make<Shape>();
        stroke->graphics().lineStyle(48, 0x3366CC);
        stroke->graphics().drawPolyline(letter);
        // The mask has to exist before advanceReveal draws into it. It joins the page along with
        // the stroke, so both move when the page slides.
        reveal = make<Shape>();
        stroke->mask(reveal);
        page->addChild(reveal);
        page->addChild(stroke);
        advanceReveal();
        auto text = make<TextField>();
        text->defaultTextFormat(TextFormat("NanumGothic", 40, 0x222222));
        text->autoSize(TextFieldAutoSize::LEFT);
        text->text(Line);
        text->x(40);
        text->y(680);
        page->addChild(text);
        auto bitmap = make<Bitmap>(picture());
        bitmap->x(800);
        bitmap->y(520);
        page->addChild(bitmap);
    }

    // The child's finger moves on: the mask shows one more point of the letter.
    void advanceReveal()
    {
        // Wraps before the count reaches all 241 points: 239 becomes 240, and 240 becomes 10. The
        // count stays within 10 to 240, so the range copied below is never empty and never runs
        // past the end.
        revealed = revealed + 1 < letter.size() ? revealed + 1 : 10;
        auto& g = reveal->graphics();
        // Without the clear, each step would add another line on top of the earlier ones. The
        // mask's line is 64 wide against the stroke's 48, which leaves 8 to spare on each side.
        g.clear();
        g.lineStyle(64, 0);
        g.drawPolyline(std::vector<Point>(letter.begin(), letter.begin() + static_cast<std::ptrdiff_t>(revealed)));
    }
};

// The same frame with cairo alone; layout, bitmap and paths are made once, as a hand-written renderer would.
struct DirectFrame {
    std::unique_ptr<PangoLayout, decltype(&g_object_unref)> layout{nullptr, g_object_unref};
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> bitmap{nullptr, cairo_surface_destroy};
    std::vector<Point> letter = letterPath();
    std::size_t revealed = 60;

    explicit DirectFrame(cairo_t* cr)
    {
        layout.reset(pango_cairo_create_layout(cr));
        pango_layout_set_text(layout.get(), Line, -1);
        auto* font = pango_font_description_from_string("NanumGothic");
        // An absolute size is in device units rather than points, to go with the 40 of Scene's
        // text format. The layout keeps its own copy of the description, so this one can be freed
        // once set.
        pango_font_description_set_absolute_size(font, 40 * PANGO_SCALE);
        pango_layout_set_font_description(layout.get(), font);
        pango_font_description_free(font);
        bitmap.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 200, 200));
    }

    // Only adds to the current path; the caller sets the pen and strokes. letter[0] is read
    // whatever the count, and count must not exceed letter.size().
    void polyline(cairo_t* cr, std::size_t count) const
    {
        cairo_move_to(cr, letter[0].x, letter[0].y);
        for (std::size_t i = 1; i < count; ++i) {
            cairo_line_to(cr, letter[i].x, letter[i].y);
        }
    }

    // Draws back to front in stage units, then moves the mask on by one point for the next call.
    // The outer save and restore undo the scale, which would otherwise multiply from call to call.
    void draw(cairo_t* cr, double scale)
    {
        cairo_save(cr);
        cairo_scale(cr, scale, scale);
        cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, StageHeight);
        cairo_pattern_add_color_stop_rgb(gradient, 0, 1, 0.96, 0.83);
        cairo_pattern_add_color_stop_rgb(gradient, 1, 0.71, 0.89, 1);
        cairo_set_source(cr, gradient);
        cairo_rectangle(cr, 0, 0, StageWidth, StageHeight);
        cairo_fill(cr);
        cairo_pattern_destroy(gradient);
        cairo_set_line_width(cr, 8);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        for (const auto& s : squiggles()) {
            cairo_save(cr);
            cairo_translate(cr, s.x, s.y);
            cairo_set_source_rgb(cr, ((s.color >> 16) & 0xFF) / 255.0, ((s.color >> 8) & 0xFF) / 255.0,
                                 (s.color & 0xFF) / 255.0);
            double px = 0;
            cairo_move_to(cr, 0, 40);
            for (int k = 0; k < 6; ++k) {
                double cx = 10 + k * 20;
                double cy = k % 2 ? 80 : 0;
                double ax = 20 + k * 20;
                // cairo has no quadratic curves, so each cubic control point is placed two thirds
                // of the way from an end point to the quadratic's control point. For k = 0 the
                // curve from (0, 40) to (20, 40) with control (10, 0) gets (6.67, 13.33) and
                // (13.33, 13.33).
                cairo_curve_to(cr, px + 2.0 / 3 * (cx - px), 40 + 2.0 / 3 * (cy - 40), ax + 2.0 / 3 * (cx - ax),
                               40 + 2.0 / 3 * (cy - 40), ax, 40);
                px = ax;
            }
            cairo_stroke(cr);
            cairo_restore(cr);
        }
        cairo_push_group(cr);
        cairo_set_line_width(cr, 48);
        cairo_set_source_rgb(cr, 0.2, 0.4, 0.8);
        polyline(cr, letter.size());
        cairo_stroke(cr);
        cairo_pattern_t* stroke = cairo_pop_group(cr);
        // The mask gets a group of its own, and the stroke is then painted through its alpha. No
        // colour is set here: the pop above brought back the opaque gradient as source, and
        // cairo_mask looks at alpha alone.
        cairo_push_group(cr);
        cairo_set_line_width(cr, 64);
        polyline(cr, revealed);
        cairo_stroke(cr);
        cairo_pattern_t* mask = cairo_pop_group(cr);
        cairo_set_source(cr, stroke);
        cairo_mask(cr, mask);
        cairo_pattern_destroy(stroke);
        cairo_pattern_destroy(mask);
        cairo_set_source_rgb(cr, 0.13, 0.13, 0.13);
        cairo_move_to(cr, 42, 682);
        pango_cairo_show_layout(cr, layout.get());
        cairo_set_source_surface(cr, bitmap.get(), 800, 520);
        cairo_paint(cr);
        cairo_restore(cr);
        revealed = revealed + 1 < letter.size() ? revealed + 1 : 10;
    }
};

struct Output {
    std::shared_ptr<platform::render::FrameBuffer> frame;
    std::shared_ptr<platform::render::Renderer> renderer = make<platform::render::Renderer>();

    Output(Scene& scene, double scale)
        : frame(make<platform::render::FrameBuffer>(static_cast<int>(StageWidth * scale),
                                                    static_cast<int>(StageHeight * scale)))
    {
        // Warm up as a running app would be: the drawings have stayed put for a few frames.
        for (int i = 0; i < 3; ++i) {
            renderer->redrawAll();
            renderer->render(*scene.stage, *frame, scale);
        }
    }
    void report(benchmark::State& state) const
    {
        state.counters["cached_MB"] = static_cast<double>(renderer->statistics().cachedBytes) / (1 << 20);
        state.counters["redrawn_px"] = renderer->statistics().redrawnPixels;
    }
};

double scaleOf(const benchmark::State& state)
{
    return static_cast<double>(state.range(0)) / 100;
}

void BM_Frame_FullRedraw_DirectCairo(benchmark::State& state)
{
    double scale = scaleOf(state);
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(StageWidth * scale),
                                   static_cast<int>(StageHeight * scale)),
        cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()), cairo_destroy);
    DirectFrame direct(cr.get());
    for (auto _ : state) {
        direct.draw(cr.get(), scale);
        cairo_surface_flush(surface.get());
        benchmark::DoNotOptimize(cairo_image_surface_get_data(surface.get()));
    }
}

void BM_Frame_FullRedraw_Renderer(benchmark::State& state)
{
    Scene scene;
    Output out(scene, scaleOf(state));
    for (auto _ : state) {
        // Nothing in the scene changes between rounds, so the full redraw has to be asked for each
        // time.
        out.renderer->redrawAll();
        out.renderer->render(*scene.stage, *out.frame, scaleOf(state));
        benchmark::DoNotOptimize(out.frame->data());
    }
    out.report(state);
}

// The first frame of a scene: nothing is cached yet, every drawing is rasterised.
void BM_Frame_ColdRedraw_Renderer(benchmark::State& state)
{
    Scene scene;
    // The timed loop uses only the frame buffer of this Output. Its warmed renderer stays idle
    // there, so its statistics are not reported. Making and destroying the cold renderer is part
    // of the time.
    Output out(scene, scaleOf(state));
    for (auto _ : state) {
        auto cold = make<platform::render::Renderer>();
        cold->render(*scene.stage, *out.frame, scaleOf(state));
        benchmark::DoNotOptimize(out.frame->data());
    }
}

void BM_Frame_Tracing_Renderer(benchmark::State& state)
{
    Scene scene;
    Output out(scene, scaleOf(state));
    for (auto _ : state) {
        // One mask change per round and no redrawAll, so the renderer itself decides how much to
        // draw again. Copying the revealed points is inside the timing.
        scene.advanceReveal();
        out.renderer->render(*scene.stage, *out.frame, scaleOf(state));
        benchmark::DoNotOptimize(out.frame->data());
    }
    out.report(state);
}

void BM_Frame_Slide_Renderer(benchmark::State& state)
{
    Scene scene;
    Output out(scene, scaleOf(state));
    int step = 0;
    for (auto _ : state) {
        // Moves the page through 64 positions, 0 to -252 in steps of 4, then jumps back to 0. The
        // whole scene hangs from the page, so the full picture shifts.
        scene.page->x(-4.0 * (step++ % 64));
        out.renderer->render(*scene.stage, *out.frame, scaleOf(state));
        benchmark::DoNotOptimize(out.frame->data());
    }
    out.report(state);
}

}  // namespace

BENCHMARK(BM_Frame_FullRedraw_DirectCairo)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame_FullRedraw_Renderer)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame_ColdRedraw_Renderer)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame_Tracing_Renderer)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame_Slide_Renderer)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);
