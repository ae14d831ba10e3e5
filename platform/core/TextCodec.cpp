#include "platform/core/TextCodec.h"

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

std::string displayURL(const std::string& url)
{
    std::string text = url.substr(0, url.find_first_of("?#"));
    std::size_t from = 0;
    while ((from = text.find("://", from)) != std::string::npos) {
        std::size_t start = from + 3;
        std::size_t end = text.find_first_of("/\\ \t\r\n\"'<>", start);
        if (end == std::string::npos) {
            end = text.size();
        }
        auto at = text.substr(start, end - start).rfind('@');
        if (at != std::string::npos) {
            text.erase(start, at + 1);
        }
        from = start;
    }
    return text;
}

}  // namespace platform::core
