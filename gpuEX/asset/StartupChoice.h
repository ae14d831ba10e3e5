#pragma once

#include "platform/display/Rectangle.h"

#include <optional>
#include <string>
#include <vector>

namespace gpuEX::asset {

// The choices start-up makes for the device at hand, free of state so that each can be checked alone.
struct StartupChoice final {
    // The asset size for the screen side: the first size on a device without ETC1 support, the last for a side
    // not below it, else the smallest size not below the side. NaN for an empty list.
    static double chooseSize(double side, const std::vector<double>& sizes, bool noEtc1);

    // On iOS and Mac the first "zh-Hans" becomes "zh-CN" and the first "zh-Hant" "zh-TW".
    static std::vector<std::string> adjustSystemLanguages(std::vector<std::string> languages, bool iosOrMac);
    // A code of at most two characters, "zh-CN", "zh-TW" and "pt-PT" stay; any other is cut before its first "-".
    static std::string shortLanguage(const std::string& code);
    // The requested code when listed, else the first listed short form of a system language, else the default.
    static std::string chooseLanguage(const std::optional<std::string>& requested,
                                      const std::vector<std::string>& systemLanguages,
                                      const std::vector<std::string>& langs, const std::string& langDefault);

    // The region of the design area that the screen shows, in design pixels.
    static platform::display::Rectangle contentRect(const std::string& base, double designWidth, double designHeight,
                                                    const platform::display::Rectangle& fullScreen);

    // Whether the Android product name is one of the devices without ETC1 support (exact comparison).
    static bool isNoEtc1Device(const std::string& product);

    struct AlertTexts {
        std::optional<std::string> title;
        std::optional<std::string> message;
        std::string button;
        bool operator==(const AlertTexts&) const = default;
    };
    // The not-connected alert in the chosen language ("ko" and "kr" read Korean); any language the table lacks
    // reads English.
    static AlertTexts notConnectedTexts(const std::string& language);

    // The text split at the separator, empty parts left out.
    static std::vector<std::string> split(const std::string& text, char separator);
};

}  // namespace gpuEX::asset
