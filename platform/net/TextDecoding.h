#pragma once

#include "platform/net/URLRequest.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform::net {

// How loaded bytes become text. By default a reply is UTF-8 (a leading byte-order mark dropped, broken
// sequences shown as U+FFFD). The process-wide switch makes every later text load read the system's legacy
// code page instead (CP949 for Korean), converted to UTF-8 through iconv; a request may choose for itself.
class TextDecoding final {
public:
    static void useCodePage(bool value);
    static bool useCodePage();

    // The legacy code page by its iconv name; "CP949" unless a host sets another.
    static void codePage(std::string name);
    static std::string codePage();

    // The UTF-8 text of the bytes as the mode asks (ProcessDefault follows useCodePage()).
    static std::string decode(const std::vector<std::uint8_t>& bytes,
                              TextDecodingMode mode = TextDecodingMode::ProcessDefault);
    static std::string decode(const std::string& bytes, TextDecodingMode mode = TextDecodingMode::ProcessDefault);

    // The steps of decode, usable on their own.
    static std::string fromUtf8(const std::string& bytes);
    // Throws ArgumentError when iconv does not know the code page; bytes it cannot read become U+FFFD.
    static std::string fromCodePage(const std::string& bytes, const std::string& codePage);
};

namespace testing {
// The switch off and the code page back to CP949.
void resetTextDecoding();
}  // namespace testing

}  // namespace platform::net
