/*
 * Answers questions about the machine, its languages and its screen from three kinds of source:
 * overrides, the live system and fixed fallbacks. One process-wide Configured value holds the
 * overrides and the fallback screen size; override() and configuredScreenSize() write it, and the
 * getters consult it on each call. Nothing read from the system is cached, so a changed
 * environment variable or a display that starts later shows in the next call. Some answers derive
 * from others: language() from languages(), and manufacturer() from os().
 */
#include "platform/system/Capabilities.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <sstream>

namespace platform::system {

namespace {

// The screen size here is the last resort, used when there is neither an override nor a running
// display.
struct Configured {
    CapabilitiesOverrides overrides;
    int screenWidth = 1024;
    int screenHeight = 768;
};

// Built on first use, so it can be called from other static initialisers. The reference lets the
// setters change the shared value in place.
Configured& configured()
{
    static Configured values;
    return values;
}

// An unset variable reads as an empty one, since a string cannot be built from a null pointer.
std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// "ko_KR.UTF-8@euro" -> "ko-KR"; "C" and "POSIX" name no language.
std::optional<std::string> localeToLanguage(std::string locale)
{
    // The suffix has to go before the comparison, so that "C.UTF-8" is recognised as "C". Without
    // a suffix the whole text stays.
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale.empty() || locale == "C" || locale == "POSIX") {
        return std::nullopt;
    }
    for (char& c : locale) {
        if (c == '_') {
            c = '-';
        }
    }
    return locale;
}

// An empty text gives no parts, and a trailing separator adds none. An empty part in the middle is
// kept ("ko,,en" gives three); localeToLanguage() then drops it.
std::vector<std::string> splitList(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::stringstream stream(text);
    std::string part;
    while (std::getline(stream, part, separator)) {
        parts.push_back(part);
    }
    return parts;
}

// Chinese keeps its region because the script depends on it: "zh-Hans" and "zh-SG" become "zh-CN",
// "zh-Hant" and "zh-HK" become "zh-TW". Other tags lose everything from the first hyphen, so
// "en-US" gives "en".
std::string codeOf(const std::string& language)
{
    if (language == "zh-CN" || language == "zh-TW") {
        return language;
    }
    if (language == "zh-Hans" || language == "zh-SG") {
        return "zh-CN";
    }
    if (language == "zh-Hant" || language == "zh-HK") {
        return "zh-TW";
    }
    return language.substr(0, language.find('-'));
}

// Asks about the first display only, and only once SDL's video has been initialised by someone
// else; it does not start it. A failed query or an empty size counts as no display.
std::optional<SDL_DisplayMode> desktopMode()
{
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return std::nullopt;
    }
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0 || mode.w <= 0 || mode.h <= 0) {
        return std::nullopt;
    }
    return mode;
}

}  // namespace

std::string Capabilities::os()
{
    if (configured().overrides.os) {
        return *configured().overrides.os;
    }
    utsname name{};
    if (uname(&name) != 0) {
        return "Linux";
    }
    return std::string(name.sysname) + " " + name.release;
}

std::string Capabilities::language()
{
    auto preferred = languages();
    return preferred.empty() ? "en" : codeOf(preferred.front());
}

std::vector<std::string> Capabilities::languages()
{
    // A set override is final: if none of its entries names a language the list is empty, the
    // locale variables are not consulted, and language() answers "en". Entries may be in locale
    // form, as "ko_KR" becomes "ko-KR".
    if (configured().overrides.language) {
        std::vector<std::string> list;
        for (const auto& part : splitList(*configured().overrides.language, ',')) {
            if (auto language = localeToLanguage(part)) {
                list.push_back(*language);
            }
        }
        return list;
    }
    return languagesFromLocale(environment("LANGUAGE"), environment("LC_ALL"), environment("LC_MESSAGES"),
                               environment("LANG"));
}

int Capabilities::screenResolutionX()
{
    if (configured().overrides.screenWidth) {
        return *configured().overrides.screenWidth;
    }
    auto mode = desktopMode();
    return mode ? mode->w : configured().screenWidth;
}

int Capabilities::screenResolutionY()
{
    if (configured().overrides.screenHeight) {
        return *configured().overrides.screenHeight;
    }
    auto mode = desktopMode();
    return mode ? mode->h : configured().screenHeight;
}

bool Capabilities::isDebugger()
{
    if (configured().overrides.isDebugger) {
        return *configured().overrides.isDebugger;
    }
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

std::string Capabilities::manufacturer()
{
    if (configured().overrides.manufacturer) {
        return *configured().overrides.manufacturer;
    }
    // Goes through os(), so overriding the OS text alone also changes this answer.
    std::string system = os();
    if (system.find("iPhone") != std::string::npos || system.find("iPad") != std::string::npos) {
        return "Quillvane iOS";
    }
    // rfind with position 0 can match only at the start, which makes it a prefix test.
    if (system.rfind("Android", 0) == 0 || system.rfind("android", 0) == 0) {
        return "Quillvane Android";
    }
    if (system.rfind("Windows", 0) == 0) {
        return "Quillvane Windows";
    }
    if (system.rfind("Mac", 0) == 0) {
        return "Quillvane Macintosh";
    }
    return "Quillvane Linux";
}

void Capabilities::override(const CapabilitiesOverrides& values)
{
    auto& current = configured().overrides;
    auto merge = [](auto& target, const auto& source) {
        // Tests whether a value is present, not what it is: an override of false or of an empty
        // text is applied. An empty field cannot clear an earlier override; resetCapabilities()
        // does that.
        if (source) {
            target = source;
        }
    };
    merge(current.os, values.os);
    merge(current.language, values.language);
    merge(current.screenWidth, values.screenWidth);
    merge(current.screenHeight, values.screenHeight);
    merge(current.isDebugger, values.isDebugger);
    merge(current.manufacturer, values.manufacturer);
}

void Capabilities::configuredScreenSize(int width, int height)
{
    configured().screenWidth = width;
    configured().screenHeight = height;
}

// With LANG "ko_KR.UTF-8" and LANGUAGE "en_US:ko" the result is "en-US", "ko"; with LANGUAGE empty
// it is "ko-KR". With LC_ALL "C" it is empty, whatever the others say.
std::vector<std::string> Capabilities::languagesFromLocale(const std::string& languageList, const std::string& lcAll,
                                                           const std::string& lcMessages, const std::string& lang)
{
    // The locale that sets messages decides; LANGUAGE's list counts only when that locale is not "C".
    std::string messages = !lcAll.empty() ? lcAll : (!lcMessages.empty() ? lcMessages : lang);
    auto main = localeToLanguage(messages);
    std::vector<std::string> list;
    if (main) {
        for (const auto& part : splitList(languageList, ':')) {
            if (auto language = localeToLanguage(part)) {
                list.push_back(*language);
            }
        }
        // Also reached when LANGUAGE is set but each of its entries is empty, "C" or "POSIX".
        if (list.empty()) {
            list.push_back(*main);
        }
    }
    return list;
}

namespace testing {

void resetCapabilities()
{
    configured() = Configured{};
}

}  // namespace testing

}  // namespace platform::system
