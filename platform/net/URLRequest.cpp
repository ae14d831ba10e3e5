/*
 * Checks and normalises a request's method and passes URL scrubbing on to the core library.
 */
#include "platform/net/URLRequest.h"

#include "platform/core/Error.h"
#include "platform/core/TextCodec.h"

#include <algorithm>
#include <cctype>

namespace platform::net {

void URLRequest::method(const std::string& value)
{
    std::string upper = value;
    // The parameter is unsigned char because std::toupper is undefined for negative values; "post"
    // is stored as "POST".
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    if (upper != URLRequestMethod::GET && upper != URLRequestMethod::POST && upper != URLRequestMethod::HEAD) {
        throw core::ArgumentError("URLRequest.method must be GET, POST or HEAD, not \"" + value + "\"");
    }
    m_method = upper;
}

std::string URLRequest::displayURL() const
{
    // Unqualified, the name would find this member, which takes no argument.
    return net::displayURL(m_url);
}

std::string displayURL(const std::string& url)
{
    return core::displayURL(url);
}

}  // namespace platform::net
