#include "platform/render/Renderer.h"

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/render/FrameBuffer.h"
#include "tests/support/display/PixelProbe.h"
#include "tests/support/display/StageFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace platform::render {
namespace {

using core::make;
using display::Matrix;
using display::Rectangle;
using display::Shape;
using display::Sprite;

class RendererTest : public support::StageTest {
protected:
    void expectPixel(int x, int y, std::uint32_t expected, int tolerance = 3)
    {
        EXPECT_TRUE(support::colorsNear(pixelAt(x, y), expected, tolerance))
            << "at " << x << "," << y << std::hex << ": 0x" << pixelAt(x, y) << " wanted 0x" << expected;
    }
    // Draws the stage afresh, without partial redraw, and counts the pixels that differ from the last frame.
    int pixelsUnlikeAFullRedraw()
    {
        if (!fullRenderer) {
            fullRenderer = make<Renderer>();
            fullRenderer->partialRedraw(false);
        }
        auto reference = make<FrameBuffer>(frame->width(), frame->height());
        fullRenderer->render(*stage, *reference, 1.0);
        int differing = 0;
        for (int y = 0; y < frame->height(); ++y) {
            for (int x = 0; x < frame->width(); ++x) {
                differing += frame->pixel(x, y) != reference->pixel(x, y);
            }
        }
        return differing;
    }

    std::shared_ptr<Renderer> fullRenderer;
};

// A small known tree: a red box, a half-transparent green box over it, a blue box clipped by a scroll
// rectangle, a yellow box masked by a circle, and a rotated black bar.
void buildKnownTree(display::Stage& stage)
{
    stage.addChild(support::StageTest::box(10, 10, 40, 40, 0xFF0000));
    auto green = support::StageTest::box(30, 30, 40, 40, 0x00FF00);
    green->alpha(0.5);
    stage.addChild(green);
    auto clipped = support::StageTest::box(100, 10, 60, 60, 0x0000FF);
    clipped->scrollRect(Rectangle{0, 0, 20, 20});
    stage.addChild(clipped);
    auto masked = support::StageTest::box(100, 90, 40, 40, 0xFFFF00);
    auto circle = make<Shape>();
    circle->graphics().beginFill(0);
    circle->graphics().drawCircle(120, 110, 10);
    masked->mask(circle);
    stage.addChild(circle);
    stage.addChild(masked);
    auto bar = support::StageTest::box(0, 0, 40, 4, 0x000000);
    bar->x(20);
    bar->y(100);
    bar->rotation(90);
    stage.addChild(bar);
}

TEST_F(RendererTest, SnapshotOfAKnownTree)
{
    buildKnownTree(*stage);
    renderFrame();
    expectPixel(5, 5, 0xFFFFFFFF);     // background
    expectPixel(15, 15, 0xFFFF0000);   // red alone
    expectPixel(40, 40, 0xFF808000);   // half green over red
    expectPixel(60, 60, 0xFF80FF80);   // half green over white
    expectPixel(105, 15, 0xFF0000FF);  // inside the scroll rectangle
    expectPixel(125, 15, 0xFFFFFFFF);  // clipped away
    expectPixel(120, 110, 0xFFFFFF00); // inside the mask
    expectPixel(102, 92, 0xFFFFFFFF);  // masked away, and the mask itself is not drawn
    expectPixel(18, 120, 0xFF000000);  // the bar turned downwards from (20, 100)
    expectPixel(30, 120, 0xFFFFFFFF);
}

TEST_F(RendererTest, GradientsStrokesAndTextReachThePixels)
{
    auto ramp = make<Shape>();
    Matrix box;
    box.createGradientBox(100, 20);
    ramp->graphics().beginGradientFill(display::GradientType::LINEAR, {0xFF0000, 0x0000FF}, {1, 1}, {0, 255}, box);
    ramp->graphics().drawRect(0, 0, 100, 20);
    stage->addChild(ramp);
    auto line = make<Shape>();
    line->graphics().lineStyle(6, 0x00FF00, 1, false, display::LineScaleMode::NORMAL, display::CapsStyle::NONE);
    line->graphics().moveTo(10, 40);
    line->graphics().lineTo(90, 40);
    stage->addChild(line);
    auto text = make<display::TextField>();
    text->defaultTextFormat(display::TextFormat("NanumGothic", 30, 0x000000));
    text->autoSize(display::TextFieldAutoSize::LEFT);
    text->text("ㄱㄱㄱㄱ");
    text->y(60);
    text->border(true);
    stage->addChild(text);
    renderFrame();
    expectPixel(2, 10, 0xFFFA0005, 8);
    expectPixel(97, 10, 0xFF0500FA, 8);
    expectPixel(50, 10, 0xFF800080, 8);
    expectPixel(50, 40, 0xFF00FF00);
    expectPixel(50, 45, 0xFFFFFFFF);
    expectPixel(5, 40, 0xFFFFFFFF);  // no cap past the end
    expectPixel(0, 70, 0xFF000000);  // the border
    int inked = 0;
    for (int y = 63; y < 60 + text->height() - 3; ++y) {
        for (int x = 3; x < text->width() - 3; ++x) {
            inked += (pixelAt(x, y) & 0xFF) < 128;
        }
    }
    EXPECT_GT(inked, 100);  // four consonants of some 20 x 20 pixels, strokes a few pixels wide
}

TEST_F(RendererTest, ScaleDrawsAtDevicePixels)
{
    stage->addChild(box(10, 10, 10, 10, 0xFF0000));
    renderFrame(2.0);
    EXPECT_EQ(frame->width(), 400);
    expectPixel(21, 21, 0xFFFF0000);
    expectPixel(39, 39, 0xFFFF0000);
    expectPixel(41, 41, 0xFFFFFFFF);
}

TEST_F(RendererTest, OnlyTheChangedRegionIsRedrawn)
{
    auto still = box(10, 10, 20, 20, 0xFF0000);
    auto moving = box(100, 100, 10, 10, 0x0000FF);
    stage->addChild(still);
    stage->addChild(moving);
    renderFrame();
    EXPECT_EQ(renderer->changedRegions(), std::vector<Rectangle>{Rectangle(0, 0, 200, 150)});
    renderFrame();
    EXPECT_TRUE(renderer->changedRegions().empty());
    moving->x(110);
    renderFrame();
    ASSERT_EQ(renderer->changedRegions().size(), 1u);
    Rectangle region = renderer->changedRegions()[0];
    EXPECT_TRUE(region.containsRect({100, 100, 20, 10}));
    EXPECT_FALSE(region.intersects({10, 10, 20, 20}));
    expectPixel(105, 105, 0xFFFFFFFF);
    expectPixel(115, 105, 0xFF0000FF);
}

// Every step changes something different; after each, the partly redrawn frame must equal a full redraw.
TEST_F(RendererTest, PartialRedrawEqualsAFullRedraw)
{
    buildKnownTree(*stage);
    auto text = make<display::TextField>();
    text->defaultTextFormat(display::TextFormat("NanumGothic", 14));
    text->text("가나다");
    text->x(60);
    text->y(120);
    stage->addChild(text);
    auto pixels = make<display::BitmapData>(8, 8, true, 0xFF00FFFF);
    auto bitmap = make<display::Bitmap>(pixels);
    bitmap->x(170);
    bitmap->y(120);
    stage->addChild(bitmap);
    auto cached = box(150, 80, 30, 30, 0xFF00FF);
    cached->addChild(rectShape(5, 5, 10, 10, 0x000000));
    cached->cacheAsBitmap(true);
    stage->addChild(cached);

    auto mask = std::dynamic_pointer_cast<Shape>(stage->getChildAt(4)->mask());  // the yellow box's circle
    ASSERT_TRUE(mask);
    std::vector<std::function<void()>> steps = {
        [] {},
        [&] { stage->getChildAt(0)->x(15.25); },
        [&] { stage->getChildAt(1)->alpha(0.8); },
        [&] { stage->setChildIndex(stage->getChildAt(0), 2); },
        [&] { mask->graphics().drawCircle(110, 100, 8); },
        [&] { text->appendText("라마"); },
        [&] { pixels->fillRect({0, 0, 4, 4}, 0xFF000000); },
        [&] { cached->x(140); },
        [&] { cached->getChildAt(0)->x(12); },
        [&] { stage->removeChildAt(2); },
        [&] { stage->getChildAt(0)->visible(false); },
        [&] { stage->addChildAt(box(0, 0, 200, 20, 0x808080), 0); },
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        steps[i]();
        renderFrame();
        EXPECT_EQ(pixelsUnlikeAFullRedraw(), 0);
    }
}

TEST_F(RendererTest, AGrowingStrokeMaskRedrawsAroundItsNewPartOnly)
{
    auto stroke = make<Shape>();
    stroke->graphics().lineStyle(20, 0x3366CC);
    stroke->graphics().moveTo(20, 75);
    stroke->graphics().lineTo(180, 75);
    auto reveal = make<Shape>();
    stroke->mask(reveal);
    stage->addChild(stroke);
    auto full = make<Renderer>();
    full->partialRedraw(false);
    auto reference = make<FrameBuffer>(200, 150);
    std::vector<display::Point> traced;
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        traced.push_back({20.0 + i * 12, 75});
        reveal->graphics().clear();
        reveal->graphics().lineStyle(24, 0);
        reveal->graphics().drawPolyline(traced);
        renderFrame();
        full->render(*stage, *reference, 1.0);
        for (int x = 0; x < 200; x += 3) {
            ASSERT_EQ(frame->pixel(x, 75), reference->pixel(x, 75)) << x;
        }
        if (i > 1) {
            ASSERT_EQ(renderer->changedRegions().size(), 1u);
            EXPECT_LT(renderer->changedRegions()[0].width, 80);  // the whole mask is 170 wide by then
        }
    }
    expectPixel(30, 75, 0xFF3366CC);
    expectPixel(170, 75, 0xFFFFFFFF);
}

TEST_F(RendererTest, UnchangedDrawingsAreReusedWhileOnlyPositionAndAlphaChange)
{
    auto star = make<Sprite>();
    star->graphics().beginFill(0x336699);
    star->graphics().drawPolyline({{0, 0}, {30, 10}, {10, 30}}, true);
    stage->addChild(star);
    renderFrame();  // new drawings are drawn directly
    star->x(50);
    renderFrame();  // a drawing that stayed put gets its copy
    EXPECT_EQ(renderer->statistics().cacheMisses, 1u);
    star->x(80);
    star->alpha(0.5);
    renderFrame();
    EXPECT_EQ(renderer->statistics().cacheMisses, 0u);
    EXPECT_EQ(renderer->statistics().cacheHits, 1u);
    star->scaleX(2);
    renderFrame();
    EXPECT_EQ(renderer->statistics().cacheMisses, 1u);
    EXPECT_EQ(renderer->statistics().cachedSurfaces, 2u);
    for (int i = 0; i < 100; ++i) {
        renderFrame();
    }
    EXPECT_EQ(renderer->statistics().cachedSurfaces, 0u);  // unused copies are freed
}

TEST_F(RendererTest, CacheAsBitmapIsRedrawnOnlyWhenTheSubtreeChanges)
{
    auto group = box(10, 10, 50, 50, 0x00FF00);
    group->addChild(rectShape(0, 0, 10, 10, 0xFF0000));
    group->cacheAsBitmap(true);
    stage->addChild(group);
    renderFrame();
    group->x(40);
    renderFrame();  // the group's copy is made here
    EXPECT_GT(renderer->statistics().cacheMisses, 0u);
    group->x(70);
    group->alpha(0.9);
    renderFrame();
    EXPECT_EQ(renderer->statistics().cacheMisses, 0u);
    expectPixel(75, 15, 0xFFFF1A1A, 3);
    group->getChildAt(0)->x(20);
    renderFrame();  // changed this frame: drawn directly
    group->x(80);
    renderFrame();  // stable again: a new copy
    EXPECT_EQ(renderer->statistics().cacheMisses, 1u);
    expectPixel(105, 15, 0xFFFF1A1A, 3);
}

TEST_F(RendererTest, NonFiniteValuesDrawNothingAndDoNotFail)
{
    auto odd = box(10, 10, 20, 20, 0xFF0000);
    odd->matrix(Matrix(std::numeric_limits<double>::infinity(), 0, 0, 1, 0, 0));
    stage->addChild(odd);
    auto flat = box(10, 10, 20, 20, 0x00FF00);
    flat->scaleX(0);
    stage->addChild(flat);
    auto nan = make<Sprite>();
    nan->graphics().beginFill(0);
    nan->graphics().drawRect(std::nan(""), 0, 10, 10);
    stage->addChild(nan);
    renderFrame();
    expectPixel(15, 15, 0xFFFFFFFF);
}

TEST_F(RendererTest, BackgroundColourAndLetterboxing)
{
    renderer->backgroundColor(0x000000);
    stage->addChild(box(0, 0, 200, 150, 0xFFFFFF));
    auto wide = make<FrameBuffer>(400, 150);
    stage->resizeTo(400, 150);
    renderer->render(*stage, *wide, stage->stageToWindow());
    EXPECT_EQ(wide->pixel(50, 75), 0xFF000000u);
    EXPECT_EQ(wide->pixel(200, 75), 0xFFFFFFFFu);
    EXPECT_EQ(renderer->changedRegions(), std::vector<Rectangle>{Rectangle(0, 0, 400, 150)});
}

// A 30 x 30 red frame 10 wide around a blue centre, with a 5 x 5 green mark in its top-left corner and the grid on
// the centre, shown 120 x 60 from (10, 10). Plain scaling would widen the mark to 20 x 10 and the borders to 40 and 20.
TEST_F(RendererTest, NineSliceGridKeepsCornersAndStretchesEdgesAndCentre)
{
    auto draw = [](display::Graphics& graphics, int part) {
        const std::uint32_t colors[] = {0xFF0000, 0x0000FF, 0x00FF00};
        const Rectangle rects[] = {{0, 0, 30, 30}, {10, 10, 10, 10}, {0, 0, 5, 5}};
        graphics.beginFill(colors[part]);
        graphics.drawRect(rects[part].x, rects[part].y, rects[part].width, rects[part].height);
        if (part == 0) {
            graphics.drawRect(10, 10, 10, 10);  // the frame's hole
        }
        graphics.endFill();
    };
    const support::PixelProbe probes[] = {
        {"the mark keeps its size", 12, 12, 0xFF00FF00}, {"right of the mark", 17, 12, 0xFFFF0000},
        {"below the mark", 12, 17, 0xFFFF0000},         {"top edge", 70, 14, 0xFFFF0000},
        {"below the top edge", 70, 22, 0xFF0000FF},      {"left edge", 14, 40, 0xFFFF0000},
        {"right of the left edge", 25, 40, 0xFF0000FF},  {"centre", 70, 40, 0xFF0000FF},
        {"bottom-right corner", 125, 65, 0xFFFF0000},    {"inside that corner", 118, 58, 0xFF0000FF},
        {"right of the shown box", 135, 40, 0xFFFFFFFF}, {"below it", 70, 75, 0xFFFFFFFF},
    };
    enum class Build { OwnDrawing, ChildShapes, CachedAsBitmap };
    for (Build build : {Build::OwnDrawing, Build::ChildShapes, Build::CachedAsBitmap}) {
        SCOPED_TRACE(static_cast<int>(build));
        auto sprite = make<Sprite>();
        for (int part = 0; part < 3; ++part) {
            if (build == Build::ChildShapes) {
                auto shape = make<Shape>();
                draw(shape->graphics(), part);
                sprite->addChild(shape);
            } else {
                draw(sprite->graphics(), part);
            }
        }
        sprite->cacheAsBitmap(build == Build::CachedAsBitmap);
        sprite->scale9Grid(Rectangle(10, 10, 10, 10));
        sprite->x(9);
        sprite->y(10);
        sprite->scaleX(4);
        sprite->scaleY(2);
        stage->addChild(sprite);
        renderFrame();
        sprite->x(10);  // drawn again, now from cached copies where the sprite allows them
        renderFrame();
        for (const auto& probe : probes) {
            SCOPED_TRACE(probe.what);
            expectPixel(probe.x, probe.y, probe.color);
        }
        EXPECT_EQ(pixelsUnlikeAFullRedraw(), 0);

        sprite->scaleX(2);  // 60 wide: the right edge moves in, the corners stay
        renderFrame();
        expectPixel(65, 40, 0xFFFF0000);
        expectPixel(75, 40, 0xFFFFFFFF);
        expectPixel(40, 40, 0xFF0000FF);
        expectPixel(12, 12, 0xFF00FF00);
        EXPECT_EQ(pixelsUnlikeAFullRedraw(), 0);
        stage->removeChild(sprite);
    }
}

// Three 100 x 100 frames 10 wide, each sliced by the grid on its hole, each filling the hole of the one around it
// (at (10, 10), scaled 0.8), the outermost shown 180 x 130 from (10, 10), with a blue knob in the innermost's
// corner. What is drawn agrees with the knob's bounds on the stage, and partial redraws with full ones.
TEST_F(RendererTest, NestedGridsDrawWhereTheirBoundsSay)
{
    const std::uint32_t colors[] = {0xFF0000, 0x00FF00, 0xFFFF00};
    std::shared_ptr<Sprite> parent;
    for (std::uint32_t color : colors) {
        auto level = make<Sprite>();
        level->graphics().beginFill(color);
        level->graphics().drawRect(0, 0, 100, 100);
        level->graphics().drawRect(10, 10, 80, 80);
        level->graphics().endFill();
        level->scale9Grid(Rectangle(10, 10, 80, 80));
        level->x(10);
        level->y(10);
        level->scaleX(parent ? 0.8 : 1.8);
        level->scaleY(parent ? 0.8 : 1.3);
        if (parent) {
            parent->addChild(level);
        } else {
            stage->addChild(level);
        }
        parent = level;
    }
    auto knob = box(90, 90, 10, 10, 0x0000FF);
    parent->addChild(knob);
    renderFrame();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Rectangle shown = knob->getBounds(stage);
        ASSERT_GT(shown.width, 4);
        ASSERT_GT(shown.height, 4);
        int left = static_cast<int>(shown.x);
        int top = static_cast<int>(shown.y);
        int right = static_cast<int>(shown.right());
        int bottom = static_cast<int>(shown.bottom());
        expectPixel(left + 1, top + 1, 0xFF0000FF);
        expectPixel(right - 2, bottom - 2, 0xFF0000FF);
        EXPECT_NE(pixelAt(left - 2, (top + bottom) / 2), 0xFF0000FFu);
        EXPECT_NE(pixelAt(right + 1, (top + bottom) / 2), 0xFF0000FFu);
        EXPECT_NE(pixelAt((left + right) / 2, top - 2), 0xFF0000FFu);
        EXPECT_NE(pixelAt((left + right) / 2, bottom + 1), 0xFF0000FFu);
        EXPECT_EQ(pixelsUnlikeAFullRedraw(), 0);
        knob->x(84);  // across the innermost frame's grid line: the part in its middle is stretched
        knob->y(85);
        renderFrame();
    }
    expectPixel(15, 15, 0xFFFF0000);  // the outermost frame's corner
    expectPixel(25, 25, 0xFF00FF00);  // the next one's
}

}  // namespace
}  // namespace platform::render
