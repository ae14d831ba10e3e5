/*
 * Sorts iOS devices into classes by the longer screen side and by words in the lowercased
 * operating-system text. Each query asks OSType::isIOS() first, so other systems get false or no
 * class.
 */
#include "runtime/types/DeviceType.h"

#include "runtime/types/OSType.h"

#include "platform/system/Capabilities.h"

#include <algorithm>
#include <cctype>

namespace runtime::types {

using platform::system::Capabilities;

namespace {

std::string lowerOS()
{
    std::string text = Capabilities::os();
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

int longerSide()
{
    return std::max(Capabilities::screenResolutionX(), Capabilities::screenResolutionY());
}

}  // namespace

bool DeviceType::isIPad()
{
    return OSType::isIOS() && lowerOS().find("ipad") != std::string::npos;
}

bool DeviceType::isIPhone()
{
    return OSType::isIOS() && longerSide() <= 960;
}

std::optional<std::string> DeviceType::type()
{
    if (!OSType::isIOS()) {
        return std::nullopt;
    }
    int side = longerSide();
    // The bounds are tested in rising order, so each range begins just above the last: 480 is
    // still in the first, 960 gives IPHONE4, 1024 depends on "ipad1", and 2049 has no class.
    if (side <= 480) {
        return Capabilities::hasGeolocation() ? IPHONE3 : IPODTOUCH;
    }
    if (side <= 960) {
        return IPHONE4;
    }
    if (side <= 1024) {
        return lowerOS().find("ipad1") != std::string::npos ? IPAD1 : IPAD2;
    }
    if (side <= 2048) {
        return IPAD_NEW;
    }
    return std::nullopt;
}

}  // namespace runtime::types
