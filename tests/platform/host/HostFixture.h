#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/host/CommandLine.h"
#include "platform/host/HostOptions.h"
#include "platform/system/Capabilities.h"
#include "platform/system/NativeSides.h"
#include "tests/support/LoopFixture.h"

namespace support {

// A host's test: the application is one red square at stage (100, 100) to (300, 300) that counts its clicks, at
// 24 frames a second; the system's values and the native sides that a host sets are reset afterwards.
class HostTest : public LoopTest {
protected:
    ~HostTest() override
    {
        platform::system::testing::resetCapabilities();
        platform::system::testing::resetNativeSides();
    }

    platform::host::HostOptions options()
    {
        platform::host::HostOptions result;
        result.frameRate = 24;
        result.createRoot = [this](platform::display::Stage&, const platform::host::CommandLine&) {
            auto square = platform::core::make<platform::display::Sprite>();
            square->graphics().beginFill(0xFF0000);
            square->graphics().drawRect(100, 100, 200, 200);
            square->graphics().endFill();
            square->addEventListener(platform::events::MouseEvent::CLICK,
                                     platform::core::Function::of("click", [this] { ++clicks; }));
            return std::static_pointer_cast<platform::display::DisplayObject>(square);
        };
        return result;
    }

    int clicks = 0;
};

}  // namespace support
