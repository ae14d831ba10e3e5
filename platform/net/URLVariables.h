#pragma once

#include "platform/core/Object.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform::net {

// Name/value pairs of a form, kept in the order they were first set. A name may carry several values (a query
// that repeats it); encoding writes one pair per value. Text is UTF-8; encoding percent-escapes every byte
// outside A-Z a-z 0-9 - . _ ~ (a blank as %20), which every form reader accepts.
class URLVariables final : public core::Object {
public:
    URLVariables() = default;
    // Decodes the text at once (see decode).
    explicit URLVariables(const std::string& source);

    // Replaces the values of the name with this one value.
    void set(const std::string& name, std::string value);
    // Adds one more value to the name.
    void add(const std::string& name, std::string value);
    // The first value of the name.
    std::optional<std::string> get(const std::string& name) const;
    std::vector<std::string> values(const std::string& name) const;
    bool has(const std::string& name) const { return find(name) != nullptr; }
    bool remove(const std::string& name);
    std::vector<std::string> names() const;
    bool empty() const { return m_entries.empty(); }

    // Adds the pairs of an application/x-www-form-urlencoded text ("a=1&b=two%20words"; "+" reads as a blank).
    // A pair without "=" throws Error #2101, as the runtime does; empty pairs ("a=1&&b=2") are skipped.
    void decode(const std::string& source);
    // The encoded pairs, joined by "&".
    std::string toString() const override;

    static std::string escape(const std::string& text);
    // Undoes escape and "+"; a "%" that no two hex digits follow stays as it is.
    static std::string unescape(const std::string& text);

private:
    using Entry = std::pair<std::string, std::vector<std::string>>;
    const Entry* find(const std::string& name) const;
    Entry* find(const std::string& name);

    std::vector<Entry> m_entries;
};

}  // namespace platform::net
