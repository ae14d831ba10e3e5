#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace components::styles {

// One "name:value" of a rule, with the name as written (hyphens and capitals still in it).
struct CssDeclarationText {
    std::string name;
    std::optional<std::string> value;  // none when the declaration holds no colon
    bool operator==(const CssDeclarationText&) const = default;
};

// One rule: its selector names (points removed) and its declarations, in the order written.
struct CssRuleText {
    std::vector<std::string> selectors;
    std::vector<CssDeclarationText> declarations;
    bool operator==(const CssRuleText&) const = default;
};

// A problem found in the text; the text around it is still read.
struct CssTextProblem {
    std::size_t offset = 0;  // in the text as given, before comments and blanks were removed
    std::string reason;
    bool operator==(const CssTextProblem&) const = default;
};

struct CssText {
    std::vector<CssRuleText> rules;
    std::vector<CssTextProblem> problems;
};

// Splits the toolkit's style text into rules. Comments go first: each "/*" up to the first "*/" after it; an
// unclosed comment takes the rest of the text, and a "*/" with no comment open stays as text. Then every blank,
// tab and line break goes, the text is cut at "}" into rules, a rule at its first "{" into selectors (split at
// ",") and declarations (quotes removed, split at ";"). Linear in the length of the text; never throws.
CssText parseCssText(const std::string& text);

// The key=value pieces of an Embed(...) value, or none when the value is no skin value (holds no "Embed").
// The text between the first "(" and the last ")" is split at ","; an empty list means the value is the empty text.
std::optional<std::vector<std::pair<std::string, std::optional<std::string>>>> parseEmbedValue(
    const std::string& value);

// Style text to an unsigned 32-bit colour: text holding "#" or "0x" is read as hexadecimal ("#" read as "0x");
// anything else, or text that then is no number, gives 0.
double textToColor(const std::string& text);

}  // namespace components::styles
