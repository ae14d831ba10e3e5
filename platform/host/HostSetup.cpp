/*
 * Turns the command line and the application's options into global settings, a sized stage and a
 * root object on it, and plays scripted steps against that stage. The window host calls
 * applySystemSettings, then makeStage, then addApplication, so createRoot finds the frame rate,
 * the object drawer and the stage's size in place. File failures leave as IOError, while an error
 * thrown by a scripted step is contained and traced.
 */
#include "platform/host/HostSetup.h"

#include "platform/core/Error.h"
#include "platform/host/TouchScript.h"
#include "platform/render/Renderer.h"
#include "platform/display/Stage.h"
#include "platform/loop/MainLoop.h"
#include "platform/system/Capabilities.h"
#include "platform/system/DeviceServices.h"
#include "platform/system/NativeApplication.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace platform::host {

std::vector<TouchStep> readTouchScript(const std::string& path)
{
    std::ifstream file(path);
    if (!file) {
        throw core::IOError("Cannot read the touch script " + path);
    }
    std::stringstream text;
    text << file.rdbuf();
    // The path doubles as the source name, so a parse error starts with the file and line, as in
    // "taps.txt:3:".
    return parseTouchScript(text.str(), path);
}

void writeScreenshot(const std::string& path, const std::vector<std::uint8_t>& png)
{
    // Binary mode keeps PNG bytes from newline translation on platforms that do it.
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!file) {
        throw core::IOError("Cannot write the screenshot " + path);
    }
}

void applyTouchStep(display::Stage& stage, const TouchStep& step, const HostOptions& options)
{
    loop::MainLoop::contain("Uncaught error in an input handler", [&] {
        switch (step.kind) {
        case TouchStep::Kind::Down:
            stage.touchDown(step.x, step.y);
            break;
        case TouchStep::Kind::Move:
            stage.touchMove(step.x, step.y);
            break;
        case TouchStep::Kind::Up:
            stage.touchUp(step.x, step.y);
            break;
        case TouchStep::Kind::Cancel:
            stage.touchCancel();
            break;
        case TouchStep::Kind::Activate:
            activateApplication(stage);
            break;
        case TouchStep::Kind::Deactivate:
            deactivateApplication(stage);
            break;
        case TouchStep::Kind::State: {
            const std::string state = options.describeState ? options.describeState(stage) : "not described";
            std::printf("state %d: %s\n", step.frame, state.c_str());
            // Piped output is usually block-buffered; without the flush the line could appear long
            // after its frame.
            std::fflush(stdout);
            break;
        }
        }
    });
}

void applySystemSettings(const CommandLine& line, bool headless)
{
    system::CapabilitiesOverrides overrides;
    overrides.os = line.os;
    overrides.language = line.language;
    overrides.screenWidth = line.width;
    overrides.screenHeight = line.height;
    system::Capabilities::override(overrides);
    // A headless run has nobody to press a button, so alerts get the answer from the command line,
    // or 0 when none was given.
    system::registerDeviceServices({.alert = headless ? system::DeviceServices::fixedAlert(line.alertAnswer.value_or(0))
                                                      : system::DeviceServices::messageBoxAlert()});
}

void activateApplication(display::Stage& stage)
{
    system::NativeApplication::nativeApplication()->activate();
    stage.activate();
}

void deactivateApplication(display::Stage& stage)
{
    system::NativeApplication::nativeApplication()->deactivate();
    stage.deactivate();
}

std::shared_ptr<display::Stage> makeStage(const CommandLine& line, const HostOptions& options)
{
    loop::MainLoop::instance().frameRate(options.frameRate);
    render::Renderer::installObjectDrawer();
    auto stage = core::make<display::Stage>(options.designWidth, options.designHeight);
    // Each dimension falls back separately: a width of 800 with no height gives 800 by 768 for a
    // 1024 by 768 design.
    int width = line.width.value_or(options.designWidth);
    int height = line.height.value_or(options.designHeight);
    stage->fullScreenSize(width, height);
    stage->resizeTo(width, height);
    return stage;
}

void addApplication(display::Stage& stage, const CommandLine& line, const HostOptions& options)
{
    // Having no createRoot is allowed and leaves the stage empty; a createRoot that returns null
    // is an error.
    if (!options.createRoot) {
        return;
    }
    auto root = options.createRoot(stage, line);
    if (!root) {
        throw core::IllegalOperationError("The application made no root object");
    }
    stage.addChild(root);
}


}  // namespace platform::host
