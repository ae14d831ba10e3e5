#pragma once

#include <string>

namespace runtime::utils {

// The standard Base64 codec (RFC 4648 alphabet, "=" fill) over texts whose characters stand for bytes: Encode
// takes each character's code (UTF-8 decoded) cut to its low 8 bits; Decode gives each byte back as the
// character of that code, UTF-8 encoded.
struct Base64 final {
    // A line feed follows every 76 output characters, also at the very end when the length is a multiple of 76.
    static std::string Encode(const std::string& text);
    // Skips every character outside the alphabet wherever it stands ("=", line feeds, blanks).
    static std::string Decode(const std::string& text);
    static std::string StringReplaceAll(const std::string& text, const std::string& find,
                                        const std::string& replacement);
};

}  // namespace runtime::utils
