/*
 * Builds banner sizes for the current device: a fixed kind is a base size times pixelRate(), while
 * the smart banner takes a rectangle worked out from screen, orientation and platform. That
 * rectangle is stored when the value is built, so a smart banner held across a rotation keeps its
 * old one.
 */
#include "native/libraries/admob/data/AdMobSize.h"

#include "runtime/core/ApplicationConfig.h"
#include "runtime/types/DeviceType.h"
#include "runtime/types/OSType.h"

#include <algorithm>
#include <utility>

namespace native::libraries::admob::data {

using platform::display::Rectangle;
using runtime::core::ApplicationConfig;

namespace {

const std::string SmartBannerName = "smart banner";

struct BaseSize {
    const char* name;
    double width;
    double height;
};

constexpr BaseSize FixedSizes[] = {
    {"320x50", 320, 50}, {"468x60", 468, 60}, {"728x90", 728, 90}, {"300x250", 300, 250}};

Rectangle smartBannerRect()
{
    Rectangle screen = ApplicationConfig::fullScreenRect();
    double longer = std::max(screen.width, screen.height);
    bool landscape = ApplicationConfig::isLandscape();
    if (runtime::types::OSType::isAndroid()) {
        // The limit is included: a longer side of 1024 gets the 48 or 76 high banner, 1025 the 90
        // high one.
        if (longer <= 1024) {
            return {0, 0, 1024, landscape ? 48.0 : 76.0};
        }
        return {0, 0, landscape ? 1280.0 : 800.0, 90};
    }
    if (runtime::types::DeviceType::isIPad()) {
        return {0, 0, 1024, 90};
    }
    return {0, 0, longer, landscape ? 32.0 : 50.0};
}

}  // namespace

AdMobSize::AdMobSize(std::string sizeName, double rate) : m_sizeName(std::move(sizeName)), m_rate(rate) {}

AdMobSize AdMobSize::BANNER()
{
    return fixed("320x50", 0);
}

AdMobSize AdMobSize::IAB_BANNER()
{
    return fixed("468x60", 1);
}

AdMobSize AdMobSize::IAB_LEADERBOARD()
{
    return fixed("728x90", 2);
}

AdMobSize AdMobSize::IAB_MRECT()
{
    return fixed("300x250", 3);
}

AdMobSize AdMobSize::SMART_BANNER()
{
    AdMobSize smart(SmartBannerName, 1);
    smart.m_sizeID = 5;
    // size() returns this rectangle unscaled, so the rate has no effect on it. Only this getter
    // fills it.
    smart.m_smartRect = smartBannerRect();
    return smart;
}

std::optional<Rectangle> AdMobSize::size() const
{
    if (m_sizeName == SmartBannerName) {
        return m_smartRect;
    }
    for (const auto& base : FixedSizes) {
        if (m_sizeName == base.name) {
            // BANNER on a 480x800 Android screen has rate 1.5 and gives 480x75; on 720x1280 the
            // rate is 2 and it gives 640x100.
            return Rectangle(0, 0, base.width * m_rate, base.height * m_rate);
        }
    }
    return std::nullopt;
}

double AdMobSize::pixelRate()
{
    if (!runtime::types::OSType::isAndroid()) {
        return 1;
    }
    Rectangle screen = ApplicationConfig::fullScreenRect();
    // Using the shorter side keeps the rate the same in both orientations. The rate does not grow
    // steadily with it: 489 gives 1.5, 490 to 799 gives 2, and 800 falls back to 1.
    double shorter = std::min(screen.width, screen.height);
    if (shorter < 490) {
        return 1.5;
    }
    return shorter < 800 ? 2 : 1;
}

AdMobSize AdMobSize::fixed(const std::string& sizeName, std::uint32_t sizeID)
{
    AdMobSize result(sizeName, pixelRate());
    result.m_sizeID = sizeID;
    return result;
}

}  // namespace native::libraries::admob::data
