/*
 * Translates an HTTP status code into its reason text by looking it up in a fixed table, without
 * touching any other state.
 */
#include "runtime/types/NetworkStatusType.h"

#include <map>

namespace runtime::types {

std::optional<std::string> NetworkStatusType::getCodeInfo(std::int32_t code)
{
    // Built once, on the first call, and shared by later ones. The keys are single codes and not
    // ranges, so a code without its own row gets no text from its class: 404 gives "Not Found",
    // while 299 gives none.
    static const std::map<std::int32_t, std::string> texts = {
        {100, "Continue"},
        {101, "Switching Protocols"},
        {200, "OK"},
        {201, "Created"},
        {202, "Accepted"},
        {204, "No Content"},
        {205, "Reset Content"},
        {206, "Partial Content"},
        {300, "Multiple Choices"},
        {301, "Moved Permanently"},
        {302, "Found"},
        {303, "See Other"},
        {304, "Not Modified"},
        {305, "Use Proxy"},
        {306, "Unused"},
        {307, "Temporary Redirect"},
        {400, "Bad Request"},
        {401, "Unauthorized"},
        {402, "Payment Requierd"},
        {403, "Forbidden"},
        {404, "Not Found"},
        {405, "Method Not Allowed"},
        {406, "Not Acceptable"},
        {407, "Proxy Authentication Required"},
        {408, "Request Timeout"},
        {409, "Conflict"},
        {410, "Gone"},
        {411, "Length Required"},
        {412, "Precondition Failed"},
        {413, "Request Entity Too Large"},
        {414, "Request URI Too Long"},
        {415, "Unsupported Media Type"},
        {416, "Requested Range Not Satisfiable"},
        {417, "Expectation Failled"},
        {500, "Internal Server Error"},
        {501, "Not Implemented"},
        {502, "Bad gateway"},
        {503, "Service Unavailable"},
        {504, "Gateway Timeout"},
        {505, "HTTP Version Not Supported"},
    };
    // find() leaves the table as it is; operator[] would insert missing codes and does not compile
    // on a const map.
    auto found = texts.find(code);
    if (found == texts.end()) {
        return std::nullopt;
    }
    return found->second;
}

}  // namespace runtime::types
