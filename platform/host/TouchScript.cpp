/*
 * Parses a touch script line by line into steps whose frames never decrease, an order the window
 * host relies on when it walks them with one forward index. The first malformed line ends the
 * parse with an exception, so a partial list is never returned.
 */
#include "platform/host/TouchScript.h"

#include "platform/core/Error.h"

#include <cmath>
#include <sstream>

namespace platform::host {

std::vector<TouchStep> parseTouchScript(const std::string& text, const std::string& sourceName)
{
    std::vector<TouchStep> steps;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    int lastFrame = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        auto first = line.find_first_not_of(" \t\r");
        // Counting '\r' as blank lets the empty lines of a CRLF file pass. A '#' may also follow
        // leading blanks.
        if (first == std::string::npos || line[first] == '#') {
            continue;
        }
        auto fail = [&](const std::string& why) {
            throw core::ArgumentError(sourceName + ":" + std::to_string(lineNumber) + ": " + why + ": \"" + line + "\"");
        };
        std::istringstream words(line);
        TouchStep step;
        std::string kind;
        // fail() throws, so the code below runs only with a valid frame number and a step word.
        if (!(words >> step.frame >> kind) || step.frame < 1) {
            fail("expected a frame number (1 or more) and a step");
        }
        if (kind == "down" || kind == "move" || kind == "up") {
            step.kind = kind == "down" ? TouchStep::Kind::Down : kind == "move" ? TouchStep::Kind::Move : TouchStep::Kind::Up;
            if (!(words >> step.x >> step.y) || !std::isfinite(step.x) || !std::isfinite(step.y)) {
                fail("expected two finite coordinates after " + kind);
            }
        } else if (kind == "cancel") {
            step.kind = TouchStep::Kind::Cancel;
        } else if (kind == "activate") {
            step.kind = TouchStep::Kind::Activate;
        } else if (kind == "deactivate") {
            step.kind = TouchStep::Kind::Deactivate;
        } else if (kind == "state") {
            step.kind = TouchStep::Kind::State;
        } else {
            fail("unknown step \"" + kind + "\"");
        }
        std::string extra;
        // Refuses a third coordinate as well as arguments to a step that takes none, such as "5
        // cancel 10 20".
        if (words >> extra) {
            fail("unexpected text after the step");
        }
        // Equal frames are accepted, and steps of one frame keep their order in the script.
        if (step.frame < lastFrame) {
            fail("frames must not decrease");
        }
        lastFrame = step.frame;
        steps.push_back(step);
    }
    return steps;
}

}  // namespace platform::host
