#pragma once

#include "platform/host/CommandLine.h"
#include "platform/host/HostOptions.h"
#include "platform/host/TouchScript.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::display {
class Stage;
}
namespace platform::render {
class FrameBuffer;
class Renderer;
}  // namespace platform::render

namespace platform::host {

// Runs an application without a window: virtual clock, null audio, a fixed number of frames, scripted touches
// and PNG screenshots. The same command gives the same pictures, byte for byte.
class HeadlessHost final {
public:
    HeadlessHost(CommandLine line, HostOptions options);

    // Builds the stage and the application; throws when the application cannot start.
    void start();
    // Ticks `frames` frames, applying the touch steps of each frame before it and writing the screenshots due.
    void run(int frames);
    // Runs the whole command line: start, every frame, the final screenshots. Returns the exit code.
    int runAll();

    const std::shared_ptr<display::Stage>& stage() const { return m_stage; }
    int framesDone() const { return m_frame; }
    // Writes the stage as the screen shows it, in screen pixels, to a PNG file.
    void screenshot(const std::string& path);

private:
    void applySteps();

    CommandLine m_line;
    HostOptions m_options;
    std::shared_ptr<display::Stage> m_stage;
    // Made at the first screenshot; between screenshots nothing is drawn.
    std::shared_ptr<render::Renderer> m_renderer;
    std::shared_ptr<render::FrameBuffer> m_screen;
    std::vector<TouchStep> m_steps;
    std::size_t m_nextStep = 0;
    int m_frame = 0;
};

}  // namespace platform::host
