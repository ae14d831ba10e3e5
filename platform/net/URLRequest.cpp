#include "platform/net/URLRequest.h"

#include "platform/core/Error.h"

#include <algorithm>
#include <cctype>

namespace platform::net {

void URLRequest::method(const std::string& value)
{
    std::string upper = value;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    if (upper != URLRequestMethod::GET && upper != URLRequestMethod::POST && upper != URLRequestMethod::HEAD) {
        throw core::ArgumentError("URLRequest.method must be GET, POST or HEAD, not \"" + value + "\"");
    }
    m_method = upper;
}

std::string URLRequest::displayURL() const
{
    return net::displayURL(m_url);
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

}  // namespace platform::net
