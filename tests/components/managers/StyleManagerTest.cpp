/*
 * Checks how StyleManager turns style text into declarations found by selector name, and what it
 * reports on the way. A test hands text to parse, then reads the result through
 * getStyleDeclaration or recorded, the CHANGE notices through changes and the diagnostics through
 * trace. The manager is reached through static calls and shared between tests, so the fixture
 * resets it before and after each one.
 */
#include "components/managers/StyleManager.h"

#include "components/events/StyleEvent.h"
#include "components/net/SkinProperties.h"
#include "components/styles/CSSStyleDeclaration.h"
#include "components/styles/properties/BackgroundStyle.h"
#include "tests/support/LoopFixture.h"

#include <gtest/gtest.h>

using components::events::StyleEvent;
using components::managers::StyleManager;
using components::net::SkinProperties;
using components::styles::BackgroundStyle;
using components::styles::CSSStyleDeclaration;
using platform::core::Function;
using platform::core::make;
using platform::core::Value;

namespace {

class StyleManagerTest : public support::LoopTest {
protected:
    // Reset at both ends, so that declarations pass neither into this test nor out of it. The
    // listener below captures the fixture and must not be called once that is gone.
    StyleManagerTest() { components::managers::testing::resetStyleManager(); }
    ~StyleManagerTest() override { components::managers::testing::resetStyleManager(); }

    // The selector names of the "change" notices, in order.
    void listenForChanges()
    {
        StyleManager::it().addEventListener(StyleEvent::CHANGE, Function::of("changes", [this](StyleEvent& event) {
                                                changes.push_back(event.data().toText());
                                            }));
    }

    // Gives a default Value for an unknown selector instead of following a null pointer. That
    // looks the same as a property that was not set, so tests that need the difference ask
    // getStyleDeclaration.
    Value recorded(const std::string& selector, const std::string& name)
    {
        auto declaration = StyleManager::getStyleDeclaration(selector);
        return declaration ? declaration->getStyle(name) : Value();
    }

    std::vector<std::string> changes;
};

}  // namespace

TEST_F(StyleManagerTest, StyleTextRegistersOneDeclarationPerSelector)
{
    listenForChanges();
    // The leading dot is dropped, and padding-left and VerticalGap are stored as paddingLeft and
    // verticalGap. Values stay text: 4 is kept as a string, not as a number.
    StyleManager::it().parse(".tab, Box { padding-left: 4; VerticalGap: 6 }");
    EXPECT_EQ(changes, (std::vector<std::string>{"tab", "Box"}));
    auto tab = StyleManager::getStyleDeclaration("tab");
    auto box = StyleManager::getStyleDeclaration("Box");
    ASSERT_TRUE(tab && box);
    EXPECT_NE(tab, box);
    EXPECT_EQ(box->getStyle("paddingLeft"), Value("4"));
    EXPECT_EQ(box->getStyle("verticalGap"), Value("6"));
    EXPECT_EQ(tab->settedProperties()->size(), 2u);
}

TEST_F(StyleManagerTest, ALaterRuleReplacesTheDeclarationOfItsSelector)
{
    StyleManager::it().parse("a{border-style:solid}a{background-alpha:0.5}");
    EXPECT_TRUE(recorded("a", "borderStyle").isUndefined());
    EXPECT_EQ(recorded("a", "backgroundAlpha"), Value("0.5"));
    // Code-made declarations are replaced the same way, never merged.
    make<CSSStyleDeclaration>("a")->setStyle("color", Value(1));
    // Constructing the declaration with a selector was enough to register it; nothing here hands
    // it to the manager.
    EXPECT_TRUE(recorded("a", "backgroundAlpha").isUndefined());
}

TEST_F(StyleManagerTest, UnknownNamesAndValuelessDeclarationsAreReportedAndSkipped)
{
    StyleManager::it().parse("a{colour:red;font-size:12;border-style}");
    // The first line quotes the value red, not the name colour. Neither report keeps font-size,
    // which stands between the two, from being stored.
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{
                                 "[CSSStyleDeclaration a]  : red - Adjust style fail",
                                 "StyleManager parse: declaration border-style of a has no value; it is skipped",
                             }));
    EXPECT_EQ(recorded("a", "fontSize"), Value("12"));
    EXPECT_EQ(StyleManager::getStyleDeclaration("a")->settedProperties()->size(), 1u);
}

TEST_F(StyleManagerTest, EmptySelectorStillAnnouncesButRegistersNothing)
{
    listenForChanges();
    StyleManager::it().parse("a,,b{color:1}");
    // A notice goes out for each piece between the commas, so notices can outnumber the
    // declarations registered.
    EXPECT_EQ(changes, (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(StyleManager::getStyleDeclaration(""), nullptr);
}

TEST_F(StyleManagerTest, TextWithoutRulesAnnouncesNothing)
{
    listenForChanges();
    // The last text has no selector list at all and is passed over in silence, unlike the blank
    // piece between two commas.
    for (const char* text : {"", "/* a{color:1} */", "{color:1}"}) {
        StyleManager::it().parse(text);
    }
    EXPECT_TRUE(changes.empty());
}

TEST_F(StyleManagerTest, UnclosedCommentKeepsWhatCameBefore)
{
    StyleManager::it().parse("a{color:1}/* b{color:2}");
    EXPECT_EQ(recorded("a", "color"), Value("1"));
    EXPECT_EQ(StyleManager::getStyleDeclaration("b"), nullptr);
    // The rule before the comment is ten characters long, so the zero-based offset 10 is that of
    // the opening slash.
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{
                                 "StyleManager parse: at offset 10 unclosed comment: the rest of the text is ignored"}));
}

TEST_F(StyleManagerTest, EmbedValuesBecomeSkinRecordsOfTheirOwn)
{
    StyleManager::it().parse(
        "a, b { upSkin: Embed(source='skins/up.png', scaleGridLeft=4, scaleGridTop=4, scaleGridRight=28, "
        "scaleGridBottom=28); skin: Embed(); overSkin: Embed(source=x.png, colour=red) }");
    auto up = recorded("a", "upSkin").as<SkinProperties>();
    ASSERT_TRUE(up);
    EXPECT_EQ(up->source, "skins/up.png");
    // The grid fields name edges while the rectangle holds sizes: 28 - 4 = 24 both across and
    // down.
    EXPECT_EQ(up->scale9Grid(), platform::display::Rectangle(4, 4, 24, 24));
    EXPECT_NE(recorded("b", "upSkin").as<SkinProperties>(), up);
    EXPECT_EQ(recorded("a", "skin"), Value(""));
    auto over = recorded("a", "overSkin").as<SkinProperties>();
    ASSERT_TRUE(over);
    EXPECT_EQ(over->source, "x.png");
    EXPECT_FALSE(over->scale9Grid());
    // The unknown piece is dropped by itself; the source given in the same Embed is kept.
    EXPECT_TRUE(trace.contains("Embed piece \"colour=red\" names no skin field"));
}

TEST_F(StyleManagerTest, EachBadEmbedPieceGetsOneShortLineEvenByTheMillion)
{
    const std::size_t commas = 1'000'000;
    StyleManager::it().parse("a{skin:Embed(" + std::string(commas, ',') + "x)}");
    const auto& lines = trace.lines();
    ASSERT_EQ(lines.size(), commas + 1);  // the empty pieces, then "x"
    std::size_t bytes = 0;
    for (const auto& line : lines) {
        bytes += line.size();
    }
    EXPECT_EQ(lines.front(), "StyleManager parse: Embed piece \"\" names no skin field; it is skipped");
    EXPECT_EQ(lines.back(), "StyleManager parse: Embed piece \"x\" names no skin field; it is skipped");
    // Holds if the lines in between are together as long as that many copies of the first. Were
    // they to quote the remaining text as well, the total would grow with the square of the number
    // of pieces.
    EXPECT_EQ(bytes, commas * lines.front().size() + lines.back().size());
}

TEST_F(StyleManagerTest, OnlyIconAndIconSizeInvalidateTheParentSize)
{
    EXPECT_TRUE(StyleManager::isParentSizeInvalidatingStyle("icon"));
    EXPECT_TRUE(StyleManager::isParentSizeInvalidatingStyle("iconSize"));
    // The match is case-sensitive, so callers must pass the name in its stored form, with the
    // small first letter that parse gives to names such as VerticalGap.
    EXPECT_FALSE(StyleManager::isParentSizeInvalidatingStyle("IconSize"));
    EXPECT_FALSE(StyleManager::isParentSizeInvalidatingStyle("verticalGap"));
}
