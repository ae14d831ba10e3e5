#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/loop/MainLoop.h"

#include <memory>

// Frames inside frames, each sliced by its own grid: a 100 x 100 frame 10 wide with the grid on its hole, each
// one placed in its parent's hole at 0.8 so that it fills it, the outermost shown 600 x 450 from (20, 20). Every
// frame is 10 pixels inside the one around it. Shared by the display and the render benchmarks.
namespace nestedGrids {

struct Scene {
    std::shared_ptr<platform::display::Stage> stage;
    std::shared_ptr<platform::display::Sprite> outer;
    std::shared_ptr<platform::display::Sprite> inner;
    bool nudged = false;

    explicit Scene(int levels)
    {
        using platform::core::make;
        using platform::display::Rectangle;
        using platform::display::Sprite;
        platform::loop::testing::resetMainLoop();
        stage = make<platform::display::Stage>(1024, 768);
        std::shared_ptr<Sprite> parent;
        for (int level = 0; level < levels; ++level) {
            auto frame = make<Sprite>();
            frame->graphics().beginFill(level % 2 == 0 ? 0x3366AA : 0xDDAA33);
            frame->graphics().drawRect(0, 0, 100, 100);
            frame->graphics().drawRect(10, 10, 80, 80);
            frame->graphics().endFill();
            frame->scale9Grid(Rectangle(10, 10, 80, 80));
            if (parent) {
                frame->x(10);
                frame->y(10);
                frame->scaleX(0.8);
                frame->scaleY(0.8);
                parent->addChild(frame);
            } else {
                frame->x(20);
                frame->y(20);
                frame->scaleX(6);
                frame->scaleY(4.5);
                stage->addChild(frame);
                outer = frame;
            }
            parent = frame;
        }
        inner = parent;
    }

    // Moves the innermost frame by a tenth of a unit and back: every frame around it has changed, so nothing
    // remembered from the previous round holds.
    void nudge()
    {
        nudged = !nudged;
        inner->x(nudged ? 10.1 : 10);
    }
};

}  // namespace nestedGrids
