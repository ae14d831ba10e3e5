#pragma once

#include "runtime/net/XmlDocument.h"

#include <string>

namespace gpuEX::utils {

// XML text of the pipeline's own records and debug lines, and the small readings of configuration elements.
struct XmlText final {
    // Escapes &, <, >, " and ' for text and attribute values.
    static std::string escape(const std::string& text);
    // The element with its attributes, text and children, without an XML declaration.
    static std::string write(const runtime::net::XmlElement& element);
    // The element's text without leading and trailing blanks.
    static std::string trimmedText(const runtime::net::XmlElement& element);
    // The trimmed text of the first child of that name, or "" when there is none.
    static std::string childText(const runtime::net::XmlElement& parent, const std::string& name);
    // The attribute read as a number; NaN when absent or no number.
    static double number(const runtime::net::XmlElement& element, const std::string& attribute);
};

}  // namespace gpuEX::utils
