/*
 * Turns the XML text of an application descriptor into a filled ApplicationDescriptor, or throws a
 * core::Error that names the source. load() reads a file and hands its bytes to parse(), which
 * checks the root element first and then picks out fields by name. The helpers build on each
 * other: child() finds an element, textOf() trims its text, and flagOf(), numberOf() and
 * pixelsOf() check and convert that text. An absent optional element ends as an empty string,
 * false or nullopt, not as an error.
 */
#include "platform/system/ApplicationDescriptor.h"

#include "platform/core/Error.h"
#include "platform/core/Value.h"

#include <pugixml.hpp>

#include <cmath>
#include <fstream>
#include <iterator>

namespace platform::system {

namespace {

std::string positionIn(const std::string& text, std::ptrdiff_t offset)
{
    int line = 1;
    int column = 1;
    for (std::ptrdiff_t i = 0; i < offset && i < static_cast<std::ptrdiff_t>(text.size()); ++i) {
        if (text[static_cast<std::size_t>(i)] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The element's local name, whatever prefix the file binds to the namespace.
std::string localName(const pugi::xml_node& node)
{
    std::string name = node.name();
    auto colon = name.find(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

// Walks from the element outwards to the declaration that binds its prefix, so the innermost one
// wins. For a:application it looks for xmlns:a, for a name without a prefix plain xmlns. Empty
// when nothing is declared.
std::string namespaceOf(const pugi::xml_node& node)
{
    std::string name = node.name();
    auto colon = name.find(':');
    std::string attribute = colon == std::string::npos ? "xmlns" : "xmlns:" + name.substr(0, colon);
    for (auto scope = node; scope; scope = scope.parent()) {
        if (auto declared = scope.attribute(attribute.c_str())) {
            return declared.value();
        }
    }
    return "";
}

// Takes the first match in document order and compares the local name only. Without a match the
// result is a null node, which pugixml treats as an empty one, so callers can chain lookups
// without a check.
pugi::xml_node child(const pugi::xml_node& parent, const std::string& name)
{
    for (auto node : parent.children()) {
        if (node.type() == pugi::node_element && localName(node) == name) {
            return node;
        }
    }
    return {};
}

// An absent element and a blank one both give an empty string, and the callers treat the two
// alike.
std::string textOf(const pugi::xml_node& parent, const std::string& name)
{
    std::string value = child(parent, name).child_value();
    auto first = value.find_first_not_of(" \t\r\n");
    auto last = value.find_last_not_of(" \t\r\n");
    return first == std::string::npos ? "" : value.substr(first, last - first + 1);
}

// Absent means false. The comparison is exact, so "True" or "1" throws.
bool flagOf(const pugi::xml_node& parent, const std::string& name, const std::string& source)
{
    std::string value = textOf(parent, name);
    if (value.empty() || value == "false") {
        return false;
    }
    if (value == "true") {
        return true;
    }
    throw core::Error("Application descriptor " + source + ": <" + name + "> must be true or false, not \"" + value +
                      "\"");
}

std::optional<double> numberOf(const pugi::xml_node& parent, const std::string& name, const std::string& source)
{
    std::string value = textOf(parent, name);
    if (value.empty()) {
        return std::nullopt;
    }
    // The finite test also rejects NaN, which would slip through the comparison with zero.
    double number = core::textToNumber(value);
    if (!std::isfinite(number) || number <= 0) {
        throw core::Error("Application descriptor " + source + ": <" + name + "> must be a positive number, not \"" +
                          value + "\"");
    }
    return number;
}

// A window side: a number of pixels that fits the screens the system supports.
std::optional<int> pixelsOf(const pugi::xml_node& parent, const std::string& name, const std::string& source)
{
    auto number = numberOf(parent, name, source);
    if (!number) {
        return std::nullopt;
    }
    // numberOf() lets 0.5 through, which would become 0 below, so the lower bound is tested again.
    // The upper bound also keeps the conversion to int within range.
    if (*number < 1 || *number > ApplicationDescriptor::MaxWindowSide) {
        throw core::Error("Application descriptor " + source + ": <" + name + "> must be 1 to " +
                          std::to_string(ApplicationDescriptor::MaxWindowSide) + " pixels, not \"" +
                          textOf(parent, name) + "\"");
    }
    // A fraction is cut off: 640.9 gives 640.
    return static_cast<int>(*number);
}

}  // namespace

ApplicationDescriptor ApplicationDescriptor::parse(const std::string& text, const std::string& source)
{
    pugi::xml_document document;
    // Fixing the encoding as UTF-8 turns off pugixml's own detection, so the error offset counts
    // bytes of the text, as positionIn() expects.
    auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        throw core::Error("Application descriptor " + source + " is not well-formed XML at " +
                          positionIn(text, result.offset) + ": " + result.description());
    }
    auto root = document.document_element();
    if (localName(root) != "application" || namespaceOf(root) != Namespace) {
        throw core::Error("Application descriptor " + source + ": the root must be <application xmlns=\"" + Namespace +
                          "\">, not <" + std::string(root.name()) + "> in \"" + namespaceOf(root) + "\"");
    }
    ApplicationDescriptor descriptor;
    descriptor.text = text;
    descriptor.id = textOf(root, "id");
    descriptor.filename = textOf(root, "filename");
    descriptor.name = textOf(root, "name");
    descriptor.versionNumber = textOf(root, "versionNumber");
    descriptor.versionLabel = textOf(root, "versionLabel");
    // The check runs on trimmed text, so an element holding only spaces counts as absent too.
    for (const auto* required : {"id", "versionNumber"}) {
        if (textOf(root, required).empty()) {
            throw core::Error("Application descriptor " + source + " has no <" + required + ">");
        }
    }
    // Without this element the node is null and every field below gets its empty value.
    auto window = child(root, "initialWindow");
    descriptor.initialWindow.content = textOf(window, "content");
    descriptor.initialWindow.aspectRatio = textOf(window, "aspectRatio");
    descriptor.initialWindow.autoOrients = flagOf(window, "autoOrients", source);
    descriptor.initialWindow.fullScreen = flagOf(window, "fullScreen", source);
    descriptor.initialWindow.width = pixelsOf(window, "width", source);
    descriptor.initialWindow.height = pixelsOf(window, "height", source);
    descriptor.initialWindow.frameRate = numberOf(window, "frameRate", source);
    // IDs keep their document order, and duplicates stay.
    for (auto node : child(root, "extensions").children()) {
        if (node.type() == pugi::node_element && localName(node) == "extensionID") {
            descriptor.extensionIDs.push_back(node.child_value());
        }
    }
    return descriptor;
}

ApplicationDescriptor ApplicationDescriptor::load(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw core::IOError("Cannot read the application descriptor " + path);
    }
    // The braces matter: with parentheses this would declare a function instead of a string.
    std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return parse(text, path);
}

}  // namespace platform::system
