#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform::display {
class DisplayObject;
class Stage;
}  // namespace platform::display

namespace platform::host {

struct CommandLine;

// What an application tells the host: its design stage, its frame rate and how to make its root object.
struct HostOptions {
    std::string title = "Quillvane";
    int designWidth = 1024;
    int designHeight = 768;
    double frameRate = 30;
    int defaultFrames = 300;  // frames of a headless run without --frames
    // Runs once the stage, the clock and the audio device exist and before the first frame: loads the
    // application's art and makes its root object, which the host adds to the stage. Throwing ends the run.
    std::function<std::shared_ptr<display::DisplayObject>(display::Stage& stage, const CommandLine& line)> createRoot;
    // What the application shows, in one line, for the `state` step of a touch script (docs/touch-script.md).
    std::function<std::string(display::Stage& stage)> describeState;
};

}  // namespace platform::host
