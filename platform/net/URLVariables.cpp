/*
 * Stores form pairs as an ordered list of names, each with its list of values, and converts them
 * to and from URL-encoded text. Lookups go through a linear find, which keeps the order of first
 * insertion at the cost of a scan per call. decode feeds its pairs to add, so repeated names
 * gather values and a second decode adds to what is there.
 */
#include "platform/net/URLVariables.h"

#include "platform/core/TextCodec.h"

#include "platform/core/Error.h"

#include <algorithm>

namespace platform::net {

URLVariables::URLVariables(const std::string& source)
{
    decode(source);
}

const URLVariables::Entry* URLVariables::find(const std::string& name) const
{
    auto found = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.first == name; });
    return found == m_entries.end() ? nullptr : &*found;
}

URLVariables::Entry* URLVariables::find(const std::string& name)
{
    // The cast is sound because this overload runs on a non-const object, so the entry found is
    // not const either.
    return const_cast<Entry*>(std::as_const(*this).find(name));
}

void URLVariables::set(const std::string& name, std::string value)
{
    if (auto* entry = find(name)) {
        // The whole value list is replaced, but the name keeps its place in the order toString
        // writes.
        entry->second = {std::move(value)};
    } else {
        m_entries.push_back({name, {std::move(value)}});
    }
}

void URLVariables::add(const std::string& name, std::string value)
{
    if (auto* entry = find(name)) {
        entry->second.push_back(std::move(value));
    } else {
        m_entries.push_back({name, {std::move(value)}});
    }
}

std::optional<std::string> URLVariables::get(const std::string& name) const
{
    const auto* entry = find(name);
    if (entry == nullptr || entry->second.empty()) {
        return std::nullopt;
    }
    return entry->second.front();
}

std::vector<std::string> URLVariables::values(const std::string& name) const
{
    const auto* entry = find(name);
    return entry == nullptr ? std::vector<std::string>{} : entry->second;
}

bool URLVariables::remove(const std::string& name)
{
    auto found = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.first == name; });
    if (found == m_entries.end()) {
        return false;
    }
    m_entries.erase(found);
    return true;
}

std::vector<std::string> URLVariables::names() const
{
    std::vector<std::string> result;
    for (const auto& entry : m_entries) {
        result.push_back(entry.first);
    }
    return result;
}

void URLVariables::decode(const std::string& source)
{
    std::size_t start = 0;
    // With "a=1&&b=2" (8 characters) the pieces are "a=1", an empty one and "b=2"; the last sets
    // start to 9, which ends the loop. A trailing "&" gives one empty piece at start == size,
    // where substr is still valid.
    while (start <= source.size()) {
        auto end = source.find('&', start);
        if (end == std::string::npos) {
            end = source.size();
        }
        std::string pair = source.substr(start, end - start);
        start = end + 1;
        if (pair.empty()) {
            continue;
        }
        auto equals = pair.find('=');
        if (equals == std::string::npos) {
            // Pairs before the bad one have been added by now and stay.
            throw core::Error("Error #2101: The String passed to URLVariables.decode() must be a URL-encoded query "
                              "string containing name/value pairs.",
                              2101);
        }
        // Splitting comes before unescaping, so an escaped "&" or "=" stays part of its text. Only
        // the first "=" splits: "a=b=c" gives the name "a" and the value "b=c".
        add(unescape(pair.substr(0, equals)), unescape(pair.substr(equals + 1)));
    }
}

std::string URLVariables::toString() const
{
    std::string result;
    for (const auto& [name, values] : m_entries) {
        for (const auto& value : values) {
            // Every pair writes at least "=", so the result is empty only before the first one.
            if (!result.empty()) {
                result += '&';
            }
            result += escape(name) + '=' + escape(value);
        }
    }
    return result;
}

std::string URLVariables::escape(const std::string& text)
{
    static const char* digits = "0123456789ABCDEF";
    std::string result;
    result.reserve(text.size());
    for (unsigned char c : text) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '.' || c == '_' || c == '~';
        if (plain) {
            result += static_cast<char>(c);
        } else {
            result += '%';
            // The high half of the byte comes first: 0xE9 gives digits[14] and digits[9], so
            // "%E9". The unsigned loop variable keeps both indices within 0 to 15.
            result += digits[c >> 4];
            result += digits[c & 15];
        }
    }
    return result;
}

std::string URLVariables::unescape(const std::string& text)
{
    return core::percentDecode(text, true);
}

}  // namespace platform::net
