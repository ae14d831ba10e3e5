#pragma once

#include <optional>
#include <string>

namespace runtime::types {

// The device class, from the operating-system text and the screen's longer side in pixels. Only iOS devices
// have a class; the Android and Mac constants are vocabulary.
struct DeviceType final {
    static inline const std::string ANDROID_PHONE = "Android Phone";
    static inline const std::string ANDROID_TABLET = "Android Tablet";
    static inline const std::string IPAD1 = "iPad1";
    static inline const std::string IPAD2 = "iPad2";
    static inline const std::string IPAD_NEW = "iPad New";
    static inline const std::string IPHONE3 = "iPhone3";
    static inline const std::string IPHONE4 = "iPhone4";
    static inline const std::string IPODTOUCH = "iPod Touch";
    static inline const std::string MAC = "Mac OS ";

    static bool isIPad();
    static bool isIPhone();
    static std::optional<std::string> type();
};

}  // namespace runtime::types
