#include "fuzz/FuzzTargets.h"

#include "platform/core/Error.h"
#include "platform/host/TouchScript.h"

#include <cmath>

namespace fuzz {

// A touch script: steps or an ArgumentError; the steps keep frame order and finite positions.
void touchScript(std::string_view input)
{
    std::vector<platform::host::TouchStep> steps;
    try {
        steps = platform::host::parseTouchScript(std::string(input), "fuzz");
    } catch (const platform::core::ArgumentError&) {
        return;
    }
    for (std::size_t i = 0; i < steps.size(); ++i) {
        check(std::isfinite(steps[i].x) && std::isfinite(steps[i].y), "step positions are finite");
        check(i == 0 || steps[i - 1].frame <= steps[i].frame, "frames do not decrease");
    }
}

}  // namespace fuzz
