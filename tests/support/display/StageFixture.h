#pragma once

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/FrameBuffer.h"
#include "platform/render/Renderer.h"
#include "tests/support/LoopFixture.h"

#include <cstdint>
#include <memory>

namespace support {

// A headless stage on a fresh virtual-clock loop, with a renderer and a frame for pixel checks and helpers
// for scripted touches. BitmapData::draw of display objects works (the renderer is installed).
class StageTest : public LoopTest {
protected:
    StageTest(int width = 200, int height = 150);
    ~StageTest() override;

    // Renders the stage into the fixture's frame (resized to the stage times scale when needed).
    platform::render::FrameBuffer& renderFrame(double scale = 1.0);
    // One pixel of the last rendered frame, unpremultiplied 0xAARRGGBB.
    std::uint32_t pixelAt(int x, int y) const;

    void tap(double x, double y);
    // Down at `from`, `steps` moves on the line, up at `to`.
    void drag(double fromX, double fromY, double toX, double toY, int steps = 4);

public:
    // A sprite at (x, y) drawing a width x height rectangle of the colour from its origin.
    static std::shared_ptr<platform::display::Sprite> box(double x, double y, double width, double height,
                                                          std::uint32_t color = 0xFF0000);
    static std::shared_ptr<platform::display::Shape> rectShape(double x, double y, double width, double height,
                                                               std::uint32_t color = 0x0000FF);

protected:
    std::shared_ptr<platform::display::Stage> stage;
    std::shared_ptr<platform::render::Renderer> renderer;
    std::shared_ptr<platform::render::FrameBuffer> frame;
};

// Whether two colours differ by at most `tolerance` in every channel.
bool colorsNear(std::uint32_t a, std::uint32_t b, int tolerance = 2);

}  // namespace support
