/*
 * Checks JSON text in one recursive pass and records where members lie instead of building values.
 * Each scan function takes the current byte position by reference and leaves it just past what it
 * accepted; scanValue calls itself for the contents of objects and arrays. Positions are byte
 * offsets into the text view, so the text must outlive the scanner and any use of the spans. Any
 * fault leaves through fail() as a JsonSyntaxFault, whose offset lineAndColumn can turn into a
 * place for a message.
 */
#include "platform/movie/JsonScan.h"

#include "platform/core/TextCodec.h"

#include <cstdint>

namespace platform::movie::detail {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Expects a code point up to 0x10FFFF that is no surrogate; scanString has checked both. 0x1F600
// becomes F0 9F 98 80.
void appendUtf8(std::string& out, std::uint32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

// For {"a":{"b":1}} with nestedKey "a", the result is 0 to 13, `top` gets a at 5 to 12 and
// `nested` gets b at 10 to 11, each end being exclusive. The lists are appended to and not
// cleared. `nested` is filled only when `top` is given too, because keys are decoded only for an
// object that is being recorded.
TextSpan JsonScanner::scanDocument(std::vector<Member>* top, std::string_view nestedKey, std::vector<Member>* nested)
{
    m_nestedKey = nestedKey;
    m_nested = nested;
    std::size_t pos = 0;
    skipWhitespace(pos);
    if (pos == m_text.size()) {
        fail(pos, "the file is empty; expected a JSON object");
    }
    TextSpan span = scanValue(pos, 0, top);
    skipWhitespace(pos);
    // scanValue stops after one value, so text such as "{} {}" is caught only here.
    if (pos != m_text.size()) {
        fail(pos, "unexpected text after the end of the document");
    }
    return span;
}

std::pair<std::size_t, std::size_t> JsonScanner::lineAndColumn(std::size_t offset) const
{
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < offset && i < m_text.size(); ++i) {
        if (m_text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {line, column};
}

// Scans one value and returns its span without the whitespace around it. `record` receives the
// members if the value is an object; it is null for values whose members nobody asked for.
TextSpan JsonScanner::scanValue(std::size_t& pos, int depth, std::vector<Member>* record)
{
    // The top value has depth 0, so a value at depth 256 still passes and one at 257 is refused,
    // before the recursion goes further.
    if (depth > MaxDepth) {
        fail(pos, "values are nested more than " + std::to_string(MaxDepth) + " deep");
    }
    skipWhitespace(pos);
    if (pos >= m_text.size()) {
        fail(pos, "unexpected end of the file; expected a value");
    }
    const std::size_t begin = pos;
    const char c = m_text[pos];
    if (c == '{' || c == '[') {
        const char close = c == '{' ? '}' : ']';
        ++pos;
        skipWhitespace(pos);
        // Empty containers end here, because the loop below demands at least one value.
        if (pos < m_text.size() && m_text[pos] == close) {
            ++pos;
            return {begin, pos};
        }
        if (c != '{') {
            // Array elements have no names, so nothing is listed for an array, even when it is the
            // value of nestedKey.
            record = nullptr;
        }
        for (;;) {
            std::string key;
            std::vector<Member>* nested = nullptr;
            if (c == '{') {
                skipWhitespace(pos);
                if (pos >= m_text.size()) {
                    fail(pos, "unexpected end of the file; expected a member name in double quotes");
                }
                if (m_text[pos] != '"') {
                    fail(pos, "expected a member name in double quotes");
                }
                // Unrecorded keys are still checked in full but not decoded, which saves building
                // a string for each.
                scanString(pos, record ? &key : nullptr);
                skipWhitespace(pos);
                if (pos >= m_text.size() || m_text[pos] != ':') {
                    fail(pos, "expected ':' after the member name");
                }
                ++pos;
                // Only the top object can match, so a deeper member of the same name is not
                // mistaken for it. If the key occurs twice at the top, the members of both objects
                // end up in `nested`.
                if (record && depth == 0 && m_nested && key == m_nestedKey) {
                    nested = m_nested;
                }
            }
            skipWhitespace(pos);
            const TextSpan value = scanValue(pos, depth + 1, nested);
            if (record) {
                // Added once the value has been scanned and its end is known. Duplicate names are
                // kept, in text order.
                record->push_back({std::move(key), value});
            }
            skipWhitespace(pos);
            if (pos >= m_text.size()) {
                fail(pos, std::string("unexpected end of the file; expected ',' or '") + close + "'");
            }
            if (m_text[pos] == close) {
                ++pos;
                return {begin, pos};
            }
            if (m_text[pos] != ',') {
                fail(pos, std::string("expected ',' or '") + close + "'");
            }
            ++pos;
            skipWhitespace(pos);
            // Without this test "[1,]" would still fail, but in the next round and with a message
            // that does not mention the comma.
            if (pos < m_text.size() && m_text[pos] == close) {
                fail(pos, "a trailing ',' is not allowed");
            }
        }
    }
    if (c == '"') {
        scanString(pos, nullptr);
    } else if (c == '-' || isDigit(c)) {
        scanNumber(pos);
    } else if (c == 't') {
        scanLiteral(pos, "true");
    } else if (c == 'f') {
        scanLiteral(pos, "false");
    } else if (c == 'n') {
        scanLiteral(pos, "null");
    } else {
        fail(pos, std::string("unexpected character '") + c + "'; expected a value");
    }
    return {begin, pos};
}

// Expects `pos` on the opening quote and leaves it after the closing one. `decoded` may be null,
// and then the text is only checked; otherwise the decoded characters are appended to it.
void JsonScanner::scanString(std::size_t& pos, std::string* decoded)
{
    const std::size_t start = pos;
    ++pos;  // opening quote
    for (;;) {
        if (pos >= m_text.size()) {
            // Reports the opening quote, since the end of the text would not show which string was
            // left open.
            fail(start, "a text value is not closed");
        }
        // Plain ASCII runs are the common case: copy them in one go.
        std::size_t run = pos;
        while (run < m_text.size()) {
            const auto r = static_cast<unsigned char>(m_text[run]);
            // Stops at whatever needs a closer look: control characters, bytes outside ASCII, the
            // closing quote and the backslash.
            if (r < 0x20 || r >= 0x80 || r == '"' || r == '\\') {
                break;
            }
            ++run;
        }
        if (run > pos) {
            if (decoded) {
                decoded->append(m_text.substr(pos, run - pos));
            }
            pos = run;
            continue;
        }
        const auto c = static_cast<unsigned char>(m_text[pos]);
        if (c == '"') {
            ++pos;
            return;
        }
        if (c < 0x20) {
            fail(pos, "a control character inside a text value must be escaped");
        }
        if (c == '\\') {
            if (pos + 1 >= m_text.size()) {
                fail(start, "a text value is not closed");
            }
            const char e = m_text[pos + 1];
            pos += 2;
            switch (e) {
            case '"': if (decoded) *decoded += '"'; break;
            case '\\': if (decoded) *decoded += '\\'; break;
            case '/': if (decoded) *decoded += '/'; break;
            case 'b': if (decoded) *decoded += '\b'; break;
            case 'f': if (decoded) *decoded += '\f'; break;
            case 'n': if (decoded) *decoded += '\n'; break;
            case 'r': if (decoded) *decoded += '\r'; break;
            case 't': if (decoded) *decoded += '\t'; break;
            case 'u': {
                // Reads four digits at the given offset without moving `pos`, so the second half
                // of a pair can be examined before it is accepted.
                auto readHex = [&](std::size_t at) -> std::uint32_t {
                    if (at + 4 > m_text.size()) {
                        fail(at, "a \\u escape needs four hexadecimal digits");
                    }
                    std::uint32_t value = 0;
                    for (std::size_t i = 0; i < 4; ++i) {
                        const int h = core::hexDigitValue(m_text[at + i]);
                        if (h < 0) {
                            fail(at + i, "a \\u escape needs four hexadecimal digits");
                        }
                        value = value * 16 + static_cast<std::uint32_t>(h);
                    }
                    return value;
                };
                std::uint32_t code = readHex(pos);
                pos += 4;
                // Code points above 0xFFFF are written as two escapes. D83D followed by DE00 gives
                // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                if (code >= 0xD800 && code <= 0xDBFF) {
                    if (pos + 1 < m_text.size() && m_text[pos] == '\\' && m_text[pos + 1] == 'u') {
                        const std::uint32_t low = readHex(pos + 2);
                        if (low < 0xDC00 || low > 0xDFFF) {
                            fail(pos, "a high surrogate must be followed by a low surrogate");
                        }
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                        pos += 6;
                    } else {
                        fail(pos, "a high surrogate must be followed by a low surrogate");
                    }
                } else if (code >= 0xDC00 && code <= 0xDFFF) {
                    // `pos` is already past the six characters of the escape, so this points back
                    // at its backslash.
                    fail(pos - 6, "a low surrogate without a high surrogate");
                }
                if (decoded) {
                    appendUtf8(*decoded, code);
                }
                break;
            }
            default:
                fail(pos - 1, std::string("unknown escape '\\") + e + "'");
            }
            continue;
        }
        // UTF-8: the lead byte tells how many continuation bytes follow.
        std::size_t extra = 0;
        std::uint32_t minimum = 0;
        if (c < 0x80) {
            extra = 0;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            minimum = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            minimum = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            minimum = 0x10000;
        } else {
            fail(pos, "invalid UTF-8 in a text value");
        }
        // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or
        // three continuation bytes. C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
        std::uint32_t code = extra == 0 ? c : (c & (0x3F >> extra));
        for (std::size_t i = 1; i <= extra; ++i) {
            if (pos + i >= m_text.size() || (static_cast<unsigned char>(m_text[pos + i]) & 0xC0) != 0x80) {
                fail(pos, "invalid UTF-8 in a text value");
            }
            code = (code << 6) | (static_cast<unsigned char>(m_text[pos + i]) & 0x3F);
        }
        // Refuses a code point written with more bytes than it needs, as C0 80 for 0, and also
        // surrogates and values above the Unicode range.
        if (extra > 0 && (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))) {
            fail(pos, "invalid UTF-8 in a text value");
        }
        if (decoded) {
            decoded->append(m_text.substr(pos, extra + 1));
        }
        pos += extra + 1;
    }
}

// Checks the form only and converts nothing, so a number of any size passes. Faults are reported
// at the first character of the number. "-0" and "1.5e+3" pass; "-", "01", "1." and "1e" do not.
void JsonScanner::scanNumber(std::size_t& pos)
{
    const std::size_t start = pos;
    if (m_text[pos] == '-') {
        ++pos;
    }
    if (pos >= m_text.size() || !isDigit(m_text[pos])) {
        fail(start, "a number needs digits");
    }
    if (m_text[pos] == '0') {
        ++pos;
        if (pos < m_text.size() && isDigit(m_text[pos])) {
            fail(start, "a number must not start with 0");
        }
    } else {
        while (pos < m_text.size() && isDigit(m_text[pos])) {
            ++pos;
        }
    }
    if (pos < m_text.size() && m_text[pos] == '.') {
        ++pos;
        if (pos >= m_text.size() || !isDigit(m_text[pos])) {
            fail(start, "a number needs digits after '.'");
        }
        while (pos < m_text.size() && isDigit(m_text[pos])) {
            ++pos;
        }
    }
    if (pos < m_text.size() && (m_text[pos] == 'e' || m_text[pos] == 'E')) {
        ++pos;
        if (pos < m_text.size() && (m_text[pos] == '+' || m_text[pos] == '-')) {
            ++pos;
        }
        if (pos >= m_text.size() || !isDigit(m_text[pos])) {
            fail(start, "a number needs digits in its exponent");
        }
        while (pos < m_text.size() && isDigit(m_text[pos])) {
            ++pos;
        }
    }
}

void JsonScanner::scanLiteral(std::size_t& pos, std::string_view word)
{
    // substr shortens at the end of the text, so "tru" simply compares unequal. For "truex" the
    // word itself matches, and the caller then refuses the "x".
    if (m_text.substr(pos, word.size()) != word) {
        fail(pos, "unexpected word; expected a value");
    }
    pos += word.size();
}

void JsonScanner::skipWhitespace(std::size_t& pos) const
{
    while (pos < m_text.size() &&
           (m_text[pos] == ' ' || m_text[pos] == '\n' || m_text[pos] == '\r' || m_text[pos] == '\t')) {
        ++pos;
    }
}

void JsonScanner::fail(std::size_t offset, std::string reason) const
{
    // Throws a plain struct that is not derived from std::exception, so it has to be caught by its
    // own type.
    throw JsonSyntaxFault{offset, std::move(reason)};
}

}  // namespace platform::movie::detail
