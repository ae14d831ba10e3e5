#pragma once

#include <optional>
#include <string>

namespace runtime::types {

// The platform, read anew from the system's operating-system text on every call. Each later word found
// replaces an earlier one ("iphone", then "mac", "window", "linux"), so "linux" wins over all others.
struct OSType {
    static inline const std::string ANDROID = "linux";
    static inline const std::string IOS = "iphone";
    static inline const std::string MAC = "mac";
    static inline const std::string WINDOW = "window";

    // One of the four values, or none when the text holds none of the words.
    static std::optional<std::string> type();
    static bool isAndroid() { return type() == ANDROID; }
    static bool isIOS() { return type() == IOS; }
    static bool isPC()
    {
        auto kind = type();
        return kind == MAC || kind == WINDOW;
    }
};

}  // namespace runtime::types
