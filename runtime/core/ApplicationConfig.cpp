/*
 * Keeps the app's display setup in one lazily made instance and works out how the design fits the
 * screen. setupDisplay() stores the stage, then the design rectangle, then scales and centres the
 * main object, each step using the one before. Storing the stage also fetches the device record
 * and wires up the stage and pause managers. The GPU layer is separate: it is stored first and
 * placed by setupGpuLayer(), which needs the stage as well.
 */
#include "runtime/core/ApplicationConfig.h"

#include "runtime/basic/Basic.h"
#include "runtime/managers/PauseManager.h"
#include "runtime/managers/StageManager.h"
#include "runtime/managers/StageSoundMananger.h"
#include "runtime/types/OSType.h"

#include "platform/core/Function.h"
#include "platform/core/Trace.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"
#include "platform/display/StageAlign.h"
#include "platform/display/StageScaleMode.h"
#include "platform/events/Event.h"
#include "platform/system/Capabilities.h"
#include "platform/system/NativeApplication.h"

#include <algorithm>
#include <limits>

namespace runtime::core {

using platform::display::Rectangle;

// Defined only in this source file, so other files cannot create the argument the constructor asks
// for, though std::make_unique can still call it.
struct ApplicationConfig::Enforcer {};

namespace {

// Marks a scale that has not been set yet. It compares unequal even to itself, so readers must
// test it with std::isnan rather than ==.
constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();

std::unique_ptr<ApplicationConfig>& instanceSlot()
{
    static std::unique_ptr<ApplicationConfig> instance;
    return instance;
}

}  // namespace

ApplicationConfig::ApplicationConfig(Enforcer)
    : m_mainScale(NotANumber), m_mainScaleGpu(NotANumber), m_assetScale(NotANumber)
{
}

ApplicationConfig& ApplicationConfig::at()
{
    auto& instance = instanceSlot();
    if (!instance) {
        instance = std::make_unique<ApplicationConfig>(Enforcer{});
    }
    return *instance;
}

void ApplicationConfig::setupDisplay(const std::shared_ptr<platform::display::Stage>& stage, const Rectangle& designRect,
                                     const std::shared_ptr<platform::display::DisplayObject>& main)
{
    // Comes first because setMainPosition() measures the stage. On a later call the first stage
    // stays, but the design rectangle and the main object's placement are still updated.
    setStage(stage, true);
    auto& config = at();
    config.m_designRect = designRect;
    if (main) {
        config.setMainPosition(*main);
        config.m_mainScale = main->scaleX();
    }
}

void ApplicationConfig::setStage(const std::shared_ptr<platform::display::Stage>& stage, bool align)
{
    at().keepStage(stage, align);
}

// The first stage wins; a null or a later one changes nothing, which also keeps the listeners
// below from being added twice by repeated calls.
void ApplicationConfig::keepStage(const std::shared_ptr<platform::display::Stage>& stage, bool align)
{
    if (m_stage || !stage) {
        return;
    }
    // Fetched before the stage manager is called below, since its orientation handling reads the
    // record.
    m_deviceInfo = basic::Basic::to()->deviceInfo();
    if (!m_deviceInfo) {
        // Readers (the stage manager, the asset pipeline) look at fields of the record: give them an empty one.
        platform::core::trace("ApplicationConfig: no device record from the device services; using an empty one");
        m_deviceInfo = basic::data::DeviceInfo{};
    }
    m_stage = stage;
    if (align) {
        // The stage must not scale or centre the content itself, because setMainPosition()
        // computes both from the stage size with its origin at the top left.
        stage->align(platform::display::StageAlign::TOP_LEFT);
        stage->scaleMode(platform::display::StageScaleMode::NO_SCALE);
    }
    managers::StageManager::setStage(stage);
    managers::StageManager::autoOrientation();
    managers::PauseManager::regist(managers::StageSoundMananger::instance());
    // Added before any listener of the app root, so the pause registry hears activation first.
    stage->addEventListener(platform::events::Event::ACTIVATE,
                            platform::core::Function::of("ApplicationConfig.activate", [] { managers::PauseManager::play(); }));
    stage->addEventListener(platform::events::Event::DEACTIVATE, platform::core::Function::of(
                                                                     "ApplicationConfig.deactivate",
                                                                     [] { managers::PauseManager::pause(); }));
}

std::shared_ptr<platform::display::Stage> ApplicationConfig::stage()
{
    return at().m_stage;
}

// The sides are sorted and then laid out by the app's orientation, so a stage still reporting 1080
// x 1920 in a landscape app gives 1920 x 1080. Without a stage the result is a default rectangle.
Rectangle ApplicationConfig::fullScreenRect()
{
    auto stage = at().m_stage;
    if (!stage) {
        return {};
    }
    double sw = stage->stageWidth();
    double sh = stage->stageHeight();
    double longer = std::max(sw, sh);
    double shorter = std::min(sw, sh);
    return isLandscape() ? Rectangle(0, 0, longer, shorter) : Rectangle(0, 0, shorter, longer);
}

// Reads the app's descriptor, not the current stage size. A missing descriptor or any other aspect
// ratio counts as portrait.
bool ApplicationConfig::isLandscape()
{
    auto application = platform::system::NativeApplication::nativeApplication();
    return application->hasApplicationDescriptor() &&
           application->applicationDescriptor().initialWindow.aspectRatio == "landscape";
}

bool ApplicationConfig::isDebugger()
{
    return platform::system::Capabilities::isDebugger() && types::OSType::isPC();
}

std::optional<basic::data::DeviceInfo> ApplicationConfig::deviceInfo()
{
    return at().m_deviceInfo;
}

Rectangle ApplicationConfig::designRect()
{
    return at().m_designRect;
}

std::optional<Rectangle> ApplicationConfig::contentRect()
{
    return at().m_contentRect;
}

Rectangle ApplicationConfig::designFormatRect()
{
    auto& config = at();
    // The layer's size counts only while its root object is alive; after that the design rectangle
    // is used again. In landscape a layer of 720 x 1280 is reported as 1280 x 720.
    if (config.m_gpuLayer && !config.m_gpuLayer->root.expired()) {
        const auto& layer = *config.m_gpuLayer;
        return isLandscape() ? Rectangle(0, 0, layer.designHeight, layer.designWidth)
                             : Rectangle(0, 0, layer.designWidth, layer.designHeight);
    }
    return config.m_designRect;
}

double ApplicationConfig::mainScale()
{
    return at().m_mainScale;
}

double ApplicationConfig::mainScaleGpu()
{
    return at().m_mainScaleGpu;
}

// In landscape this is the stage's height, so a stage of 1920 x 1080 gives 1080. The sides are
// taken as reported, not sorted as in fullScreenRect().
double ApplicationConfig::absDeviceWidth()
{
    auto stage = at().m_stage;
    if (!stage) {
        return 0;
    }
    return isLandscape() ? stage->stageHeight() : stage->stageWidth();
}

void ApplicationConfig::setLog(const std::string& position)
{
    at().m_showStageLog = true;
    at().m_logAlign = position;
}

bool ApplicationConfig::showStageLog()
{
    return at().m_showStageLog;
}

std::optional<std::string> ApplicationConfig::logAlign()
{
    return at().m_logAlign;
}

// Only stores the layer; its root is not placed or scaled until setupGpuLayer() runs.
void ApplicationConfig::gpuLayer(std::optional<GpuLayer> value)
{
    at().m_gpuLayer = std::move(value);
}

void ApplicationConfig::setupGpuLayer()
{
    auto& config = at();
    if (!config.m_gpuLayer) {
        return;
    }
    // The layer does not own its root, so the lock keeps the object alive while it is being
    // placed.
    auto root = config.m_gpuLayer->root.lock();
    if (!root) {
        return;
    }
    const auto& layer = *config.m_gpuLayer;
    Rectangle screen = fullScreenRect();
    double scale = 0;
    // Base "w" fits the width and centres vertically; any other base fits the height and centres
    // horizontally. A 640 x 960 layer on a 1280 x 2000 screen gets scale 2 and y = (2000 - 1920) /
    // 2 = 40. The other coordinate is left as it was.
    if (layer.base == "w") {
        scale = screen.width / layer.designWidth;
        root->y((screen.height - layer.designHeight * scale) / 2);
    } else {
        scale = screen.height / layer.designHeight;
        root->x((screen.width - layer.designWidth * scale) / 2);
    }
    platform::core::trace("assetScale :", config.m_assetScale);
    platform::core::trace("setupGpuLayer scale :", scale);
    root->scaleX(scale);
    root->scaleY(scale);
    config.m_mainScaleGpu = scale;
}

double ApplicationConfig::assetScale()
{
    return at().m_assetScale;
}

void ApplicationConfig::assetScale(double value)
{
    at().m_assetScale = value;
}

// Fits the design's shorter side to the screen's and centres the longer one, which may overflow or
// leave room. The content rectangle is the visible screen area in design units.
void ApplicationConfig::setMainPosition(platform::display::DisplayObject& main)
{
    double shorter = std::min(m_designRect.width, m_designRect.height);
    double longer = std::max(m_designRect.width, m_designRect.height);
    Rectangle screen = fullScreenRect();
    double scale = 0;
    // Design 1280 x 720 on a 2400 x 1080 screen: scale 1.5, x = (2400 - 1920) / 2 = 240. The
    // visible width is 2400 / 1.5 = 1600, so the content rectangle starts at (1280 - 1600) / 2 =
    // -160.
    if (isLandscape()) {
        scale = screen.height / shorter;
        main.x((screen.width - longer * scale) / 2);
        double ratio = shorter / screen.height;
        double width = screen.width * ratio;
        m_contentRect = Rectangle((longer - width) / 2, 0, width, shorter);
    } else {
        // Design 720 x 1280 on a 1080 x 1800 screen: scale 1.5, y = (1800 - 1920) / 2 = -60. The
        // visible height is 1200, so 40 units are cut off at the top and at the bottom.
        scale = screen.width / shorter;
        main.y((screen.height - longer * scale) / 2);
        double ratio = shorter / screen.width;
        double height = screen.height * ratio;
        m_contentRect = Rectangle(0, (longer - height) / 2, shorter, height);
    }
    main.scaleX(scale);
    main.scaleY(scale);
}

namespace testing {

// The next at() makes a new instance with no stage and unset scales. References returned by an
// earlier at() are invalid from here on.
void resetApplicationConfig()
{
    instanceSlot().reset();
}

}  // namespace testing

}  // namespace runtime::core
