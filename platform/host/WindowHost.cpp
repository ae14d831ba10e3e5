/*
 * Shows a stage in an SDL window and feeds it the mouse, fingers, focus changes and scripted
 * steps. After open() has built everything, run() or step() alternates handleEvents() with
 * frame(), whose tick calls back into present() through the renderer installed on the main loop.
 * Pixels go from the stage to an in-memory frame buffer, then to a streaming texture, then to the
 * window. fitDrawable() keeps those sizes in step with the drawable, and drawing and pointer
 * mapping share stageToDrawable() so that they agree.
 */
#include "platform/host/WindowHost.h"

#include "platform/core/Error.h"
#include "platform/core/Trace.h"
#include "platform/display/Stage.h"
#include "platform/host/HostSetup.h"
#include "platform/loop/MainLoop.h"
#include "platform/media/SdlAudioDevice.h"
#include "platform/media/SoundMixer.h"
#include "platform/render/FrameBuffer.h"
#include "platform/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace platform::host {

// Keeps SDL's types out of the header. The window, renderer and texture are declared in the order
// they are created, since each depends on the one before and members are destroyed in reverse.
struct WindowHost::Impl {
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, &SDL_DestroyWindow};
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer{nullptr, &SDL_DestroyRenderer};
    std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> texture{nullptr, &SDL_DestroyTexture};
    std::shared_ptr<render::Renderer> renderer2d;
    std::shared_ptr<render::FrameBuffer> frame;
    int pixelWidth = 0;  // the drawable's size, which the frame and the texture have
    int pixelHeight = 0;
    display::Rectangle screen;  // the stage's screen within the drawable
    bool sdlStarted = false;
};

display::Rectangle screenInDrawable(int pixelWidth, int pixelHeight, int designWidth, int designHeight)
{
    // Proportions are compared by cross-multiplying in long long, which avoids both rounding and
    // int overflow. A design without area takes the whole drawable, which also keeps a zero width
    // out of the division below.
    if (designWidth <= 0 || designHeight <= 0 ||
        static_cast<long long>(pixelWidth) * designHeight >= static_cast<long long>(pixelHeight) * designWidth) {
        return {0, 0, static_cast<double>(pixelWidth), static_cast<double>(pixelHeight)};
    }
    // For a 1024 by 768 design in a 1000 by 1000 drawable, the height is 1000 * 768 / 1024 = 750
    // and the top edge is (1000 - 750) / 2 = 125.
    int height = static_cast<int>(std::lround(static_cast<double>(pixelWidth) * designHeight / designWidth));
    return {0, static_cast<double>((pixelHeight - height) / 2), static_cast<double>(pixelWidth),
            static_cast<double>(height)};
}

display::Point windowToStage(const display::Matrix& stageToDrawable, display::Point windowPoint, int windowWidth,
                             int windowHeight, int pixelWidth, int pixelHeight)
{
    // Window points become drawable pixels before the matrix is inverted: with 1600 pixels across
    // an 800 point window, x = 100 becomes 200. A window size of zero uses a scale of 1 instead of
    // dividing by zero.
    double sx = windowWidth > 0 ? static_cast<double>(pixelWidth) / windowWidth : 1;
    double sy = windowHeight > 0 ? static_cast<double>(pixelHeight) / windowHeight : 1;
    return stageToDrawable.inverted().transformPoint({windowPoint.x * sx, windowPoint.y * sy});
}

WindowHost::WindowHost(CommandLine line, HostOptions options, std::shared_ptr<loop::Clock> clock)
    : m_line(std::move(line)), m_options(std::move(options)), m_clock(std::move(clock)),
      m_impl(std::make_unique<Impl>())
{
    if (!m_clock) {
        m_clock = std::make_shared<loop::RealClock>();
    }
}

// Takes apart what open() built, including a start that stopped half way, hence the tests of
// m_stage and sdlStarted. The main loop outlives this host and its renderer callback captures
// this, so the callback goes first. The audio device and the SDL objects must be gone before
// SDL_Quit().
WindowHost::~WindowHost()
{
    loop::MainLoop::instance().renderer(nullptr);
    // stage() hands out shared pointers, so the stage may survive the reset below; emptying it
    // drops its hold on the application's objects either way.
    if (m_stage) {
        m_stage->removeChildren();
    }
    m_stage.reset();
    media::SoundMixer::audioDevice(nullptr);
    m_impl->frame.reset();
    m_impl->renderer2d.reset();
    m_impl->texture.reset();
    m_impl->renderer.reset();
    m_impl->window.reset();
    if (m_impl->sdlStarted) {
        SDL_Quit();
    }
}

SDL_Window* WindowHost::window() const
{
    return m_impl->window.get();
}

const render::FrameBuffer* WindowHost::shownFrame() const
{
    return m_impl->frame.get();
}

bool WindowHost::open()
{
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        core::trace("No display for a window (" + std::string(SDL_GetError()) + ")");
        return false;
    }
    // From here on a false return needs no cleanup of its own, because the destructor releases
    // whatever was made.
    m_impl->sdlStarted = true;
    int width = m_line.width.value_or(m_options.designWidth);
    int height = m_line.height.value_or(m_options.designHeight);
    m_impl->window.reset(SDL_CreateWindow(m_options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!m_impl->window) {
        core::trace("Cannot open a window: " + std::string(SDL_GetError()));
        return false;
    }
    m_impl->renderer.reset(SDL_CreateRenderer(m_impl->window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    // When no renderer with vertical sync can be made, software rendering is tried before giving
    // up.
    if (!m_impl->renderer) {
        m_impl->renderer.reset(SDL_CreateRenderer(m_impl->window.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!m_impl->renderer) {
        core::trace("Cannot draw into the window: " + std::string(SDL_GetError()));
        return false;
    }
    try {
        media::SoundMixer::audioDevice(media::SdlAudioDevice::open());
    } catch (const core::Error& error) {
        core::trace("No audio device, playing silently: " + error.message());
    }

    auto& loop = loop::MainLoop::instance();
    // The clock goes in before the application is made, because tasks take their due times from it
    // when they are scheduled.
    loop.clock(m_clock);
    // The copy has both sizes filled in for makeStage(). The system settings and the application
    // get the line as given, with absent sizes still absent.
    CommandLine line = m_line;
    line.width = width;
    line.height = height;
    applySystemSettings(m_line, false);
    m_stage = makeStage(line, m_options);
    // The application starts on the drawable's pixels, as it will be shown (a high-density output has more).
    fitDrawable();
    loop.renderer([this] { present(); });
    // Read before the application is made, so a bad script ends the start before any art is
    // loaded.
    if (m_line.touchesFile) {
        m_steps = readTouchScript(*m_line.touchesFile);
    }
    addApplication(*m_stage, m_line, m_options);
    return true;
}

int WindowHost::run()
{
    auto& loop = loop::MainLoop::instance();
    double interval = loop.frameIntervalMs();
    // The first frame is due at once.
    double nextFrame = loop.nowMs();
    while (handleEvents()) {
        double now = loop.nowMs();
        // At 30 frames a second the interval is about 33.3 ms. A frame due at 100 that starts at
        // 105 puts the next at 133.3; one that starts at 180 puts it at 180, and the frames missed
        // in between are dropped.
        if (now >= nextFrame) {
            if (!frame()) {
                break;
            }
            // Catch up without bursts: a late frame moves the schedule, it does not queue extra ticks.
            nextFrame = std::max(nextFrame + interval, now);
            continue;
        }
        double wait = std::min(nextFrame - now, loop.msUntilNextTask());
        // Passing null leaves the event in the queue for handleEvents(). Rounding up and the lower
        // limit turn a wait of 0.4 ms into 1, so the loop does not spin on a zero timeout.
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::clamp(std::ceil(wait), 1.0, 100.0)));
    }
    for (const auto& request : m_line.screenshots) {
        // Frame 0 stands for the end of the run. Frame numbers start at 1, so frame() never
        // matches it, and step() does not write these pictures.
        if (request.frame == 0 && m_impl->frame) {
            writeScreenshot(request.path, m_impl->frame->encodePng());
        }
    }
    return core::traceErrorCount() > 0 ? 3 : 0;
}

bool WindowHost::step()
{
    auto& loop = loop::MainLoop::instance();
    // advance() throws with a real clock, so only a virtual one is moved. It also runs the tasks
    // that fall due within the interval, ahead of the tick.
    if (loop.virtualClock() != nullptr) {
        loop.advance(loop.frameIntervalMs());
    }
    // The short circuit skips the frame once the window was closed.
    return handleEvents() && frame();
}

bool WindowHost::frame()
{
    // Counting first makes the first frame number 1. The scripted steps come before the tick so
    // that this frame shows their effect, and the screenshots after it because the tick is what
    // draws.
    ++m_frames;
    applySteps(m_frames);
    loop::MainLoop::instance().tick();
    for (const auto& request : m_line.screenshots) {
        if (request.frame == m_frames && m_impl->frame) {
            writeScreenshot(request.path, m_impl->frame->encodePng());
        }
    }
    // Without --frames no frame is the last.
    return !(m_line.frames && m_frames >= *m_line.frames);
}

void WindowHost::applySteps(int frame)
{
    // The index only moves forward, which works because the parser refuses decreasing frames. It
    // moves before the step is applied, so no step is played twice.
    while (m_nextStep < m_steps.size() && m_steps[m_nextStep].frame <= frame) {
        applyTouchStep(*m_stage, m_steps[m_nextStep++], m_options);
    }
}

bool WindowHost::handleEvents()
{
    bool open = true;
    SDL_Event event;
    auto toStage = [this](double windowX, double windowY) {
        int windowWidth = 0;
        int windowHeight = 0;
        SDL_GetWindowSize(m_impl->window.get(), &windowWidth, &windowHeight);
        return windowToStage(stageToDrawable(), {windowX, windowY}, windowWidth, windowHeight, m_impl->pixelWidth,
                             m_impl->pixelHeight);
    };
    while (SDL_PollEvent(&event) != 0) {
        // Containing each event by itself means that a listener that throws loses only that event,
        // and the rest of the queue is still handled.
        loop::MainLoop::contain("Uncaught error in an input handler", [&] {
            switch (event.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // At once, so that the pointer events behind it in the queue meet the new placement.
                    fitDrawable();
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    // The release may never reach this window once it has lost the focus, so a
                    // touch in progress is cancelled before the application is deactivated.
                    if (m_stage->isTouching()) {
                        m_stage->touchCancel();
                    }
                    // Losing the focus and being minimised can both be reported for one action;
                    // the test keeps the notice from being sent twice.
                    if (m_stage->isActive()) {
                        deactivateApplication(*m_stage);
                    }
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    if (!m_stage->isActive()) {
                        activateApplication(*m_stage);
                    }
                    break;
                default:
                    break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                // SDL can also report a finger as a mouse, marked SDL_TOUCH_MOUSEID. Those events
                // are skipped because the finger cases below handle them; otherwise one tap would
                // press twice.
                if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                    auto p = toStage(event.button.x, event.button.y);
                    m_stage->touchDown(p.x, p.y);
                }
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which != SDL_TOUCH_MOUSEID) {
                    auto p = toStage(event.motion.x, event.motion.y);
                    m_stage->touchMove(p.x, p.y);
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                    auto p = toStage(event.button.x, event.button.y);
                    m_stage->touchUp(p.x, p.y);
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Finger coordinates are 0..1 of the window.
                int logicalWidth = 0;
                int logicalHeight = 0;
                SDL_GetWindowSize(m_impl->window.get(), &logicalWidth, &logicalHeight);
                // toStage() expects window points, so 0.5 across an 800 point window is passed as
                // 400.
                auto p = toStage(event.tfinger.x * logicalWidth, event.tfinger.y * logicalHeight);
                if (event.type == SDL_FINGERDOWN) {
                    m_stage->touchDown(p.x, p.y);
                } else if (event.type == SDL_FINGERMOTION) {
                    m_stage->touchMove(p.x, p.y);
                } else {
                    m_stage->touchUp(p.x, p.y);
                }
                break;
            }
            default:
                break;
            }
        });
    }
    return open;
}

void WindowHost::fitDrawable()
{
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_impl->renderer.get(), &width, &height);
    // An unchanged size returns early, which lets present() call this on every frame. A size of
    // zero, which is also what a failed query leaves here, keeps the previous buffers.
    if (width <= 0 || height <= 0 || (width == m_impl->pixelWidth && height == m_impl->pixelHeight)) {
        return;
    }
    m_impl->pixelWidth = width;
    m_impl->pixelHeight = height;
    // The format has to match the frame buffer's four-byte pixels, because present() uploads them
    // without conversion.
    m_impl->texture.reset(SDL_CreateTexture(m_impl->renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_STREAMING, width, height));
    if (!m_impl->frame) {
        m_impl->frame = core::make<render::FrameBuffer>(width, height);
        m_impl->renderer2d = core::make<render::Renderer>();
        m_impl->renderer2d->backgroundColor(0x000000);
    } else {
        m_impl->frame->resize(width, height);
    }
    // The stage last, so that its "resize" listeners find everything at the new size.
    m_impl->screen = screenInDrawable(width, height, m_options.designWidth, m_options.designHeight);
    const int screenWidth = static_cast<int>(m_impl->screen.width);
    const int screenHeight = static_cast<int>(m_impl->screen.height);
    m_stage->fullScreenSize(screenWidth, screenHeight);
    m_stage->resizeTo(screenWidth, screenHeight);
}

display::Matrix WindowHost::stageToDrawable() const
{
    // The offset is applied after the stage's own matrix, so it counts in unscaled drawable
    // pixels, such as the 125 rows above the screen in a 1000 by 1000 drawable.
    return m_stage->stageToWindow().followedBy({1, 0, 0, 1, m_impl->screen.x, m_impl->screen.y});
}

void WindowHost::present()
{
    // The drawable may have changed since the last handled event, so the size is checked again
    // before drawing.
    fitDrawable();
    if (!m_impl->frame) {
        return;
    }
    const int width = m_impl->pixelWidth;
    const int height = m_impl->pixelHeight;
    m_impl->renderer2d->render(*m_stage, *m_impl->frame, stageToDrawable());
    // Only the regions the renderer redrew go to the texture.
    for (const auto& region : m_impl->renderer2d->changedRegions()) {
        // Edges are rounded outwards so that partly covered pixels are uploaded too: x = 10.4 with
        // a width of 5 covers columns 10 to 16, the right end excluded. Clamping keeps the
        // rectangle inside the buffer.
        int left = std::clamp(static_cast<int>(std::floor(region.x)), 0, width);
        int top = std::clamp(static_cast<int>(std::floor(region.y)), 0, height);
        int right = std::clamp(static_cast<int>(std::ceil(region.x + region.width)), 0, width);
        int bottom = std::clamp(static_cast<int>(std::ceil(region.y + region.height)), 0, height);
        SDL_Rect rect{left, top, right - left, bottom - top};
        if (rect.w <= 0 || rect.h <= 0) {
            continue;
        }
        // Points at the rectangle's first pixel. The stride passed below is that of the full
        // frame, so SDL steps over the rest of each row.
        const std::uint8_t* pixels = m_impl->frame->data() + static_cast<std::size_t>(rect.y) * m_impl->frame->stride() +
                                     static_cast<std::size_t>(rect.x) * 4;
        SDL_UpdateTexture(m_impl->texture.get(), &rect, pixels, m_impl->frame->stride());
    }
    // SDL does not promise to keep the back buffer after a present, so the whole texture is drawn
    // each time, even when no region changed.
    SDL_RenderClear(m_impl->renderer.get());
    SDL_RenderCopy(m_impl->renderer.get(), m_impl->texture.get(), nullptr, nullptr);
    SDL_RenderPresent(m_impl->renderer.get());
}

}  // namespace platform::host
