/*
 * Runs the application without a window, on a virtual clock, for a fixed number of frames.
 * Starting sets up the clock, touch script, system settings and stage before the application is
 * added; then each frame applies its due touches, steps the main loop and writes the screenshots
 * asked for at that frame. The frame counter carries on across calls to run, which lets runAll
 * split the run in two to measure memory. Errors traced along the way decide the exit status.
 */
#include "platform/host/HeadlessHost.h"

#include "platform/core/Error.h"
#include "platform/core/Trace.h"
#include "platform/display/Stage.h"
#include "platform/host/HostSetup.h"
#include "platform/loop/MainLoop.h"
#include "platform/render/FrameBuffer.h"
#include "platform/render/Renderer.h"

#include <fstream>
#include <sstream>

#include <unistd.h>

namespace platform::host {

namespace {

// The process's resident memory in KiB, from /proc/self/statm; -1 when it cannot be read.
long residentKib()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    if (!(statm >> pages >> resident)) {
        return -1;
    }
    // The second field of statm counts pages, so it is scaled by the page size: with 4096-byte
    // pages, 2500 pages are 10000 KiB.
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace

HeadlessHost::HeadlessHost(CommandLine line, HostOptions options) : m_line(std::move(line)), m_options(std::move(options))
{
}

void HeadlessHost::start()
{
    auto& loop = loop::MainLoop::instance();
    // The clock is set before the stage and the application exist, so nothing they do at start-up
    // runs on another one.
    loop.clock(std::make_shared<loop::VirtualClock>());
    if (m_line.touchesFile) {
        m_steps = readTouchScript(*m_line.touchesFile);
    }
    applySystemSettings(m_line, true);
    m_stage = makeStage(m_line, m_options);
    // Nothing is shown between screenshots, so the render step only sends the stage's render notice.
    loop.renderer([weak = std::weak_ptr<display::Stage>(m_stage)] {
        // The main loop holds this callback, and the weak pointer keeps it from holding the stage
        // alive as well.
        if (auto stage = weak.lock()) {
            stage->dispatchRenderIfInvalidated();
        }
    });
    addApplication(*m_stage, m_line, m_options);
}

void HeadlessHost::applySteps()
{
    // Stops at the first step of a later frame, so the steps must be in frame order. The index
    // moves past each applied step, and several steps of one frame are applied together.
    while (m_nextStep < m_steps.size() && m_steps[m_nextStep].frame <= m_frame) {
        applyTouchStep(*m_stage, m_steps[m_nextStep++], m_options);
    }
}

void HeadlessHost::run(int frames)
{
    auto& loop = loop::MainLoop::instance();
    for (int i = 0; i < frames; ++i) {
        // Counted before the work, so the first frame is 1, matching the numbers in screenshot
        // requests.
        ++m_frame;
        // Touches go in before the loop steps, so the frame being run can already react to them.
        applySteps();
        loop.stepFrames(1);
        for (const auto& request : m_line.screenshots) {
            if (request.frame == m_frame) {
                screenshot(request.path);
            }
        }
    }
}

int HeadlessHost::runAll()
{
    start();
    const int frames = m_line.frames.value_or(m_options.defaultFrames);
    if (m_line.memoryMarginKib) {
        // Growth from the middle of the run to its end is what a leak or an unbounded cache shows; the first half
        // holds the start-up's one-time allocations.
        run(frames / 2);
        const long middle = residentKib();
        // Subtracting instead of halving again keeps odd counts whole: 301 frames run as 150 and
        // then 151.
        run(frames - frames / 2);
        const long last = residentKib();
        if (middle < 0 || last < 0) {
            core::traceError("The resident memory cannot be read from /proc/self/statm");
        } else if (last - middle > *m_line.memoryMarginKib) {
            core::traceError("The resident memory grew by " + std::to_string(last - middle) + " KiB from frame " +
                             std::to_string(frames / 2) + " to frame " + std::to_string(frames) + " (" +
                             std::to_string(middle) + " to " + std::to_string(last) +
                             " KiB), more than the margin of " + std::to_string(*m_line.memoryMarginKib) + " KiB");
        } else {
            core::traceLine("Resident memory: " + std::to_string(middle) + " KiB after frame " +
                            std::to_string(frames / 2) + ", " + std::to_string(last) + " KiB after frame " +
                            std::to_string(frames));
        }
    } else {
        run(frames);
    }
    for (const auto& request : m_line.screenshots) {
        // Requests beyond the end are written now instead of being dropped: after 300 frames, one
        // for frame 500 shows frame 300. Those for frames already run were written by run.
        if (request.frame == 0 || request.frame > m_frame) {
            screenshot(request.path);
        }
    }
    // An exceeded memory margin is reported through traceError too, so it shares this exit status
    // with other traced errors.
    return core::traceErrorCount() > 0 ? 3 : 0;
}

void HeadlessHost::screenshot(const std::string& path)
{
    // The renderer and its buffer are made at the first screenshot and kept, so a run without
    // screenshots does not pay for them.
    if (!m_renderer) {
        m_renderer = core::make<render::Renderer>();
        m_renderer->backgroundColor(0x000000);
        m_screen = core::make<render::FrameBuffer>(m_stage->windowWidth(), m_stage->windowHeight());
    }
    // The window size may have changed since the last screenshot, and the buffer has to follow it.
    if (m_screen->width() != m_stage->windowWidth() || m_screen->height() != m_stage->windowHeight()) {
        m_screen->resize(m_stage->windowWidth(), m_stage->windowHeight());
    }
    m_renderer->render(*m_stage, *m_screen, m_stage->stageToWindow());
    writeScreenshot(path, m_screen->encodePng());
}

}  // namespace platform::host
