#pragma once

#include "platform/host/CommandLine.h"
#include "platform/host/HostOptions.h"
#include "platform/host/TouchScript.h"

#include <memory>
#include <vector>

namespace platform::display {
class Stage;
}

namespace platform::host {

// Runs an application in a resizable SDL window: the stage letterboxed in the window, the mouse and touch as the
// primary touch point, focus and minimising as deactivate and activate, one tick and one present per frame at the
// art's frame rate, and waiting (not spinning) in between.
class WindowHost final {
public:
    WindowHost(CommandLine line, HostOptions options);
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    // Opens the window; false when no display can be opened (the caller may run headless instead).
    bool open();
    // Runs until the window is closed (or --frames frames have run). Returns the exit code.
    int run();

private:
    struct Impl;

    void handleEvents(bool& quit);
    void present();
    void applySteps(int frame);

    CommandLine m_line;
    HostOptions m_options;
    std::unique_ptr<Impl> m_impl;
    std::shared_ptr<display::Stage> m_stage;
    std::vector<TouchStep> m_steps;
    std::size_t m_nextStep = 0;
};

}  // namespace platform::host
