#pragma once

#include "platform/system/Capabilities.h"
#include "platform/system/NativeApplication.h"
#include "platform/system/NativeSides.h"
#include "platform/system/System.h"
#include "tests/support/LoopFixture.h"

namespace support {

// A fresh loop and fresh system singletons: no overrides, no native sides, a new application object.
class SystemTest : public LoopTest {
protected:
    SystemTest() { reset(); }
    ~SystemTest() override { reset(); }

private:
    static void reset()
    {
        platform::system::testing::resetCapabilities();
        platform::system::testing::resetNativeSides();
        platform::system::testing::resetNativeApplication();
        platform::system::testing::resetSystem();
    }
};

}  // namespace support
