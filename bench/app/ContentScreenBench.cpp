// One tick of the content screen (clips, tweens, listeners and a full render at 1024 x 768) while a stroke is
// traced and while a scene slides, and loading a content with its first guide registration. The frame budget at
// the art's 24 frames a second is 41.7 ms; docs/performance/app.md reads the ratio from these figures.
#include "app/AppStart.h"
#include "app/Quillvane.h"
#include "app/VerbalooApp.h"
#include "app/view/components/contentTab/ContentTabBar.h"
#include "app/view/components/contentTab/ContentTabButton.h"
#include "app/view/contents/ContentsContainer.h"
#include "app/view/contents/GuideController.h"
#include "app/view/contents/WordContent.h"
#include "app/view/menu/MainMenu.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/host/HeadlessHost.h"
#include "platform/render/FrameBuffer.h"
#include "platform/render/Renderer.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

using platform::core::make;

// The app on the headless host, slid into content 12 (four strokes), ready to trace its first stroke.
struct Road {
    std::unique_ptr<platform::host::HeadlessHost> host;
    std::shared_ptr<platform::render::FrameBuffer> frame = make<platform::render::FrameBuffer>(1024, 768);
    std::shared_ptr<platform::render::Renderer> renderer = make<platform::render::Renderer>();

    Road()
    {
        const std::string art = QV_BENCH_ART_DIR;
        const char* argv[] = {"quillvane", "--headless", "--art", art.c_str()};
        host = std::make_unique<platform::host::HeadlessHost>(platform::host::CommandLine::parse(4, argv),
                                                              app::hostOptions(4, argv));
        host->start();
        host->run(160);
        auto menu = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(root()->mainMenu()->getChildAt(0));
        tapOn(menu->getChildByName("word12"));
        host->run(40);
        if (player()->index() != 12 || !player()->guideController()->guide()) {
            throw std::runtime_error("the road did not reach content 12");
        }
    }
    std::shared_ptr<app::VerbalooApp> root()
    {
        return std::dynamic_pointer_cast<app::Quillvane>(host->stage()->getChildAt(0))->game();
    }
    std::shared_ptr<app::view::contents::WordContent> player() { return root()->contentContainer()->wordContent(); }
    void tapOn(const std::shared_ptr<platform::display::DisplayObject>& object)
    {
        auto bounds = object->getBounds(host->stage());
        host->stage()->touchDown(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        host->run(1);
        host->stage()->touchUp(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        host->run(1);
    }
    platform::display::Point sample(std::size_t i)
    {
        auto gesture = player()->guideController();
        return gesture->guide()->localToGlobal(gesture->points()[i]);
    }
    void tick()
    {
        host->run(1);
        renderer->render(*host->stage(), *frame);
    }
};

// One road for every benchmark of the run: the app's singletons live as long as the process.
Road& theRoad()
{
    static Road road;
    auto pointer = road.host->stage()->pointer();
    road.host->stage()->touchUp(pointer.x, pointer.y);
    road.host->run(40);
    return road;
}

void BM_ContentTick_MidTrace(benchmark::State& state)
{
    Road& road = theRoad();
    road.player()->loadContent(12);
    road.host->run(2);
    auto start = road.sample(0);
    road.host->stage()->touchDown(start.x, start.y);
    std::size_t i = 1;
    for (auto _ : state) {
        // The finger sweeps the first half of the stroke back and forth: every tick shows another frame.
        auto p = road.sample(i % 50);
        road.host->stage()->touchMove(p.x, p.y);
        road.tick();
        i += 3;
    }
    state.counters["budget_ms"] = 1000.0 / 24;
}
BENCHMARK(BM_ContentTick_MidTrace)->Unit(benchmark::kMillisecond);

void BM_ContentTick_DuringSceneSlide(benchmark::State& state)
{
    Road& road = theRoad();
    int tab = 1;
    for (auto _ : state) {
        // A new slide as soon as the last has ended (the root's cover is off again).
        if (road.root()->mouseChildren()) {
            road.tapOn(road.player()->tabBar()->tabs()[static_cast<std::size_t>(tab)]);
            tab = tab == 1 ? 2 : 1;
        }
        road.tick();
    }
    state.counters["budget_ms"] = 1000.0 / 24;
}
BENCHMARK(BM_ContentTick_DuringSceneSlide)->Unit(benchmark::kMillisecond);

void BM_LoadContent_WithFirstRegistration(benchmark::State& state)
{
    Road& road = theRoad();
    unsigned k = 0;
    for (auto _ : state) {
        road.player()->loadContent(k);
        k = (k + 1) % 14;
        benchmark::DoNotOptimize(road.player()->guideController()->points());
    }
}
BENCHMARK(BM_LoadContent_WithFirstRegistration)->Unit(benchmark::kMillisecond);

}  // namespace
