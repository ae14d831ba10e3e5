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

namespace platform::host {

HeadlessHost::HeadlessHost(CommandLine line, HostOptions options) : m_line(std::move(line)), m_options(std::move(options))
{
}

void HeadlessHost::start()
{
    auto& loop = loop::MainLoop::instance();
    loop.clock(std::make_shared<loop::VirtualClock>());
    if (m_line.touchesFile) {
        std::ifstream file(*m_line.touchesFile);
        if (!file) {
            throw core::IOError("Cannot read the touch script " + *m_line.touchesFile);
        }
        std::stringstream text;
        text << file.rdbuf();
        m_steps = parseTouchScript(text.str(), *m_line.touchesFile);
    }
    applySystemSettings(m_line, true);
    m_stage = makeStage(m_line, m_options);
    // Nothing is shown between screenshots, so the render step only sends the stage's render notice.
    loop.renderer([weak = std::weak_ptr<display::Stage>(m_stage)] {
        if (auto stage = weak.lock()) {
            stage->dispatchRenderIfInvalidated();
        }
    });
    addApplication(*m_stage, m_line, m_options);
}

void HeadlessHost::applySteps()
{
    while (m_nextStep < m_steps.size() && m_steps[m_nextStep].frame <= m_frame) {
        const TouchStep& step = m_steps[m_nextStep++];
        switch (step.kind) {
        case TouchStep::Kind::Down:
            m_stage->touchDown(step.x, step.y);
            break;
        case TouchStep::Kind::Move:
            m_stage->touchMove(step.x, step.y);
            break;
        case TouchStep::Kind::Up:
            m_stage->touchUp(step.x, step.y);
            break;
        case TouchStep::Kind::Cancel:
            m_stage->touchCancel();
            break;
        case TouchStep::Kind::Activate:
            activateApplication(*m_stage);
            break;
        case TouchStep::Kind::Deactivate:
            deactivateApplication(*m_stage);
            break;
        }
    }
}

void HeadlessHost::run(int frames)
{
    auto& loop = loop::MainLoop::instance();
    for (int i = 0; i < frames; ++i) {
        ++m_frame;
        // Input handlers run with the loop's containment, as in the window host.
        loop::MainLoop::contain("Uncaught error in an input handler", [this] { applySteps(); });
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
    run(m_line.frames.value_or(m_options.defaultFrames));
    for (const auto& request : m_line.screenshots) {
        if (request.frame == 0 || request.frame > m_frame) {
            screenshot(request.path);
        }
    }
    return core::traceErrorCount() > 0 ? 3 : 0;
}

void HeadlessHost::screenshot(const std::string& path)
{
    if (!m_renderer) {
        m_renderer = core::make<render::Renderer>();
        m_renderer->backgroundColor(0x000000);
        m_screen = core::make<render::FrameBuffer>(m_stage->windowWidth(), m_stage->windowHeight());
    }
    if (m_screen->width() != m_stage->windowWidth() || m_screen->height() != m_stage->windowHeight()) {
        m_screen->resize(m_stage->windowWidth(), m_stage->windowHeight());
    }
    m_renderer->render(*m_stage, *m_screen, m_stage->stageToWindow());
    auto png = m_screen->encodePng();
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!file) {
        throw core::IOError("Cannot write the screenshot " + path);
    }
}

}  // namespace platform::host
