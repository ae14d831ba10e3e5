#include "platform/host/HostSetup.h"

#include "platform/core/Error.h"
#include "platform/render/Renderer.h"
#include "platform/display/Stage.h"
#include "platform/loop/MainLoop.h"
#include "platform/system/Capabilities.h"
#include "platform/system/DeviceServices.h"
#include "platform/system/NativeApplication.h"

namespace platform::host {

void applySystemSettings(const CommandLine& line, bool headless)
{
    system::CapabilitiesOverrides overrides;
    overrides.os = line.os;
    overrides.language = line.language;
    overrides.screenWidth = line.width;
    overrides.screenHeight = line.height;
    system::Capabilities::override(overrides);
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
    int width = line.width.value_or(options.designWidth);
    int height = line.height.value_or(options.designHeight);
    stage->fullScreenSize(width, height);
    stage->resizeTo(width, height);
    return stage;
}

void addApplication(display::Stage& stage, const CommandLine& line, const HostOptions& options)
{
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
