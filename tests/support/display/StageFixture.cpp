/*
 * Sets up a stage, a renderer and a frame for each test, and turns short calls into touches and
 * pixel reads. Touches go straight to the stage, while pixels change only when renderFrame draws
 * the stage into the shared frame. A test therefore renders again after a change before it calls
 * pixelAt.
 */
#include "tests/support/display/StageFixture.h"

#include "platform/display/BitmapData.h"

#include <cmath>
#include <cstdlib>

namespace support {

using platform::core::make;

StageTest::StageTest(int width, int height)
{
    platform::render::Renderer::installObjectDrawer();
    stage = make<platform::display::Stage>(width, height);
    renderer = make<platform::render::Renderer>();
    frame = make<platform::render::FrameBuffer>(width, height);
}

StageTest::~StageTest()
{
    // The drawer is static, so it would outlast this fixture; it is cleared before the members go
    // and the base resets the loop.
    platform::display::BitmapData::objectDrawer(nullptr);
}

platform::render::FrameBuffer& StageTest::renderFrame(double scale)
{
    // Rounds to the nearest pixel, halves up: 200x150 at scale 0.25 gives 50x38.
    int width = static_cast<int>(std::lround(stage->stageWidth() * scale));
    int height = static_cast<int>(std::lround(stage->stageHeight() * scale));
    if (frame->width() != width || frame->height() != height) {
        frame->resize(width, height);
    }
    renderer->render(*stage, *frame, scale);
    return *frame;
}

std::uint32_t StageTest::pixelAt(int x, int y) const
{
    return frame->pixel(x, y);
}

void StageTest::tap(double x, double y)
{
    stage->touchDown(x, y);
    stage->touchUp(x, y);
}

void StageTest::drag(double fromX, double fromY, double toX, double toY, int steps)
{
    stage->touchDown(fromX, fromY);
    for (int i = 1; i <= steps; ++i) {
        // With 4 steps from 0 to 100 the moves land on 25, 50, 75 and 100, so the last one is
        // already at the release point.
        double f = static_cast<double>(i) / steps;
        stage->touchMove(fromX + (toX - fromX) * f, fromY + (toY - fromY) * f);
    }
    stage->touchUp(toX, toY);
}

std::shared_ptr<platform::display::Sprite> StageTest::box(double x, double y, double width, double height,
                                                          std::uint32_t color)
{
    auto sprite = make<platform::display::Sprite>();
    sprite->graphics().beginFill(color);
    sprite->graphics().drawRect(0, 0, width, height);
    sprite->graphics().endFill();
    // The rectangle starts at the sprite's own origin and the sprite is moved; rectShape instead
    // puts the offset into the drawing.
    sprite->x(x);
    sprite->y(y);
    return sprite;
}

std::shared_ptr<platform::display::Shape> StageTest::rectShape(double x, double y, double width, double height,
                                                               std::uint32_t color)
{
    auto shape = make<platform::display::Shape>();
    shape->graphics().beginFill(color);
    shape->graphics().drawRect(x, y, width, height);
    shape->graphics().endFill();
    return shape;
}

bool colorsNear(std::uint32_t a, std::uint32_t b, int tolerance)
{
    // Goes through all four bytes, alpha included: at tolerance 2, 0x10 against 0x12 passes and
    // 0x13 fails.
    for (int shift = 0; shift < 32; shift += 8) {
        int ca = static_cast<int>((a >> shift) & 0xFF);
        int cb = static_cast<int>((b >> shift) & 0xFF);
        if (std::abs(ca - cb) > tolerance) {
            return false;
        }
    }
    return true;
}

}  // namespace support
