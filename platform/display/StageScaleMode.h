#pragma once

#include <string>

namespace platform::display {

// How the stage is scaled to a window of another size (the runtime's texts).
struct StageScaleMode {
    static inline const std::string EXACT_FIT = "exactFit";
    static inline const std::string NO_BORDER = "noBorder";
    static inline const std::string NO_SCALE = "noScale";
    static inline const std::string SHOW_ALL = "showAll";
};

}  // namespace platform::display
