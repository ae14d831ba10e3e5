/*
 * Table tests for the functions that read style text: parseCssText() splits it into rules of
 * selectors and declarations, parseEmbedValue() takes an Embed value apart and textToColor() turns
 * a colour into a number. The parser is lenient, so odd input gives a defined result, and an
 * unclosed comment is reported in a list of problems beside the rules. The tables fix those
 * results as the contract, and a run of random text checks that no input makes the parser throw.
 */
#include "components/styles/CssText.h"

#include <gtest/gtest.h>

#include <random>

using components::styles::CssDeclarationText;
using components::styles::CssRuleText;
using components::styles::CssTextProblem;
using components::styles::parseCssText;
using components::styles::parseEmbedValue;
using components::styles::textToColor;

namespace {

// Always gives a value; a declaration without one is written out in the tables with std::nullopt.
CssDeclarationText decl(std::string name, std::string value)
{
    return {std::move(name), std::move(value)};
}

}  // namespace

TEST(CssText, SplitsTextIntoRules)
{
    struct Case {
        const char* text;
        // Rules stay in the order of the text and are not merged, so two blocks for "a" give two
        // rules.
        std::vector<CssRuleText> rules;
    };
    // Blanks go even inside a value, so "Nanum Gothic" becomes "NanumGothic", and quotes are
    // dropped. Dots vanish from selectors but stay in values such as 0.5. A second colon ends the
    // value, which cuts the Embed address after "http". A stray semicolon gives a declaration with
    // an empty name, and a missing opening brace gives a rule with no selectors.
    const Case cases[] = {
        {"Box{padding-left:4;vertical-gap:6}", {{{"Box"}, {decl("padding-left", "4"), decl("vertical-gap", "6")}}}},
        {".tab, Box { color: #FF0000; }", {{{"tab", "Box"}, {decl("color", "#FF0000")}}}},
        {"a{border-style:solid}a{background-alpha:0.5}",
         {{{"a"}, {decl("border-style", "solid")}}, {{"a"}, {decl("background-alpha", "0.5")}}}},
        {"a{font-family: Nanum Gothic}", {{{"a"}, {decl("font-family", "NanumGothic")}}}},
        {"a,,b{x:1}", {{{"a", "", "b"}, {decl("x", "1")}}}},
        {"a.b{x:1}", {{{"ab"}, {decl("x", "1")}}}},
        {"a{x:1/* } b{ */;y:2}", {{{"a"}, {decl("x", "1"), decl("y", "2")}}}},
        {"a{skin:Embed(source=http://host/up.png)}", {{{"a"}, {decl("skin", "Embed(source=http")}}}},
        {"a{x:'quoted';y:\"twice\"}", {{{"a"}, {decl("x", "quoted"), decl("y", "twice")}}}},
        {"a{x:1;;y:2}", {{{"a"}, {decl("x", "1"), {"", std::nullopt}, decl("y", "2")}}}},
        {"a{x}", {{{"a"}, {{"x", std::nullopt}}}}},
        {"x:1}", {{{}, {decl("x", "1")}}}},
        {"a{x:1}b{y:2", {{{"a"}, {decl("x", "1")}}, {{"b"}, {decl("y", "2")}}}},
        {"a{}", {{{"a"}, {}}}},
        {"", {}},
        {" /* only a comment */ \n\t", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto parsed = parseCssText(c.text);
        EXPECT_EQ(parsed.rules, c.rules);
        // Missing braces and missing values are accepted without a report.
        EXPECT_TRUE(parsed.problems.empty());
    }
}

TEST(CssText, CommentsCloseOnlyAfterTheyOpen)
{
    struct Case {
        const char* text;
        std::vector<CssRuleText> rules;
        // A problem pairs an offset with its message: "a{x:1}" is six characters long, so the
        // comment after it opens at 6.
        std::vector<CssTextProblem> problems;
    };
    const Case cases[] = {
        // An unclosed comment takes the rest of the text; what came before it stands.
        {"a{x:1}/* b{y:2}", {{{"a"}, {decl("x", "1")}}}, {{6, "unclosed comment: the rest of the text is ignored"}}},
        // A "*/" with no comment open is left as text.
        {"*/b{x:1}", {{{"*/b"}, {decl("x", "1")}}}, {}},
        // "/*/" does not close itself.
        {"/*/ a{x:1} */b{y:2}", {{{"b"}, {decl("y", "2")}}}, {}},
        {"a{x:1*/}/**/", {{{"a"}, {decl("x", "1*/")}}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto parsed = parseCssText(c.text);
        EXPECT_EQ(parsed.rules, c.rules);
        EXPECT_EQ(parsed.problems, c.problems);
    }
}

TEST(CssText, AnyTextEndsWithoutThrowing)
{
    const char* hostile[] = {"/*", "*/", "/*/", "*/*/", "/**/", "{{{", "}}}", ":::", ";;;", "/*/*", "*/ /* */ */",
                             "a{b:Embed(()}", "a{b:Embed)(}", "Embed(=,=,)"};
    for (const char* text : hostile) {
        SCOPED_TRACE(text);
        EXPECT_NO_THROW(parseCssText(text));
    }
    // Random text over the characters that matter to the format, fixed seed.
    std::mt19937 random(7);
    const std::string alphabet = "/*{}:;,.'\"= \nabEmbed()#0x";
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        // Lengths run from 0 to 39, so the empty text can come up too. Plain modulo on the
        // generator gives the same texts with every standard library, which a distribution object
        // would not promise.
        int length = static_cast<int>(random() % 40);
        for (int i = 0; i < length; ++i) {
            text.push_back(alphabet[random() % alphabet.size()]);
        }
        ASSERT_NO_THROW(parseCssText(text)) << text;
    }
}

TEST(CssText, EmbedValuesGiveTheirKeyValuePieces)
{
    using Pieces = std::vector<std::pair<std::string, std::optional<std::string>>>;
    struct Case {
        const char* value;
        // No list at all means the value is not an Embed; an empty list means an Embed without
        // pieces. Inside a piece, a missing second half means the key had no equals sign.
        std::optional<Pieces> pieces;
    };
    // The leading word alone decides, and its case counts: "EmbeddedFont" gives an empty list,
    // "embed(" gives none. A trailing comma adds no piece, and "a=b=c" keeps b and drops c.
    const Case cases[] = {
        {"Embed(source=skins/up.png,scaleGridLeft=4,)", Pieces{{"source", "skins/up.png"}, {"scaleGridLeft", "4"}}},
        {"Embed()", Pieces{}},
        {"EmbeddedFont", Pieces{}},
        {"Embed(source)", Pieces{{"source", std::nullopt}}},
        {"Embed(a=b=c)", Pieces{{"a", "b"}}},
        {"embed(source=x)", std::nullopt},
        {"plain", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(parseEmbedValue(c.value), c.pieces);
    }
}

TEST(CssText, ColourTextReadsAsHexadecimal)
{
    struct Case {
        const char* text;
        double color;
    };
    // Text without a leading # or 0x reads as 0, even "12", and so do digits that are not
    // hexadecimal. The short form is not widened: "#fff" is 0xFFF, or 4095. The nine-digit value
    // comes out as 4294967295, the largest 32-bit number.
    const Case cases[] = {
        {"#FF0000", 16711680}, {"#fff", 0xFFF}, {"0xFF", 255},     {"red", 0},
        {"x#FF", 0},           {"#", 0},        {"#GG", 0},        {"", 0},
        {"12", 0},             {"#00FF00", 0x00FF00}, {"0x1FFFFFFFF", 4294967295.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(textToColor(c.text), c.color);
    }
}
