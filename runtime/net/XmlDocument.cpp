/*
 * Parses XML text with pugixml and copies the result into a tree of plain XmlElement values.
 * parse() works in a fixed order: pugixml reads the text, tooDeep() measures the nesting in a
 * loop, and only then may the recursive convert() run. The copy owns its strings, so the pugixml
 * tree can go when parse() returns.
 */
#include "runtime/net/XmlDocument.h"

#include <pugixml.hpp>

namespace runtime::net {

namespace {

// The first element nested deeper than MaxDepth, or an empty node. Walks the tree without recursion.
pugi::xml_node tooDeep(const pugi::xml_document& document)
{
    int depth = 0;  // elements open above `node`, `node` included
    pugi::xml_node node = document.first_child();
    while (node) {
        if (node.type() == pugi::node_element) {
            // With a MaxDepth of 512, the first element met on level 513 is returned.
            if (++depth > XmlDocument::MaxDepth) {
                return node;
            }
            if (node.first_child()) {
                node = node.first_child();
                continue;
            }
            --depth;
        }
        // Climbs until a node has a next sibling, closing one level per parent element. In
        // "<a><b/></a>" the walk climbs from b to a (depth 0), then to the document node, which is
        // no element and leaves depth alone, and ends on an empty node.
        while (node && !node.next_sibling()) {
            node = node.parent();
            if (node.type() == pugi::node_element) {
                --depth;
            }
        }
        if (node) {
            node = node.next_sibling();
        }
    }
    return {};
}

// Recurses once per level; tooDeep() bounds the levels first.
XmlElement convert(const pugi::xml_node& node)
{
    XmlElement element;
    element.name = node.name();
    for (const auto& attribute : node.attributes()) {
        element.attributes.emplace_back(attribute.name(), attribute.value());
    }
    for (const auto& child : node.children()) {
        if (child.type() == pugi::node_element) {
            element.children.push_back(convert(child));
        } else if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            // Pieces of text around child elements are joined: "<a>x<b>y</b>z</a>" gives a the
            // text "xz" and b the text "y".
            element.text += child.value();
        }
    }
    return element;
}

}  // namespace

std::optional<std::string> XmlElement::attribute(const std::string& attributeName) const
{
    for (const auto& [key, value] : attributes) {
        if (key == attributeName) {
            return value;
        }
    }
    return std::nullopt;
}

const XmlElement* XmlElement::child(const std::string& childName) const
{
    // The pointer returned leads into this element's own vector, so it holds only while that
    // vector lives unchanged.
    for (const auto& element : children) {
        if (element.name == childName) {
            return &element;
        }
    }
    return nullptr;
}

std::shared_ptr<XmlDocument> XmlDocument::parse(const std::string& text, std::string* error)
{
    auto parsed = platform::core::make<XmlDocument>();
    if (text.empty()) {
        return parsed;  // the empty text is an empty document, not a malformed one
    }
    pugi::xml_document document;
    // Naming the encoding turns off pugixml's own detection; the bytes are read as UTF-8.
    auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        if (error) {
            *error = std::string(result.description()) + " at offset " + std::to_string(result.offset);
        }
        return nullptr;
    }
    if (auto deep = tooDeep(document)) {
        if (error) {
            *error = "elements nested deeper than " + std::to_string(MaxDepth) + " levels at offset " +
                     std::to_string(deep.offset_debug());
        }
        return nullptr;
    }
    for (const auto& node : document.children()) {
        if (node.type() == pugi::node_element) {
            parsed->m_elements.push_back(convert(node));
        }
    }
    return parsed;
}

}  // namespace runtime::net
