#pragma once

#include "platform/net/HttpLoadBase.h"

#include <string>

namespace platform::net {

// A HEAD request that tells whether the address answers: "httpStatus" carries the reply's status, 0 when no
// answer came (refused, unreachable, timed out), and in that case "ioError" follows. Any status, 404 and 500
// included, is an answer and sends no "ioError".
class HttpProbe : public HttpLoadBase {
public:
    HttpProbe() = default;

    // HEAD to the URL; timeoutMs 0 or less means URLRequest::DEFAULT_TIMEOUT_MS.
    void probe(const std::string& url, double timeoutMs = 0);
    // The request with its method set to HEAD.
    void probe(URLRequest request);
};

}  // namespace platform::net
