#pragma once

#include "platform/host/CommandLine.h"
#include "platform/host/HostOptions.h"
#include "platform/host/TouchScript.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::display {
class Stage;
}  // namespace platform::display

namespace platform::host {

// The steps both hosts share: the system's values from the command line and the desktop's native sides, the stage
// at the screen's size, the application's root on it.
void applySystemSettings(const CommandLine& line, bool headless);
std::shared_ptr<display::Stage> makeStage(const CommandLine& line, const HostOptions& options);
void addApplication(display::Stage& stage, const CommandLine& line, const HostOptions& options);
// The touch script of the file; throws IOError when it cannot be read and ArgumentError when it is malformed.
std::vector<TouchStep> readTouchScript(const std::string& path);
// Writes a screenshot's PNG bytes; throws IOError naming the file when it cannot.
void writeScreenshot(const std::string& path, const std::vector<std::uint8_t>& png);
// Applies one scripted step to the stage, inside the loop's containment of input handlers. A `state` step prints
// "state FRAME: " and the application's description of what it shows on the standard output.
void applyTouchStep(display::Stage& stage, const TouchStep& step, const HostOptions& options);
// The application gained or lost the user: the stage's and the application object's notices.
void activateApplication(display::Stage& stage);
void deactivateApplication(display::Stage& stage);

}  // namespace platform::host
