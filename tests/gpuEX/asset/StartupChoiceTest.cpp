/*
 * Pins the start-up decisions of StartupChoice by calling its static functions with literal
 * inputs, so that no pipeline has to run. Texture size, language, content rectangle, device list
 * and alert texts are checked apart from one another. Only the language functions are chained: the
 * list that adjustSystemLanguages returns goes on to chooseLanguage.
 */
#include "gpuEX/asset/StartupChoice.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using gpuEX::asset::StartupChoice;

TEST(StartupChoice, SizeIsTheSmallestNotBelowTheSideWithinTheList)
{
    const std::vector<double> sizes = {512, 1024, 2048};
    struct Case {
        double side;
        bool noEtc1;
        double size;
    };
    // The two cases with side 4000 differ only in noEtc1: 512 instead of 2048 shows that the flag
    // overrides the side.
    for (const Case& c : {Case{300, false, 512}, Case{512, false, 512}, Case{1024, false, 1024},
                          Case{1025, false, 2048}, Case{2048, false, 2048}, Case{4000, false, 2048},
                          Case{4000, true, 512}}) {
        SCOPED_TRACE(c.side);
        EXPECT_EQ(StartupChoice::chooseSize(c.side, sizes, c.noEtc1), c.size);
    }
    // NaN compares unequal even to itself, so EXPECT_EQ could not check the result for an empty
    // list.
    EXPECT_TRUE(std::isnan(StartupChoice::chooseSize(100, {}, false)));
}

TEST(StartupChoice, LanguageFallsBackFromRequestToSystemLanguagesToDefault)
{
    struct Case {
        std::optional<std::string> requested;
        std::vector<std::string> system;
        std::vector<std::string> langs;
        std::string chosen;
    };
    const std::vector<Case> cases = {
        {"ko", {"en-US"}, {"en", "ko"}, "ko"},
        {"", {"en-US"}, {"en", "ko"}, "en"},
        {"ja", {"de-DE"}, {"en", "ko"}, "ko"},
        {std::nullopt, {"fr-CA", "en-US"}, {"en", "fr"}, "fr"},
        {std::nullopt, {"pt-BR"}, {"pt", "pt-PT"}, "pt"},
        {std::nullopt, {"pt-PT"}, {"pt", "pt-PT"}, "pt-PT"},
        {std::nullopt, {"zh-Hans"}, {"zh", "en"}, "zh"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        // The fallback is the last language of the list, so the ja row gets ko from it. The check
        // after the loop passes en with the same list, which shows that the argument decides and
        // not the order.
        std::string fallback = c.langs.back();
        EXPECT_EQ(StartupChoice::chooseLanguage(c.requested, c.system, c.langs, fallback), c.chosen);
    }
    EXPECT_EQ(StartupChoice::chooseLanguage("ja", {"de"}, {"en", "ko"}, "en"), "en");
}

TEST(StartupChoice, ChineseScriptsBecomeRegionsOnlyOnAppleSystems)
{
    auto adjusted = StartupChoice::adjustSystemLanguages({"zh-Hant", "en", "zh-Hant"}, true);
    // Only the first zh-Hant is replaced; the repeated one stays as it was.
    EXPECT_EQ(adjusted, (std::vector<std::string>{"zh-TW", "en", "zh-Hant"}));
    EXPECT_EQ(StartupChoice::chooseLanguage(std::nullopt, adjusted, {"zh-TW"}, "en"), "zh-TW");
    EXPECT_EQ(StartupChoice::adjustSystemLanguages({"zh-Hans"}, false), std::vector<std::string>{"zh-Hans"});
}

TEST(StartupChoice, ContentRectFollowsTheFittingSide)
{
    platform::display::Rectangle screen(0, 0, 2048, 1152);
    // With w the width stays 1024, the height is 1024 * 1152 / 2048 = 576 and y is (768 - 576) / 2
    // = 96.
    EXPECT_EQ(StartupChoice::contentRect("w", 1024, 768, screen), platform::display::Rectangle(0, 96, 1024, 576));
    auto h = StartupChoice::contentRect("h", 1024, 768, screen);
    // With h the width is about 1365.3, more than the 1024 available, so x is negative, about
    // -170.7.
    EXPECT_DOUBLE_EQ(h.width, 2048 * 768.0 / 1152);
    EXPECT_DOUBLE_EQ(h.x, (1024 - h.width) / 2);
    EXPECT_EQ(h.height, 768);
}

TEST(StartupChoice, DevicesAndAlertTextsAreLookedUpExactly)
{
    EXPECT_TRUE(StartupChoice::isNoEtc1Device("Galaxy Nexus"));
    EXPECT_TRUE(StartupChoice::isNoEtc1Device("cosmo_MEA-XXX"));
    EXPECT_FALSE(StartupChoice::isNoEtc1Device("galaxy nexus"));
    EXPECT_EQ(StartupChoice::notConnectedTexts("kr").button, "예");
    EXPECT_EQ(StartupChoice::notConnectedTexts("ko"), StartupChoice::notConnectedTexts("kr"));
    for (const std::string language : {"es", "", "en-US"}) {
        EXPECT_EQ(StartupChoice::notConnectedTexts(language), StartupChoice::notConnectedTexts("en")) << language;
    }
    EXPECT_EQ(StartupChoice::notConnectedTexts("pt").title, "Alert") << "never blank";
}

}  // namespace
