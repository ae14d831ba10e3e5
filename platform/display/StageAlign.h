#pragma once

#include <string>

namespace platform::display {

// Where the stage sits in a window of another size (the runtime's texts).
struct StageAlign {
    static inline const std::string BOTTOM = "B";
    static inline const std::string BOTTOM_LEFT = "BL";
    static inline const std::string BOTTOM_RIGHT = "BR";
    static inline const std::string LEFT = "L";
    static inline const std::string RIGHT = "R";
    static inline const std::string TOP = "T";
    static inline const std::string TOP_LEFT = "TL";
    static inline const std::string TOP_RIGHT = "TR";
};

}  // namespace platform::display
