#pragma once

#include "runtime/basic/data/DeviceInfo.h"

#include "platform/display/Rectangle.h"

#include <memory>
#include <optional>
#include <string>

namespace platform::display {
class DisplayObject;
class Stage;
}  // namespace platform::display

namespace runtime::core {

namespace testing {
// Forgets the stage, the device record, the design and the GPU layer; every value back to its start.
void resetApplicationConfig();
}  // namespace testing

// The start-up entry of the runtime services and the one place that knows the screen. setupDisplay keeps the
// stage, aligns it, starts the orientation lock, wires activation to the pause registry and fits the main
// object so that the design's shorter side fills the screen's shorter side, centred along the longer side.
// Everything is static; one private instance holds the state for the application's life.
class ApplicationConfig final {
    struct Enforcer;

public:
    // The dormant GPU display layer, as the asset pipeline describes it once it has started one.
    struct GpuLayer {
        std::weak_ptr<platform::display::DisplayObject> root;
        std::string base;  // the fitting side: "w" fits the width, anything else the height
        double designWidth = 0;
        double designHeight = 0;
    };

    explicit ApplicationConfig(Enforcer);

    static void setupDisplay(const std::shared_ptr<platform::display::Stage>& stage,
                             const platform::display::Rectangle& designRect,
                             const std::shared_ptr<platform::display::DisplayObject>& main);
    // Keeps the stage and wires the services, on the first call only.
    static void setStage(const std::shared_ptr<platform::display::Stage>& stage, bool align = true);
    static std::shared_ptr<platform::display::Stage> stage();

    // A new rectangle at the origin in the application's orientation (landscape: the longer stage side wide).
    // Without a stage it is empty.
    static platform::display::Rectangle fullScreenRect();
    // The descriptor's initial window declares the aspect ratio "landscape"; read anew each time.
    static bool isLandscape();
    // A debug build of the runtime on a Mac or Windows desktop.
    static bool isDebugger();
    static std::optional<basic::data::DeviceInfo> deviceInfo();
    static platform::display::Rectangle designRect();
    static std::optional<platform::display::Rectangle> contentRect();
    static platform::display::Rectangle designFormatRect();
    static double mainScale();
    static double mainScaleGpu();
    // The stage height when landscape, else its width; 0 without a stage.
    static double absDeviceWidth();
    static void setLog(const std::string& position = "top");
    static bool showStageLog();
    static std::optional<std::string> logAlign();

    // The asset pipeline reports the GPU layer it started (or none); nothing in this app does.
    static void gpuLayer(std::optional<GpuLayer> value);
    static void setupGpuLayer();
    static double assetScale();
    static void assetScale(double value);

private:
    static ApplicationConfig& at();

    void keepStage(const std::shared_ptr<platform::display::Stage>& stage, bool align);
    void setMainPosition(platform::display::DisplayObject& main);

    std::shared_ptr<platform::display::Stage> m_stage;
    std::optional<basic::data::DeviceInfo> m_deviceInfo;
    platform::display::Rectangle m_designRect{0, 0, 1366, 768};
    std::optional<platform::display::Rectangle> m_contentRect;
    double m_mainScale;
    double m_mainScaleGpu;
    bool m_showStageLog = false;
    std::optional<std::string> m_logAlign;
    std::optional<GpuLayer> m_gpuLayer;
    double m_assetScale;
};

}  // namespace runtime::core
