/*
 * Splits style text into rules, selectors and declarations, and takes apart the Embed and colour
 * values found in them. parseCssText() first strips comments and blanks, then cuts at braces,
 * commas, semicolons and colons without judging names or values. parseEmbedValue() and
 * textToColor() work on single values afterwards and keep no state.
 */
#include "components/styles/CssText.h"

#include "platform/core/Value.h"

#include <cmath>

namespace components::styles {

namespace {

// Splits at every separator; a last empty piece is dropped, as the style format wants.
std::vector<std::string> splitDroppingLastEmpty(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        auto at = text.find(separator, start);
        if (at == std::string::npos) {
            pieces.push_back(text.substr(start));
            break;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    // Only one empty piece goes: "a;b;" gives "a" and "b", but "a;;" gives "a" and an empty piece.
    // Empty text gives no pieces.
    if (!pieces.empty() && pieces.back().empty()) {
        pieces.pop_back();
    }
    return pieces;
}

std::string withoutChars(const std::string& text, std::string_view removed)
{
    std::string kept;
    kept.reserve(text.size());
    for (char c : text) {
        if (removed.find(c) == std::string_view::npos) {
            kept.push_back(c);
        }
    }
    return kept;
}

// Removes comments and blanks in one walk, so that no input can make the work grow beyond the text's length.
std::string withoutCommentsAndBlanks(const std::string& text, std::vector<CssTextProblem>& problems)
{
    std::string kept;
    kept.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        if (text.compare(at, 2, "/*") == 0) {
            auto close = text.find("*/", at + 2);
            if (close == std::string::npos) {
                // The offset counts in the text as given, before anything was removed.
                problems.push_back({at, "unclosed comment: the rest of the text is ignored"});
                break;
            }
            at = close + 2;
            continue;
        }
        char c = text[at];
        // Blanks inside values go as well, so "a b" is kept as "ab".
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') {
            kept.push_back(c);
        }
        ++at;
    }
    return kept;
}

}  // namespace

// Example: ".a, .b { color: red; }" becomes ".a,.b{color:red;}" without blanks. Cutting at "}"
// leaves ".a,.b{color:red;", which gives the selectors "a" and "b" and one declaration, "color"
// with "red".
CssText parseCssText(const std::string& text)
{
    CssText result;
    std::string plain = withoutCommentsAndBlanks(text, result.problems);
    if (plain.empty()) {
        return result;
    }
    for (const auto& ruleText : splitDroppingLastEmpty(plain, '}')) {
        auto open = ruleText.find('{');
        std::string selectorText = open == std::string::npos ? std::string() : ruleText.substr(0, open);
        // Without an opening brace the whole piece is read as declarations and the rule has no
        // selectors.
        std::string declarationText = open == std::string::npos ? ruleText : ruleText.substr(open + 1);

        CssRuleText rule;
        if (!selectorText.empty()) {
            rule.selectors = splitDroppingLastEmpty(withoutChars(selectorText, "."), ',');
        }
        std::string unquoted = withoutChars(declarationText, "\"'");
        if (!unquoted.empty()) {
            for (const auto& piece : splitDroppingLastEmpty(unquoted, ';')) {
                auto colon = piece.find(':');
                if (colon == std::string::npos) {
                    // A piece without a colon is kept with no value, which leaves it to the caller
                    // to report or skip it; "name:" in contrast has an empty value.
                    rule.declarations.push_back({piece, std::nullopt});
                    continue;
                }
                // A further colon and everything after it are dropped.
                auto second = piece.find(':', colon + 1);
                std::string value = piece.substr(colon + 1, second == std::string::npos ? std::string::npos
                                                                                        : second - colon - 1);
                rule.declarations.push_back({piece.substr(0, colon), value});
            }
        }
        result.rules.push_back(std::move(rule));
    }
    return result;
}

// No result means that the value is not an Embed at all; an empty list means an Embed with nothing
// inside. Callers have to tell the two apart.
std::optional<std::vector<std::pair<std::string, std::optional<std::string>>>> parseEmbedValue(
    const std::string& value)
{
    auto embed = value.find("Embed");
    if (embed == std::string::npos) {
        return std::nullopt;
    }
    // Cuts out the first "Embed", five characters long, and keeps the text on both sides of it.
    std::string rest = value.substr(0, embed) + value.substr(embed + 5);
    auto open = rest.find('(');
    // The last closing parenthesis is taken, so "Embed(source=a(1).png)" keeps "source=a(1).png"
    // whole.
    auto close = rest.rfind(')');
    std::string inner;
    if (open != std::string::npos && close != std::string::npos && close > open) {
        inner = rest.substr(open + 1, close - open - 1);
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> pieces;
    if (inner.empty()) {
        return pieces;
    }
    for (const auto& piece : splitDroppingLastEmpty(inner, ',')) {
        auto equals = piece.find('=');
        if (equals == std::string::npos) {
            pieces.emplace_back(piece, std::nullopt);
        } else {
            // A second equals sign ends the value: "a=b=c" gives "a" with "b".
            auto second = piece.find('=', equals + 1);
            pieces.emplace_back(piece.substr(0, equals),
                                piece.substr(equals + 1, second == std::string::npos ? std::string::npos
                                                                                     : second - equals - 1));
        }
    }
    return pieces;
}

// Only text marked with "#" or "0x" is read as a colour: "#ff0000" is rewritten to "0xff0000" and
// gives 16711680. A bare "255" or a colour word gives 0, the same result as black.
double textToColor(const std::string& text)
{
    auto hash = text.find('#');
    if (hash == std::string::npos && text.find("0x") == std::string::npos) {
        return 0;
    }
    std::string hex = text;
    if (hash != std::string::npos) {
        hex.replace(hash, 1, "0x");
    }
    double number = platform::core::textToNumber(hex);
    // Marked text that is still no number also falls back to 0, so NaN never reaches the integer
    // conversion.
    if (std::isnan(number)) {
        return 0;
    }
    return platform::core::Value(number).toUint();
}

}  // namespace components::styles
