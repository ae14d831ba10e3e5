#pragma once

#include "platform/host/CommandLine.h"
#include "platform/host/HostOptions.h"

#include <memory>

namespace platform::display {
class Stage;
}  // namespace platform::display

namespace platform::host {

// The steps both hosts share: the system's values from the command line and the desktop's native sides, the stage
// at the screen's size, the application's root on it.
void applySystemSettings(const CommandLine& line, bool headless);
std::shared_ptr<display::Stage> makeStage(const CommandLine& line, const HostOptions& options);
void addApplication(display::Stage& stage, const CommandLine& line, const HostOptions& options);
// The application gained or lost the user: the stage's and the application object's notices.
void activateApplication(display::Stage& stage);
void deactivateApplication(display::Stage& stage);

}  // namespace platform::host
