#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform::net {

class URLVariables;

// The methods a request may use, with the runtime's texts.
struct URLRequestMethod {
    static inline const std::string GET = "GET";
    static inline const std::string POST = "POST";
    static inline const std::string HEAD = "HEAD";
};

struct URLRequestHeader {
    std::string name;
    std::string value;
    bool operator==(const URLRequestHeader&) const = default;
};

// How the text of a reply is read: as the process-wide switch says (TextDecoding::useCodePage), always as
// UTF-8, or always in the legacy code page.
enum class TextDecodingMode { ProcessDefault, Unicode, CodePage };

// What one HTTP request asks for. A value: copies are independent, except that form variables given as a
// URLVariables object are shared, as the runtime shares them, and encoded when the request is sent.
class URLRequest {
public:
    // Used when the request names no timeout of its own.
    static constexpr double DEFAULT_TIMEOUT_MS = 30000;
    // A timeout that never ends the transfer: it runs as long as bytes keep coming (see stallTimeout).
    static constexpr double NO_TIMEOUT = std::numeric_limits<double>::infinity();

    using Data = std::variant<std::monostate, std::shared_ptr<URLVariables>, std::string, std::vector<std::uint8_t>>;

    URLRequest() = default;
    explicit URLRequest(std::string url) : m_url(std::move(url)) {}

    const std::string& url() const { return m_url; }
    void url(std::string value) { m_url = std::move(value); }

    const std::string& method() const { return m_method; }
    // GET, POST or HEAD (any letter case); anything else throws ArgumentError.
    void method(const std::string& value);

    // Form variables (encoded as application/x-www-form-urlencoded: the body of a POST, the query of a GET),
    // or a raw text or byte body.
    const Data& data() const { return m_data; }
    void data(std::shared_ptr<URLVariables> value) { m_data = std::move(value); }
    void data(std::string value) { m_data = std::move(value); }
    void data(std::vector<std::uint8_t> value) { m_data = std::move(value); }
    void clearData() { m_data = std::monostate{}; }

    const std::string& contentType() const { return m_contentType; }
    void contentType(std::string value) { m_contentType = std::move(value); }

    const std::vector<URLRequestHeader>& requestHeaders() const { return m_requestHeaders; }
    // Names and values may not hold line breaks: HttpClient refuses such a header when the request starts.
    void requestHeaders(std::vector<URLRequestHeader> value) { m_requestHeaders = std::move(value); }

    // Milliseconds on the loop's clock from start to the last byte; 0 or less means DEFAULT_TIMEOUT_MS.
    double timeout() const { return m_timeout; }
    void timeout(double value) { m_timeout = value; }
    double effectiveTimeout() const { return m_timeout > 0 ? m_timeout : DEFAULT_TIMEOUT_MS; }

    // Milliseconds on the loop's clock in which no byte of the reply arrived, after which the transfer fails;
    // 0 or less: no such limit.
    double stallTimeout() const { return m_stallTimeout; }
    void stallTimeout(double value) { m_stallTimeout = value; }

    // The most bytes of body the reply may carry (the caller knows the size it expects); a longer reply fails
    // and its bytes are not kept; 0 takes no body at all. None: the process-wide HttpClient::bodyLimit().
    std::optional<std::uint64_t> maxBodyBytes() const { return m_maxBodyBytes; }
    void maxBodyBytes(std::uint64_t value) { m_maxBodyBytes = value; }

    TextDecodingMode textDecoding() const { return m_textDecoding; }
    void textDecoding(TextDecodingMode value) { m_textDecoding = value; }

    // The URL without user name and password, query and fragment: what error texts and debug lines may
    // show, since each of these can carry a secret.
    std::string displayURL() const;

private:
    std::string m_url;
    std::string m_method = URLRequestMethod::GET;
    Data m_data;
    std::string m_contentType = "application/x-www-form-urlencoded";
    std::vector<URLRequestHeader> m_requestHeaders;
    double m_timeout = 0;
    double m_stallTimeout = 0;
    std::optional<std::uint64_t> m_maxBodyBytes;
    TextDecodingMode m_textDecoding = TextDecodingMode::ProcessDefault;
};

// The one scrubber of URLs for error texts and debug lines (platform::core::displayURL, here for code that
// loads over the network): drops the user information from every address in the text, with or without a
// scheme, and cuts the text at its first "?" or "#" (see URLRequest::displayURL).
std::string displayURL(const std::string& url);

}  // namespace platform::net
