#pragma once

#include <string>

namespace runtime::types {

// The layout kinds of the component toolkit.
struct Layout final {
    static inline const std::string BASIC = "basic";
    static inline const std::string HORIZONTAL = "horizontal";
    static inline const std::string TILE = "tile";
    static inline const std::string TILE_LIST = "tile list";
    static inline const std::string VERTICAL = "vertical";
};

}  // namespace runtime::types
