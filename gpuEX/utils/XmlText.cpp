/*
 * Turns an element tree into XML text, and reads trimmed text and numbers out of elements. Writing
 * recurses from an element into its children and escapes each text and attribute value on the way;
 * element and attribute names go out as they are.
 */
#include "gpuEX/utils/XmlText.h"

#include "platform/core/Value.h"

#include <limits>

namespace gpuEX::utils {

using runtime::net::XmlElement;

// The input is walked once, so the ampersand that begins an inserted entity is not escaped a
// second time.
std::string XmlText::escape(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string XmlText::write(const XmlElement& element)
{
    std::string out = "<" + element.name;
    for (const auto& [name, value] : element.attributes) {
        out += " " + name + "=\"" + escape(value) + "\"";
    }
    if (element.text.empty() && element.children.empty()) {
        return out + "/>";
    }
    out += ">" + escape(element.text);
    for (const auto& child : element.children) {
        out += write(child);
    }
    return out + "</" + element.name + ">";
}

std::string XmlText::trimmedText(const XmlElement& element)
{
    const char* blanks = " \t\r\n";
    auto first = element.text.find_first_not_of(blanks);
    if (first == std::string::npos) {
        return "";
    }
    auto last = element.text.find_last_not_of(blanks);
    // For a tab, the letters ab and a space, first is 1 and last is 2, so two characters are taken
    // from index 1.
    return element.text.substr(first, last - first + 1);
}

std::string XmlText::childText(const XmlElement& parent, const std::string& name)
{
    const XmlElement* child = parent.child(name);
    return child ? trimmedText(*child) : "";
}

double XmlText::number(const XmlElement& element, const std::string& attribute)
{
    auto text = element.attribute(attribute);
    if (!text) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return platform::core::Value(*text).toNumber();
}

}  // namespace gpuEX::utils
