/*
 * Finds the platform by searching the lowercased system text for the lowercase words of OSType.
 */
#include "runtime/types/OSType.h"

#include "platform/system/Capabilities.h"

#include <algorithm>
#include <cctype>

namespace runtime::types {

std::optional<std::string> OSType::type()
{
    std::string text = platform::system::Capabilities::os();
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    std::optional<std::string> result;
    // The loop has no break, so the order of this list sets the precedence.
    for (const auto* word : {&IOS, &MAC, &WINDOW, &ANDROID}) {
        if (text.find(*word) != std::string::npos) {
            result = *word;
        }
    }
    return result;
}

}  // namespace runtime::types
