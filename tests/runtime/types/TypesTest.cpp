/*
 * Checks how the system and device types are read from the reported system text and screen size,
 * and how one rectangle is centred in another. The system tests override the reported capabilities
 * row by row and compare the type with its yes-or-no queries.
 */
#include "runtime/types/Align.h"
#include "runtime/types/DeviceType.h"
#include "runtime/types/OSType.h"

#include "platform/display/Rectangle.h"
#include "platform/system/Capabilities.h"

#include <gtest/gtest.h>

namespace runtime::types {
namespace {

using platform::system::Capabilities;

class SystemText : public ::testing::Test {
protected:
    // The overrides outlive a test body, so they are undone here even when a check has failed.
    ~SystemText() override { platform::system::testing::resetCapabilities(); }
};

TEST_F(SystemText, OSTypeTakesTheLastWordFound)
{
    struct Case {
        const char* os;
        std::optional<std::string> type;
        bool isIOS, isAndroid, isPC;
    };
    // Case does not matter, and neither does the place in the text: "linux" wins although it comes
    // first in its row. The words have a fixed rank, with iphone giving way to mac, mac to window
    // and window to linux.
    const Case cases[] = {
        {"iPhone OS 6.1 iPad2,1", "iphone", true, false, false},
        {"IPHONE", "iphone", true, false, false},
        {"iphone mac", "mac", false, false, true},
        {"Mac OS 10.8 iPhone Window", "window", false, false, true},
        {"Linux 6.1 iphone windows mac", "linux", false, true, false},
        {"", std::nullopt, false, false, false},
        {"BeOS", std::nullopt, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.os);
        Capabilities::override({.os = c.os});
        EXPECT_EQ(OSType::type(), c.type);
        EXPECT_EQ(OSType::isIOS(), c.isIOS);
        EXPECT_EQ(OSType::isAndroid(), c.isAndroid);
        EXPECT_EQ(OSType::isPC(), c.isPC);
    }
}

TEST_F(SystemText, DeviceTypeOnIOSFollowsTheLongerScreenSide)
{
    struct Case {
        const char* os;
        int width, height;
        std::optional<std::string> type;
        bool isIPad, isIPhone;
    };
    // Turning the screen changes nothing: 768 by 1024 and 1024 by 768 both give iPad1. At that
    // size the text tells iPad1 from iPad2. An unlisted size such as 2732 has no type but still
    // counts as an iPad, and without an iPhone system the word iPad has no effect.
    const Case cases[] = {
        {"iPhone OS 6.1 iPad1,1", 768, 1024, "iPad1", true, false},
        {"iPhone OS 6.1 IPAD1,1", 1024, 768, "iPad1", true, false},
        {"iPhone OS 6.1 iPad2,1", 1024, 768, "iPad2", true, false},
        {"iPhone OS 6.1 iPad3,1", 2048, 1536, "iPad New", true, false},
        {"iPhone OS 7 iPad9", 2732, 2048, std::nullopt, true, false},
        {"iPhone OS 6.1 iPhone4,1", 640, 960, "iPhone4", false, true},
        {"iPhone OS 3", 320, 480, "iPod Touch", false, true},
        {"Linux 6.1 iPad", 1024, 768, std::nullopt, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.os);
        Capabilities::override({.os = c.os, .screenWidth = c.width, .screenHeight = c.height});
        EXPECT_EQ(DeviceType::type(), c.type);
        EXPECT_EQ(DeviceType::isIPad(), c.isIPad);
        EXPECT_EQ(DeviceType::isIPhone(), c.isIPhone);
    }
}

TEST(Align, SetCenterCentresOnTheAxesAskedFor)
{
    using platform::display::Rectangle;
    Rectangle outer(5, 5, 100, 50);
    Rectangle inner(9, 9, 40, 10);
    // Half the spare room on each axis: (100 - 40) / 2 = 30 and (50 - 10) / 2 = 20. The
    // rectangles' own positions play no part, and an axis not asked for gives 0.
    EXPECT_EQ(Align::setCenter(outer, inner), platform::display::Point(30, 20));
    EXPECT_EQ(Align::setCenter(outer, inner, true, false), platform::display::Point(30, 0));
    EXPECT_EQ(Align::setCenterByRect(outer, inner, false, true), platform::display::Point(0, 20));
}

}  // namespace
}  // namespace runtime::types
