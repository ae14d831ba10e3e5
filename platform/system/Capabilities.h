#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform::system {

// Values that replace what the machine reports (command line, tests); an empty field keeps the machine's value.
struct CapabilitiesOverrides {
    std::optional<std::string> os = std::nullopt;
    // A two-letter code, or a preferred list such as "ko,en-US" (the first entry gives the language).
    std::optional<std::string> language = std::nullopt;
    std::optional<int> screenWidth = std::nullopt;
    std::optional<int> screenHeight = std::nullopt;
    std::optional<bool> isDebugger = std::nullopt;
    std::optional<std::string> manufacturer = std::nullopt;
};

namespace testing {
// Drops every override and the configured screen size.
void resetCapabilities();
}  // namespace testing

// What the system reports about itself. The OS text is the machine's ("Linux 6.1.0-18-amd64"), languages come
// from the locale variables, the screen from SDL when SDL's video is running, else the configured size.
class Capabilities final {
public:
    static std::string os();
    // Two-letter code of the first preferred language ("ko"); "zh-CN" and "zh-TW" stay whole; "en" without a locale.
    static std::string language();
    // Preferred languages in order, as "ko-KR", "en-US", "en".
    static std::vector<std::string> languages();
    static int screenResolutionX();
    static int screenResolutionY();
    // True in a debug build.
    static bool isDebugger();
    static bool hasGeolocation() { return false; }
    // "Quillvane Linux", or the system the OS text names ("Quillvane iOS", "Quillvane Android").
    static std::string manufacturer();

    // Merges the given overrides into those already set.
    static void override(const CapabilitiesOverrides& values);
    // The screen size when no display can be asked (headless host); 1024 x 768 unless set.
    static void configuredScreenSize(int width, int height);

    // The preferred languages that the locale variables name (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG).
    static std::vector<std::string> languagesFromLocale(const std::string& languageList, const std::string& lcAll,
                                                        const std::string& lcMessages, const std::string& lang);
};

}  // namespace platform::system
