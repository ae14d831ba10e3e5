#include "fuzz/FuzzTargets.h"

#include "platform/core/Error.h"
#include "platform/core/TextCodec.h"
#include "platform/net/URLVariables.h"

namespace fuzz {

using platform::net::URLVariables;

// Form text: the pairs it decodes to encode and decode again to the same pairs; any text escapes and unescapes
// (and percent-decodes) back to itself; any text scrubs to a shown URL without a query.
void url(std::string_view input)
{
    const std::string text(input);
    const std::string escaped = URLVariables::escape(text);
    check(URLVariables::unescape(escaped) == text, "unescape undoes escape");
    check(platform::core::percentDecode(escaped) == text, "percent decoding undoes escape");
    check(platform::core::percentDecode(escaped, true) == text, "form decoding undoes escape");
    (void)URLVariables::unescape(text);
    check(platform::core::displayURL(text).find_first_of("?#") == std::string::npos, "a shown URL has no query");
    (void)platform::core::scrubAddresses(text);

    auto variables = platform::core::make<URLVariables>();
    try {
        variables->decode(text);
    } catch (const platform::core::Error&) {
        return;
    }
    auto again = platform::core::make<URLVariables>(variables->toString());
    check(again->names() == variables->names(), "encoded pairs decode to the same names");
    for (const auto& name : variables->names()) {
        check(again->values(name) == variables->values(name), "encoded pairs decode to the same values");
    }
}

}  // namespace fuzz
