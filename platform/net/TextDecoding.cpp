#include "platform/net/TextDecoding.h"

#include "platform/core/Error.h"

#include <cerrno>
#include <iconv.h>

namespace platform::net {

namespace {

struct Settings {
    bool useCodePage = false;
    std::string codePage = "CP949";
};

Settings& settings()
{
    static Settings instance;
    return instance;
}

const std::string replacement = "\xEF\xBF\xBD";

// The length of the valid UTF-8 sequence at i, or 0 when none starts there.
std::size_t utf8SequenceAt(const std::string& s, std::size_t i)
{
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char lead = byte(i);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (i + length > s.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        unsigned char c = byte(i + k);
        unsigned char min = k == 1 ? low : 0x80;
        unsigned char max = k == 1 ? high : 0xBF;
        if (c < min || c > max) {
            return 0;
        }
    }
    return length;
}

}  // namespace

void TextDecoding::useCodePage(bool value)
{
    settings().useCodePage = value;
}

bool TextDecoding::useCodePage()
{
    return settings().useCodePage;
}

void TextDecoding::codePage(std::string name)
{
    if (name.empty()) {
        throw core::ArgumentError("TextDecoding::codePage needs an iconv code page name, not empty text");
    }
    settings().codePage = std::move(name);
}

std::string TextDecoding::codePage()
{
    return settings().codePage;
}

std::string TextDecoding::decode(const std::vector<std::uint8_t>& bytes, TextDecodingMode mode)
{
    return decode(std::string(bytes.begin(), bytes.end()), mode);
}

std::string TextDecoding::decode(const std::string& bytes, TextDecodingMode mode)
{
    bool legacy = mode == TextDecodingMode::CodePage ||
                  (mode == TextDecodingMode::ProcessDefault && settings().useCodePage);
    return legacy ? fromCodePage(bytes, settings().codePage) : fromUtf8(bytes);
}

std::string TextDecoding::fromUtf8(const std::string& bytes)
{
    std::size_t i = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    std::string result;
    result.reserve(bytes.size());
    while (i < bytes.size()) {
        std::size_t length = utf8SequenceAt(bytes, i);
        if (length == 0) {
            result += replacement;
            ++i;
        } else {
            result.append(bytes, i, length);
            i += length;
        }
    }
    return result;
}

std::string TextDecoding::fromCodePage(const std::string& bytes, const std::string& codePage)
{
    iconv_t converter = iconv_open("UTF-8", codePage.c_str());
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        throw core::ArgumentError("TextDecoding: iconv does not know the code page \"" + codePage + "\"");
    }
    std::string result;
    std::string input = bytes;
    char* in = input.data();
    std::size_t inLeft = input.size();
    char buffer[4096];
    while (inLeft > 0) {
        char* out = buffer;
        std::size_t outLeft = sizeof(buffer);
        std::size_t done = iconv(converter, &in, &inLeft, &out, &outLeft);
        result.append(buffer, static_cast<std::size_t>(out - buffer));
        if (done == static_cast<std::size_t>(-1)) {
            if (errno == E2BIG) {
                continue;
            }
            // EILSEQ (a byte the code page has no character for) or EINVAL (a sequence cut at the end).
            result += replacement;
            ++in;
            --inLeft;
            iconv(converter, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(converter);
    return result;
}

namespace testing {

void resetTextDecoding()
{
    settings() = Settings{};
}

}  // namespace testing

}  // namespace platform::net
