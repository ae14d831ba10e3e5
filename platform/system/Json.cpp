/*
 * Turns JSON text into Values and back. Parsing feeds nlohmann's parser events to ValueBuilder,
 * which hangs each value on the innermost open container; writing walks the Value recursively in
 * Writer and appends to one string. Both directions refuse containers nested beyond
 * Json::MaxDepth, which bounds the recursion in Writer. A builder or writer serves one call, so a
 * throw midway leaves no state for the next.
 */
#include "platform/system/Json.h"

#include "platform/core/Error.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <set>
#include <vector>

namespace platform::system {

namespace {

std::string positionIn(const std::string& text, std::size_t offset)
{
    int line = 1;
    int column = 1;
    for (std::size_t i = 0; i + 1 < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Builds Values straight from the parser's events with a stack of open containers: no recursion, bounded depth.
class ValueBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit ValueBuilder(const std::string& text) : m_text(text) {}

    core::Value result() const { return m_result; }

    bool null() override { return add(core::Value::null()); }
    bool boolean(bool value) override { return add(core::Value(value)); }
    bool number_integer(number_integer_t value) override { return add(core::Value(static_cast<std::int64_t>(value))); }
    bool number_unsigned(number_unsigned_t value) override
    {
        // Non-negative whole numbers arrive here. Up to 9223372036854775807 they stay integers;
        // 9223372036854775808 no longer fits a signed 64-bit integer and becomes a double, which
        // can round larger values.
        if (value <= static_cast<number_unsigned_t>(INT64_MAX)) {
            return add(core::Value(static_cast<std::int64_t>(value)));
        }
        return add(core::Value(static_cast<double>(value)));
    }
    bool number_float(number_float_t value, const string_t&) override { return add(core::Value(value)); }
    bool string(string_t& value) override { return add(core::Value(value)); }
    bool binary(binary_t&) override { return add(core::Value::null()); }
    bool start_object(std::size_t) override { return open(core::Value::record()); }
    bool key(string_t& value) override
    {
        // Each open container has its own key slot, so an outer object's key survives while a
        // nested one is read.
        m_keys.back() = value;
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(core::Value::list()); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) override
    {
        // nlohmann's text is "[json.exception.parse_error.101] parse error at line 1, column 2: <reason>";
        // keep the reason, the position is ours.
        std::string reason = error.what();
        if (auto tag = reason.find("] "); tag != std::string::npos) {
            reason = reason.substr(tag + 2);
        }
        if (reason.rfind("parse error", 0) == 0) {
            if (auto colon = reason.find(": "); colon != std::string::npos) {
                reason = reason.substr(colon + 2);
            }
        }
        throw core::Error("JSON.parse: no valid JSON at " + positionIn(m_text, position) + ": " + reason);
    }

private:
    bool add(core::Value value)
    {
        if (m_open.empty()) {
            m_result = std::move(value);
        } else if (auto list = m_open.back().asList()) {
            list->push_back(std::move(value));
        } else {
            m_open.back().set(m_keys.back(), std::move(value));
        }
        return true;
    }
    bool open(core::Value container)
    {
        if (static_cast<int>(m_open.size()) >= Json::MaxDepth) {
            throw core::Error("JSON.parse: nesting deeper than " + std::to_string(Json::MaxDepth) + " levels");
        }
        // The container joins its parent while still empty and is filled later through the copy in
        // m_open, which relies on Value copies sharing one list or record. For {"a":[1]} the list
        // is first set under "a", then 1 is pushed into it.
        add(container);
        m_open.push_back(std::move(container));
        // Arrays get an unused key too, so that close can pop both stacks together.
        m_keys.emplace_back();
        return true;
    }
    bool close()
    {
        m_open.pop_back();
        m_keys.pop_back();
        return true;
    }

    const std::string& m_text;
    core::Value m_result;
    std::vector<core::Value> m_open;
    std::vector<std::string> m_keys;
};

std::string quoted(const std::string& text)
{
    // Non-ASCII text is written as it is; bytes that are not valid UTF-8 become the replacement
    // character, where the default handler would throw.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

class Writer final {
public:
    explicit Writer(int indent) : m_indent(indent) {}

    std::string write(const core::Value& value)
    {
        append(value, 0);
        return m_out;
    }

private:
    void newline(int depth)
    {
        // An indent of 0 still breaks lines, without spaces; with indent 2, depth 3 starts after
        // six spaces.
        if (m_indent >= 0) {
            m_out += '\n';
            m_out.append(static_cast<std::size_t>(m_indent * depth), ' ');
        }
    }

    void append(const core::Value& value, int depth)
    {
        using Kind = core::Value::Kind;
        switch (value.kind()) {
        case Kind::Undefined:
        case Kind::Null:
            m_out += "null";
            break;
        case Kind::Bool:
            m_out += value.toBool() ? "true" : "false";
            break;
        case Kind::Number:
            m_out += std::isfinite(value.toNumber()) ? value.toText() : "null";
            break;
        case Kind::Text:
        case Kind::Object:
            m_out += quoted(value.toText());
            break;
        case Kind::List:
            appendList(*value.asList(), value.asList().get(), depth);
            break;
        case Kind::Record:
            appendRecord(*value.asRecord(), value.asRecord().get(), depth);
            break;
        }
    }

    void enter(const void* container, int depth)
    {
        if (depth >= Json::MaxDepth) {
            throw core::Error("JSON.stringify: nesting deeper than " + std::to_string(Json::MaxDepth) + " levels");
        }
        // The set holds just the containers on the path from the root, as each is erased once
        // finished. A list that appears twice side by side is thus written twice, and only one met
        // again inside itself is refused.
        if (!m_open.insert(container).second) {
            throw core::TypeError("Error #1129: Cyclic structure cannot be converted to JSON string.", 1129);
        }
    }

    void appendList(const core::ValueList& items, const void* container, int depth)
    {
        enter(container, depth);
        m_out += '[';
        for (std::size_t i = 0; i < items.size(); ++i) {
            m_out += i == 0 ? "" : ",";
            newline(depth + 1);
            append(items[i], depth + 1);
        }
        if (!items.empty()) {
            newline(depth);
        }
        m_out += ']';
        m_open.erase(container);
    }

    void appendRecord(const core::ValueRecord& fields, const void* container, int depth)
    {
        enter(container, depth);
        m_out += '{';
        bool first = true;
        for (const auto& [name, field] : fields) {
            if (field.isUndefined()) {
                continue;
            }
            m_out += first ? "" : ",";
            first = false;
            newline(depth + 1);
            m_out += quoted(name) + (m_indent >= 0 ? ": " : ":");
            append(field, depth + 1);
        }
        // If first is still true, no field was written, as when all are undefined; the record then
        // stays {} with no line break inside.
        if (!first) {
            newline(depth);
        }
        m_out += '}';
        m_open.erase(container);
    }

    int m_indent = -1;
    std::string m_out;
    std::set<const void*> m_open;
};

}  // namespace

core::Value Json::parse(const std::string& text)
{
    ValueBuilder builder(text);
    // The returned flag is not needed: the builder's handlers return true or throw, so the next
    // line is reached only after a complete parse.
    nlohmann::json::sax_parse(text, &builder);
    return builder.result();
}

std::string Json::stringify(const core::Value& value, int indent)
{
    return Writer(indent).write(value);
}

}  // namespace platform::system
