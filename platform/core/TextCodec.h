#pragma once

#include <string>
#include <string_view>

namespace platform::core {

// The value of one hexadecimal digit, or -1 for any other character.
int hexDigitValue(char c);

// Replaces every "%XY" escape by its byte; a '%' without two hexadecimal digits stays as it is. With
// plusIsSpace (form-encoded text) a '+' reads as a blank.
std::string percentDecode(std::string_view text, bool plusIsSpace = false);

// The one scrubber of URLs for error texts and debug lines: drops the user information ("user:password@",
// whatever the password holds) from every address in the text, with a scheme ("https://user@host/"), with
// fewer slashes ("//user@host/") or without one ("user:password@host/"), and cuts the text at its first "?"
// or "#", since each of these can carry a secret. platform::net::displayURL is the same function for code that loads over the network.
std::string displayURL(const std::string& url);

// The same scrubbing for a message that quotes addresses: each address loses its user information, query and
// fragment, and the rest of the text stays as it is ("(#200) Why?" is no address and is kept whole).
std::string scrubAddresses(const std::string& text);

}  // namespace platform::core
