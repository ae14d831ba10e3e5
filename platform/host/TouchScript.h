#pragma once

#include <string>
#include <vector>

namespace platform::host {

// A scripted input step, applied before the frame it names is ticked.
struct TouchStep {
    enum class Kind { Down, Move, Up, Cancel, Activate, Deactivate, State };
    int frame = 1;
    Kind kind = Kind::Down;
    double x = 0;  // stage coordinates
    double y = 0;
    bool operator==(const TouchStep&) const = default;
};

// Reads the touch script format of docs/touch-script.md: one step a line, "FRAME down|move|up X Y",
// "FRAME cancel", "FRAME activate", "FRAME deactivate", "FRAME state"; blank lines and lines starting with '#' are
// skipped. Frames must not decrease. Throws core::ArgumentError naming the line on malformed input.
std::vector<TouchStep> parseTouchScript(const std::string& text, const std::string& sourceName = "touch script");

}  // namespace platform::host
