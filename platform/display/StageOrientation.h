#pragma once

#include <string>

namespace platform::display {

// The device's and the stage's orientation (the runtime's texts).
struct StageOrientation {
    static inline const std::string DEFAULT = "default";
    static inline const std::string ROTATED_LEFT = "rotatedLeft";
    static inline const std::string ROTATED_RIGHT = "rotatedRight";
    static inline const std::string UNKNOWN = "unknown";
    static inline const std::string UPSIDE_DOWN = "upsideDown";
};

}  // namespace platform::display
