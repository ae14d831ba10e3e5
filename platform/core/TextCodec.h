#pragma once

#include <string>
#include <string_view>

namespace platform::core {

// The value of one hexadecimal digit, or -1 for any other character.
int hexDigitValue(char c);

// Replaces every "%XY" escape by its byte; a '%' without two hexadecimal digits stays as it is. With
// plusIsSpace (form-encoded text) a '+' reads as a blank.
std::string percentDecode(std::string_view text, bool plusIsSpace = false);

}  // namespace platform::core
