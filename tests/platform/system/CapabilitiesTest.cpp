/*
 * Checks what the program is told about its machine: system name, maker, screen size, languages
 * and debugger flag. Answers come from the machine, from locale settings or from overrides, and an
 * override wins. Capabilities is used through static calls only, so what one step sets is still
 * there for the next until resetCapabilities clears it. Command-line options take effect only when
 * the parsed result is applied.
 */
#include "platform/system/Capabilities.h"

#include "platform/system/SystemCommandLine.h"
#include "tests/platform/system/SystemFixture.h"

using platform::system::Capabilities;
using platform::system::CapabilitiesOverrides;
using platform::system::SystemCommandLine;

using CapabilitiesTest = support::SystemTest;

TEST_F(CapabilitiesTest, TheMachineReportsLinuxADesktopAndTheConfiguredScreenWithoutADisplay)
{
    EXPECT_NE(Capabilities::os().find("Linux"), std::string::npos) << Capabilities::os();
    EXPECT_EQ(Capabilities::manufacturer(), "Quillvane Linux");
    EXPECT_FALSE(Capabilities::hasGeolocation());
#ifdef NDEBUG
    EXPECT_FALSE(Capabilities::isDebugger());
#else
    EXPECT_TRUE(Capabilities::isDebugger());
#endif
    // With no display to ask, these defaults hold until configuredScreenSize replaces them.
    EXPECT_EQ(Capabilities::screenResolutionX(), 1024);
    EXPECT_EQ(Capabilities::screenResolutionY(), 768);
    Capabilities::configuredScreenSize(800, 600);
    EXPECT_EQ(Capabilities::screenResolutionX(), 800);
}

TEST_F(CapabilitiesTest, LanguagesComeFromTheLocaleVariables)
{
    struct Case {
        const char* languageList;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        std::vector<std::string> expected;
    };
    // LC_ALL goes before LC_MESSAGES, and that before LANG; a LANGUAGE list replaces the result
    // unless the locale is "C". Encoding and modifier are cut off and the underscore becomes a
    // hyphen, so "de_DE@euro" gives "de-DE". Empty entries in the list are skipped.
    const Case cases[] = {
        {"", "", "", "ko_KR.UTF-8", {"ko-KR"}},
        {"ko:en_US:en", "", "", "ko_KR.UTF-8", {"ko", "en-US", "en"}},
        {"", "fr_CA.UTF-8", "de_DE", "ko_KR", {"fr-CA"}},
        {"", "", "de_DE@euro", "ko_KR", {"de-DE"}},
        {"ko:en", "", "", "C.UTF-8", {}},  // a "C" locale ignores LANGUAGE
        {"", "", "", "", {}},
        {"", "", "", "POSIX", {}},
        {":pt_BR::", "", "", "pt_BR.UTF-8", {"pt-BR"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.languageList) + " / " + c.lcAll + " / " + c.lcMessages + " / " + c.lang);
        EXPECT_EQ(Capabilities::languagesFromLocale(c.languageList, c.lcAll, c.lcMessages, c.lang), c.expected);
    }
}

TEST_F(CapabilitiesTest, OverridesFromTheCommandLineReplaceWhatTheMachineSays)
{
    struct Case {
        std::vector<std::string> args;
        std::string os;
        std::string language;
        std::vector<std::string> languages;
        std::string manufacturer;
    };
    // The single language drops the region, "en-US" giving "en", except for Chinese, where "zh-TW"
    // stays and "zh-Hans" becomes "zh-CN". The maker follows the overridden system name.
    const Case cases[] = {
        {{"--os", "iPhone OS 6.1 iPad2,1", "--lang", "ko"}, "iPhone OS 6.1 iPad2,1", "ko", {"ko"}, "Quillvane iOS"},
        {{"--os=Android 4.2", "--lang=en_US,ko"}, "Android 4.2", "en", {"en-US", "ko"}, "Quillvane Android"},
        {{"--lang", "zh-TW"}, "", "zh-TW", {"zh-TW"}, "Quillvane Linux"},
        {{"--lang", "zh-Hans,en"}, "", "zh-CN", {"zh-Hans", "en"}, "Quillvane Linux"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front());
        // Without this the Android name from the second case would still hold in the third, which
        // gives no --os and expects the Linux maker.
        platform::system::testing::resetCapabilities();
        SystemCommandLine::parse(c.args).apply();
        if (!c.os.empty()) {
            EXPECT_EQ(Capabilities::os(), c.os);
        }
        EXPECT_EQ(Capabilities::language(), c.language);
        EXPECT_EQ(Capabilities::languages(), c.languages);
        EXPECT_EQ(Capabilities::manufacturer(), c.manufacturer);
    }
    Capabilities::override({.screenWidth = 2048, .screenHeight = 1536, .isDebugger = true});
    // A second override changes only the fields it sets; the screen size and debugger flag from
    // the first remain.
    Capabilities::override({.manufacturer = "Somebody"});
    EXPECT_EQ(Capabilities::screenResolutionX(), 2048);
    EXPECT_EQ(Capabilities::screenResolutionY(), 1536);
    EXPECT_TRUE(Capabilities::isDebugger());
    EXPECT_EQ(Capabilities::manufacturer(), "Somebody");
}
