#include "platform/core/TextCodec.h"

#include <algorithm>

namespace platform::core {

int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

std::string percentDecode(std::string_view text, bool plusIsSpace)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (plusIsSpace && c == '+') {
            result += ' ';
        } else if (c == '%' && i + 2 < text.size() && hexDigitValue(text[i + 1]) >= 0 &&
                   hexDigitValue(text[i + 2]) >= 0) {
            result += static_cast<char>(hexDigitValue(text[i + 1]) * 16 + hexDigitValue(text[i + 2]));
            i += 2;
        } else {
            result += c;
        }
    }
    return result;
}

namespace {

bool isBlank(char c)
{
    auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7f;
}

// The authority of an address runs to its first "/" or backslash (or blank): a user name or password may hold
// any other character ("'", "?", "#", "@" among them), so nothing else may end it early.
std::size_t authorityEnd(const std::string& text, std::size_t start)
{
    std::size_t end = start;
    while (end < text.size() && text[end] != '/' && text[end] != '\\' && !isBlank(text[end])) {
        ++end;
    }
    return end;
}

// An address without "://" starts a word of the text, its authority after the slashes that may lead it
// ("//user@host/", "http:/user@host/", as curl takes them too). It counts only when its authority holds an
// "@" and either a ":" before it or a path after it ("user:password@host", "user@host/"), so that a mail
// address in a sentence stays. Where its authority starts, or npos.
std::size_t schemelessAuthority(const std::string& text, std::size_t start)
{
    std::size_t wordEnd = start;
    while (wordEnd < text.size() && !isBlank(text[wordEnd])) {
        ++wordEnd;
    }
    if (text.substr(start, wordEnd - start).find("://") != std::string::npos) {
        return std::string::npos;
    }
    std::size_t from = start;
    std::size_t colon = text.find(':', start);
    if (colon < wordEnd && colon + 1 < wordEnd && (text[colon + 1] == '/' || text[colon + 1] == '\\') &&
        text.substr(start, colon - start).find_first_of("/\\@") == std::string::npos) {
        from = colon + 1;  // a scheme with too few slashes
    }
    while (from < wordEnd && (text[from] == '/' || text[from] == '\\')) {
        ++from;
    }
    std::size_t end = authorityEnd(text, from);
    std::size_t at = text.substr(from, end - from).rfind('@');
    if (at == std::string::npos) {
        return std::string::npos;
    }
    const bool address =
        text.substr(from, at).find(':') != std::string::npos || (end < text.size() && text[end] == '/');
    return address ? from : std::string::npos;
}

// Every address in the text without its user information; with withoutQueries, also without its query and
// fragment (up to the blank, quote or angle bracket that ends the address). The rest of the text stays.
std::string scrub(const std::string& text, bool withoutQueries)
{
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t start = std::string::npos;
        if (text.compare(i, 3, "://") == 0) {
            out += "://";
            start = i + 3;
        } else if ((i == 0 || isBlank(text[i - 1])) && !isBlank(text[i])) {
            start = schemelessAuthority(text, i);
            if (start != std::string::npos) {
                out.append(text, i, start - i);
            }
        }
        if (start == std::string::npos) {
            out += text[i++];
            continue;
        }
        std::size_t end = authorityEnd(text, start);
        std::size_t at = text.substr(start, end - start).rfind('@');
        std::size_t host = at == std::string::npos ? start : start + at + 1;
        // Without a path, the query and fragment follow the host at once ("http://host?token=...").
        std::size_t hostEnd = withoutQueries ? std::min(end, text.find_first_of("?#", host)) : end;
        out.append(text, host, hostEnd - host);
        i = hostEnd;
        if (withoutQueries) {
            std::size_t addressEnd = i;
            while (addressEnd < text.size() && !isBlank(text[addressEnd]) && text[addressEnd] != '"' &&
                   text[addressEnd] != '<' && text[addressEnd] != '>') {
                ++addressEnd;
            }
            std::size_t query = text.substr(i, addressEnd - i).find_first_of("?#");
            out.append(text, i, query == std::string::npos ? addressEnd - i : query);
            i = addressEnd;
        }
    }
    return out;
}

}  // namespace

std::string displayURL(const std::string& url)
{
    // The user information first: a password may hold the "?" or "#" that would otherwise cut it in half.
    std::string text = scrub(url, false);
    return text.substr(0, text.find_first_of("?#"));
}

std::string scrubAddresses(const std::string& text)
{
    return scrub(text, true);
}

}  // namespace platform::core
