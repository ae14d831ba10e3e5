#pragma once

#include "platform/core/Value.h"
#include "platform/net/HttpLoadBase.h"
#include "platform/net/URLVariables.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::net {

// How a URLLoader keeps its reply, with the runtime's texts.
struct URLLoaderDataFormat {
    static inline const std::string TEXT = "text";
    static inline const std::string BINARY = "binary";
    static inline const std::string VARIABLES = "variables";
};

// Loads one URL and keeps the whole reply: as text (decoded as the request or TextDecoding says), as bytes,
// or as form variables. Events and lifetime as HttpLoadBase describes.
class URLLoader : public HttpLoadBase {
public:
    URLLoader() = default;

    const std::string& dataFormat() const { return m_dataFormat; }
    // TEXT, BINARY or VARIABLES; anything else throws ArgumentError.
    void dataFormat(const std::string& value);

    // The reply in the data format: the text, the URLVariables object, or for BINARY the bytes as a text
    // value (byte for byte; bytes() is the typed way). Undefined before the first reply.
    core::Value data() const;
    const std::string& text() const { return m_text; }
    const std::vector<std::uint8_t>& bytes() const { return m_bytes; }
    std::shared_ptr<URLVariables> variables() const { return m_variables; }

    // Starts the request; the earlier one, if any, is closed. Throws ArgumentError for a malformed header.
    void load(const URLRequest& request) { startLoad(request); }

protected:
    void bodyArrived(std::vector<std::uint8_t> body, const URLRequest& request, bool failed) override;

private:
    std::string m_dataFormat = URLLoaderDataFormat::TEXT;
    bool m_hasData = false;
    std::string m_text;
    std::vector<std::uint8_t> m_bytes;
    std::shared_ptr<URLVariables> m_variables;
};

}  // namespace platform::net
