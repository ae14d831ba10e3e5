/*
 * Turns a finished reply body into the form the data format selects. bodyArrived fills the fields
 * by the format in force at that moment, while data() picks a field by the format in force when it
 * is called, so the format belongs before the reply.
 */
#include "platform/net/URLLoader.h"

#include "platform/core/Error.h"
#include "platform/net/TextDecoding.h"

namespace platform::net {

void URLLoader::dataFormat(const std::string& value)
{
    if (value != URLLoaderDataFormat::TEXT && value != URLLoaderDataFormat::BINARY &&
        value != URLLoaderDataFormat::VARIABLES) {
        throw core::ArgumentError("URLLoader.dataFormat must be \"text\", \"binary\" or \"variables\", not \"" +
                                  value + "\"");
    }
    m_dataFormat = value;
}

core::Value URLLoader::data() const
{
    if (!m_hasData) {
        return {};
    }
    // Without parsed variables, as after a failed load, this falls through to the plain text.
    if (m_dataFormat == URLLoaderDataFormat::VARIABLES && m_variables) {
        return core::Value(m_variables);
    }
    if (m_dataFormat == URLLoaderDataFormat::BINARY) {
        return core::Value(std::string(m_bytes.begin(), m_bytes.end()));
    }
    return core::Value(m_text);
}

void URLLoader::bodyArrived(std::vector<std::uint8_t> body, const URLRequest& request, bool failed)
{
    m_hasData = true;
    m_variables.reset();
    m_text.clear();
    m_bytes.clear();
    if (m_dataFormat == URLLoaderDataFormat::BINARY) {
        m_bytes = std::move(body);
        return;
    }
    m_text = TextDecoding::decode(body, request.textDecoding());
    // An error reply need not be form data, and decode throws on a pair without "=".
    if (m_dataFormat == URLLoaderDataFormat::VARIABLES && !failed) {
        auto variables = core::make<URLVariables>();
        variables->decode(m_text);
        m_variables = variables;
    }
}

}  // namespace platform::net
