#pragma once

#include "components/managers/LayoutManager.h"
#include "components/managers/SkinManager.h"
#include "components/managers/StyleManager.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "runtime/managers/StageManager.h"
#include "runtime/managers/ValidateManager.h"
#include "tests/support/LoopFixture.h"

#include <memory>

namespace componenttest {

// A plain sprite of the given size, for members that are not components.
inline std::shared_ptr<platform::display::Sprite> block(double width, double height)
{
    auto sprite = platform::core::make<platform::display::Sprite>();
    sprite->graphics().beginFill(0x336699);
    sprite->graphics().drawRect(0, 0, width, height);
    sprite->graphics().endFill();
    return sprite;
}

// A fresh loop, a fresh set of toolkit singletons and a stage with a plain holder on it for every test.
class ComponentTest : public support::LoopTest {
protected:
    ComponentTest() { resetToolkit(); }
    ~ComponentTest() override
    {
        holder.reset();
        stage.reset();
        resetToolkit();
    }

    static void resetToolkit()
    {
        components::managers::testing::resetLayoutManager();
        components::managers::testing::resetStyleManager();
        components::managers::testing::resetSkinManager();
        runtime::managers::testing::resetValidateManager();
        runtime::managers::testing::resetStageManager();
    }

    std::shared_ptr<platform::display::Stage> stage = platform::core::make<platform::display::Stage>(1024, 768);
    std::shared_ptr<platform::display::Sprite> holder = [this] {
        auto sprite = platform::core::make<platform::display::Sprite>();
        stage->addChild(sprite);
        return sprite;
    }();
};

}  // namespace componenttest
