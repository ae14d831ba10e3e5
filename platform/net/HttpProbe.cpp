#include "platform/net/HttpProbe.h"

namespace platform::net {

void HttpProbe::probe(const std::string& url, double timeoutMs)
{
    URLRequest request(url);
    request.timeout(timeoutMs);
    probe(std::move(request));
}

void HttpProbe::probe(URLRequest request)
{
    request.method(URLRequestMethod::HEAD);
    startLoad(request);
}

}  // namespace platform::net
