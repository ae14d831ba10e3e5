/*
 * Encodes text as Base64 and decodes it again, treating a text as a row of character codes and not
 * as its UTF-8 bytes. Encode() reads the codes with codesOf() and keeps the low 8 bits of each;
 * Decode() writes each byte back as the character of that code through appendCharacter(). Texts
 * whose characters all lie at or below U+00FF therefore survive the round trip: "é" (U+00E9)
 * becomes "6Q==" and then "é" again.
 */
#include "runtime/utils/Base64.h"

#include <array>
#include <cstdint>
#include <vector>

namespace runtime::utils {

namespace {

const char* const Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The character codes of a UTF-8 text; a byte that starts no valid sequence stands for itself.
std::vector<std::uint32_t> codesOf(const std::string& text)
{
    std::vector<std::uint32_t> codes;
    std::size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        int extra = lead >= 0xF0 && lead < 0xF8 ? 3 : lead >= 0xE0 && lead < 0xF0 ? 2 : lead >= 0xC0 && lead < 0xE0 ? 1 : 0;
        // The whole sequence must fit in the text, or the loop below would read past its end.
        bool valid = i + static_cast<std::size_t>(extra) < text.size();
        // The mask keeps the payload bits of the lead byte. For "é", bytes C3 A9, it leaves 3, and
        // the loop makes (3 << 6) | 0x29 = 0xE9.
        std::uint32_t code = extra == 0 ? lead : lead & (0x3Fu >> extra);
        for (int k = 1; valid && k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        if (!valid) {
            codes.push_back(lead);
            // Only the lead is consumed, so the bytes after it are examined afresh.
            i += 1;
            continue;
        }
        codes.push_back(code);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return codes;
}

void appendCharacter(std::string& text, unsigned byte)
{
    // Codes run up to 0xFF, so two UTF-8 bytes are enough: 0xE9 gives C3 A9.
    if (byte < 0x80) {
        text += static_cast<char>(byte);
    } else {
        text += static_cast<char>(0xC0 | (byte >> 6));
        text += static_cast<char>(0x80 | (byte & 0x3F));
    }
}

int symbolValue(char c)
{
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    if (c == '+') {
        return 62;
    }
    if (c == '/') {
        return 63;
    }
    // Tells Decode() to skip the character, which covers "=" and line breaks.
    return -1;
}

}  // namespace

std::string Base64::Encode(const std::string& text)
{
    std::vector<unsigned> bytes;
    for (auto code : codesOf(text)) {
        bytes.push_back(code & 0xFF);
    }
    std::string out;
    std::size_t column = 0;
    auto put = [&](char c) {
        out += c;
        // The break follows directly on the 76th symbol, so 57 input bytes give one full line that
        // ends in a line feed.
        if (++column == 76) {
            out += '\n';
            column = 0;
        }
    };
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::size_t left = bytes.size() - i;
        // Three bytes form 24 bits, cut into four 6-bit symbols: "Man" gives "TWFu", while "M"
        // alone gives "TQ==", with the absent bits as zeros.
        unsigned group = bytes[i] << 16;
        if (left > 1) {
            group |= bytes[i + 1] << 8;
        }
        if (left > 2) {
            group |= bytes[i + 2];
        }
        put(Alphabet[(group >> 18) & 0x3F]);
        put(Alphabet[(group >> 12) & 0x3F]);
        put(left > 1 ? Alphabet[(group >> 6) & 0x3F] : '=');
        put(left > 2 ? Alphabet[group & 0x3F] : '=');
    }
    return out;
}

std::string Base64::Decode(const std::string& text)
{
    std::string out;
    std::array<int, 4> quad{};
    int held = 0;
    for (char c : text) {
        int value = symbolValue(c);
        if (value < 0) {
            continue;
        }
        quad[static_cast<std::size_t>(held++)] = value;
        if (held == 4) {
            unsigned group = (static_cast<unsigned>(quad[0]) << 18) | (static_cast<unsigned>(quad[1]) << 12) |
                             (static_cast<unsigned>(quad[2]) << 6) | static_cast<unsigned>(quad[3]);
            appendCharacter(out, (group >> 16) & 0xFF);
            appendCharacter(out, (group >> 8) & 0xFF);
            appendCharacter(out, group & 0xFF);
            held = 0;
        }
    }
    // A last group of 3 symbols gives 2 bytes, of 2 symbols 1 byte, a lone symbol nothing.
    if (held >= 2) {
        // For "TQ==" two symbols are left, 19 and 16, and the top 8 bits of the group are 77, "M".
        unsigned group = (static_cast<unsigned>(quad[0]) << 18) | (static_cast<unsigned>(quad[1]) << 12) |
                         (held == 3 ? static_cast<unsigned>(quad[2]) << 6 : 0);
        appendCharacter(out, (group >> 16) & 0xFF);
        if (held == 3) {
            appendCharacter(out, (group >> 8) & 0xFF);
        }
    }
    return out;
}

std::string Base64::StringReplaceAll(const std::string& text, const std::string& find, const std::string& replacement)
{
    // An empty search text would match at the same place forever.
    if (find.empty()) {
        return text;
    }
    std::string out;
    std::size_t from = 0;
    for (auto at = text.find(find); at != std::string::npos; at = text.find(find, from)) {
        out.append(text, from, at - from);
        out += replacement;
        // The search goes on behind the match, so replacements are not searched again and matches
        // do not overlap: "aa" to "b" turns "aaa" into "ba".
        from = at + find.size();
    }
    out.append(text, from, std::string::npos);
    return out;
}

}  // namespace runtime::utils
