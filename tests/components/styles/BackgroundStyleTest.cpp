/*
 * Checks how style objects take their values: one by one through setStyle(), in bulk through
 * setProperties(), and through typed setters that convert colours and mark the background as
 * changed. Values that are refused show up as trace lines, which the tests compare word for word.
 * Named declarations register themselves in the StyleManager singleton, so the fixture resets it
 * before and after each test.
 */
#include "components/styles/properties/BackgroundStyle.h"

#include "components/managers/StyleManager.h"
#include "tests/support/LoopFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using components::managers::StyleManager;
using components::styles::BackgroundStyle;
using components::styles::CSSStyleDeclaration;
using platform::core::make;
using platform::core::Value;
using platform::core::ValueRecord;

namespace {

class BackgroundStyleTest : public support::LoopTest {
protected:
    BackgroundStyleTest() { components::managers::testing::resetStyleManager(); }
    ~BackgroundStyleTest() override { components::managers::testing::resetStyleManager(); }
};

}  // namespace

TEST_F(BackgroundStyleTest, NamedDeclarationRegistersAndUnnamedDoesNot)
{
    auto named = make<CSSStyleDeclaration>("Box");
    auto unnamed = make<BackgroundStyle>();
    // Making the declaration with a name is enough to register it; nothing here calls the manager
    // to add it.
    EXPECT_EQ(StyleManager::getStyleDeclaration("Box"), named);
    EXPECT_EQ(StyleManager::getStyleDeclaration(""), nullptr);
    // The record of set properties is null, not empty, on a style that nothing was set on.
    EXPECT_FALSE(unnamed->settedProperties());
}

TEST_F(BackgroundStyleTest, SetStyleRecordsAndStyleNameTakesEffectAtOnce)
{
    auto style = make<BackgroundStyle>();
    style->setStyle("styleName", Value("tab"));
    style->setStyle("verticalGap", Value(6));
    style->setStyle("verticalGap", Value(8));
    EXPECT_EQ(style->styleName(), "tab");
    EXPECT_EQ(style->getStyle("verticalGap"), Value(8));
    style->setStyle("", Value(1));
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{"[CSSStyleDeclaration tab]  : 1 - Adjust style fail"}));
    // Four calls leave two entries: the second verticalGap replaces 6 with 8 instead of adding
    // another.
    EXPECT_EQ(style->settedProperties()->size(), 2u);
}

TEST_F(BackgroundStyleTest, SetPropertiesConvertsAndReportsWhatItCannotTake)
{
    auto style = make<BackgroundStyle>();
    auto alphas = Value::list({Value(0), Value(1)});
    style->setProperties(ValueRecord{
        {"backgroundAlpha", Value("0.5")},
        {"borderThickness", Value("thick")},
        {"borderStyle", Value("solid")},
        {"backgroundColor", Value("#FF0000")},
        {"backgroundColors", Value("#FF0000")},  // text for a list
        {"backgroundAlphas", alphas},
        {"verticalGap", Value(6)},  // no such property on a plain style
        {"styleName", Value("ignored")},
    });
    EXPECT_EQ(style->backgroundAlpha(), 0.5);
    // Text that is no number ends as NaN without a trace line, whereas text given for a list is
    // refused and traced.
    EXPECT_TRUE(std::isnan(style->borderThickness()));
    EXPECT_EQ(style->borderStyle(), "solid");
    EXPECT_EQ(style->backgroundColor(), 16711680);
    EXPECT_EQ(style->backgroundAlphas(), alphas.asList());
    EXPECT_FALSE(style->backgroundColors());
    // A styleName in the record is passed over silently: it is neither applied nor traced,
    // although setStyle() does apply it.
    EXPECT_EQ(style->styleName(), "");
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{"style set fail - backgroundColors", "style set fail - verticalGap"}));
}

TEST_F(BackgroundStyleTest, OnlyAChangedColourMarksTheBackground)
{
    auto style = make<BackgroundStyle>();
    style->backgroundColor("#00FF00");
    EXPECT_TRUE(style->backgroundChanged());
    // The flag is cleared by hand before the next group of setters, so a later true can only come
    // from the calls in between.
    style->backgroundChanged(false);
    style->backgroundColor(0x00FF00);
    style->borderColor("red");  // reads as 0, which differs from unset
    EXPECT_TRUE(style->backgroundChanged());
    style->backgroundChanged(false);
    // Border colour "red" was already stored as 0, so 0.0 is no change, and the thickness is not a
    // colour. Neither may mark the background.
    style->borderColor(0.0);
    style->borderThickness(2);
    EXPECT_FALSE(style->backgroundChanged());

    auto colors = std::make_shared<platform::core::ValueList>(platform::core::ValueList{Value("#FF0000"), Value(5)});
    style->backgroundColors(colors);
    EXPECT_TRUE(style->backgroundChanged());
    EXPECT_EQ((*colors)[0], Value(16711680.0));  // converted in the caller's list
    style->backgroundChanged(false);
    // Passing the same list a second time, its first entry now a number, counts as no change.
    style->backgroundColors(colors);
    EXPECT_FALSE(style->backgroundChanged());
}
