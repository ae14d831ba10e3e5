#pragma once

#include <string>

namespace runtime::types {

// The orientation kinds the stage manager can hold the application in.
struct StageOrientationType final {
    static inline const std::string LANDSCAPE = "StageOrientType.landscape";
    static inline const std::string PORTRAIT = "StageOrientType.portrait";
};

}  // namespace runtime::types
