#pragma once

#include "platform/core/Object.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace runtime::net {

// One element of a parsed XML document: its name, attributes in document order, its own text and its child
// elements. A plain value.
struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string text;
    std::vector<XmlElement> children;

    std::optional<std::string> attribute(const std::string& attributeName) const;
    // The first child element of that name, or null.
    const XmlElement* child(const std::string& childName) const;

    bool operator==(const XmlElement&) const = default;
};

// A parsed XML document: its top-level elements (one for a well-formed document, none for the empty text).
class XmlDocument final : public platform::core::Object {
public:
    // Elements nested deeper than this are refused, so no input can exhaust the stack of the code that walks
    // an XmlElement tree (conversion, copies, comparison, destruction, writing).
    static constexpr int MaxDepth = 512;

    // The document of the text, or null when the text is no well-formed XML or nests elements deeper than
    // MaxDepth; `error` then names the reason and the byte offset.
    [[nodiscard]] static std::shared_ptr<XmlDocument> parse(const std::string& text, std::string* error = nullptr);

    const std::vector<XmlElement>& elements() const { return m_elements; }
    bool empty() const { return m_elements.empty(); }
    // The first top-level element, or null.
    const XmlElement* root() const { return m_elements.empty() ? nullptr : &m_elements.front(); }

private:
    std::vector<XmlElement> m_elements;
};

}  // namespace runtime::net
