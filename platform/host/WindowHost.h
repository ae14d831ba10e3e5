#pragma once

#include "platform/display/Matrix.h"
#include "platform/display/Rectangle.h"
#include "platform/host/CommandLine.h"
#include "platform/host/HostOptions.h"
#include "platform/host/TouchScript.h"

#include <memory>
#include <vector>

struct SDL_Window;

namespace platform::display {
class Stage;
}
namespace platform::loop {
class Clock;
}
namespace platform::render {
class FrameBuffer;
}

namespace platform::host {

// The part of the window's drawable that the application's screen takes: all of it, but for a drawable relatively
// taller than the design, where the screen keeps the design's proportions at the drawable's full width, centred,
// with black above and below. (Applications fit the design's shorter side to the screen's, so a screen narrower
// than the design would cut off the design's sides; a desktop window, unlike a device, can take any shape.)
display::Rectangle screenInDrawable(int pixelWidth, int pixelHeight, int designWidth, int designHeight);

// The stage point under a point of the window. SDL reports the pointer in window points, while the stage is drawn
// in the drawable's pixels (more of them than points on a high-density output) through `stageToDrawable`.
display::Point windowToStage(const display::Matrix& stageToDrawable, display::Point windowPoint, int windowWidth,
                             int windowHeight, int pixelWidth, int pixelHeight);

// Runs an application in a resizable SDL window: the stage as large as the screen that the window's drawable gives
// at every size (a resize or a maximise resizes it, and the stage's "resize" lets the application fit itself
// again), the mouse
// and touch as the primary touch point, focus and minimising as deactivate and activate, one tick and one
// present per frame at the art's frame rate, and waiting (not spinning) in between.
class WindowHost final {
public:
    // The clock is a real one unless the caller gives its own (a virtual clock, which step() moves on).
    WindowHost(CommandLine line, HostOptions options, std::shared_ptr<loop::Clock> clock = nullptr);
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    // Opens the window; false when no display can be opened (the caller may run headless instead).
    bool open();
    // Runs until the window is closed (or --frames frames have run). Returns the exit code.
    int run();
    // One frame at once, without waiting for its time: the pending window events, then the frame (its touch
    // steps, a tick, its screenshots); a virtual clock moves on by one frame first. False once the window is
    // closed or the last --frames frame has run.
    bool step();

    SDL_Window* window() const;
    const std::shared_ptr<display::Stage>& stage() const { return m_stage; }
    // What the last present showed, in the drawable's pixels; null before the first present.
    const render::FrameBuffer* shownFrame() const;

private:
    struct Impl;

    // Handles the pending events; false when the window was closed.
    bool handleEvents();
    // Runs one frame; false when it was the last of --frames.
    bool frame();
    // Gives the frame and the texture the drawable's size, and the stage its screen's, when the drawable changed.
    void fitDrawable();
    display::Matrix stageToDrawable() const;
    void present();
    void applySteps(int frame);

    CommandLine m_line;
    HostOptions m_options;
    std::shared_ptr<loop::Clock> m_clock;
    std::unique_ptr<Impl> m_impl;
    std::shared_ptr<display::Stage> m_stage;
    std::vector<TouchStep> m_steps;
    std::size_t m_nextStep = 0;
    int m_frames = 0;
};

}  // namespace platform::host
