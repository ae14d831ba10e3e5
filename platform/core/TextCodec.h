#pragma once

#include <string>
#include <string_view>

namespace platform::core {

// The value of one hexadecimal digit, or -1 for any other character.
int hexDigitValue(char c);

// Replaces every "%XY" escape by its byte; a '%' without two hexadecimal digits stays as it is. With
// plusIsSpace (form-encoded text) a '+' reads as a blank.
std::string percentDecode(std::string_view text, bool plusIsSpace = false);

// The one scrubber of URLs for error texts and debug lines: drops "user:password@" from every "scheme://"
// address in the text and cuts the text at its first "?" or "#", since each of these can carry a secret.
// platform::net::displayURL is the same function for code that loads over the network.
std::string displayURL(const std::string& url);

}  // namespace platform::core
