#pragma once

#include "platform/core/Value.h"

#include <string>

namespace runtime::utils {

// Text helpers without state.
struct StringUtil final {
    // The address unchanged when it is empty or ends in "/", otherwise with "/" appended.
    static std::string getServerURL(const std::string& url);
    // The value's text form with "," between groups of three characters counted from the right; none gives "0".
    static std::string setColon(const platform::core::Value& value);
    // The value's text form without its first " object ".
    static std::string getClassName(const platform::core::Value& value);
};

}  // namespace runtime::utils
