#pragma once

#include "platform/core/Value.h"

#include <string>

namespace platform::system {

// JSON text to and from Value. Objects become records, arrays lists, whole numbers integer numbers.
class Json final {
public:
    // Nesting deeper than this is refused, so no input can exhaust the stack.
    static constexpr int MaxDepth = 512;

    // Throws core::Error naming the line, column and reason when the text is no JSON.
    static core::Value parse(const std::string& text);
    // Records in key order; undefined fields are left out and undefined list items are null; NaN and the
    // infinities are null; objects write their text form. A record or list that contains itself is a TypeError.
    // indent < 0 writes one line.
    static std::string stringify(const core::Value& value, int indent = -1);
};

}  // namespace platform::system
