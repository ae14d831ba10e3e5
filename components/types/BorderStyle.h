#pragma once

#include <string>

namespace components::types {

// Border words: only "solid" draws a background and its line.
struct BorderStyle final {
    static inline const std::string NONE = "none";
    static inline const std::string SOLID = "solid";
};

}  // namespace components::types
