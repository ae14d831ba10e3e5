/*
 * Checks how the application configuration turns a stage, a descriptor and a design size into
 * scale, position and visible area, and how it ties the stage to pausing and sound. Most tests set
 * the descriptor's aspect ratio first, then hand over a stage through setStage() or
 * setupDisplay(), and read the results from static accessors. That state is shared and the first
 * stage stays in place, so a new stage needs a reset before it. The later tests cover activation
 * order, device records, debugger detection and the GPU layer.
 */
#include "runtime/core/ApplicationConfig.h"

#include "runtime/managers/PauseManager.h"
#include "runtime/managers/StageManager.h"
#include "runtime/utils/Alarm.h"

#include "tests/runtime/ScreenFixture.h"

#include "platform/display/StageAlign.h"
#include "platform/display/StageScaleMode.h"
#include "platform/media/SoundMixer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace runtime::core {
namespace {

using platform::core::make;
using platform::display::Rectangle;

class ApplicationConfigTest : public runtime::testing::ScreenTest {
protected:
    std::shared_ptr<platform::display::Sprite> main = make<platform::display::Sprite>();
};

// The tolerance allows for table values rounded to three decimals, such as 1365.333 for 1920 /
// 1.40625.
void expectNear(const Rectangle& actual, const Rectangle& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 0.01);
    EXPECT_NEAR(actual.y, expected.y, 0.01);
    EXPECT_NEAR(actual.width, expected.width, 0.01);
    EXPECT_NEAR(actual.height, expected.height, 0.01);
}

// At 960x640 the scale is 640 / 768 = 0.8333, so the design is 853.33 wide and x is (960 - 853.33)
// / 2 = 53.33. Seen in design units, the content starts at -53.33 / 0.8333 = -64 and is 960 /
// 0.8333 = 1152 wide. At 1280x1024 the design is wider than the screen, so x turns negative and
// the content narrows to 960.
TEST_F(ApplicationConfigTest, FitsTheDesignsShorterSideToTheScreensAndCentresTheLongerSide)
{
    struct Case {
        int width, height;
        double scale, x;
        Rectangle content;
    };
    const Case cases[] = {
        {1024, 768, 1, 0, {0, 0, 1024, 768}},
        {960, 640, 640.0 / 768, 53.333, {-64, 0, 1152, 768}},
        {1280, 1024, 1024.0 / 768, -42.667, {32, 0, 960, 768}},
        {2048, 1536, 2, 0, {0, 0, 1024, 768}},
        {1920, 1080, 1.40625, 240, {-170.667, 0, 1365.333, 768}},
        {768, 1024, 1, 0, {0, 0, 1024, 768}},  // a landscape app whose stage is still portrait
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
        // Without this the stage of the first case would stay in force. It also clears the system
        // and the descriptor, which is why both are set again.
        resetRuntime();
        system("Mac OS 10.8");
        aspectRatio("landscape");
        auto sprite = make<platform::display::Sprite>();
        ApplicationConfig::setupDisplay(stageOf(c.width, c.height), {0, 0, 1024, 768}, sprite);
        EXPECT_NEAR(sprite->scaleX(), c.scale, 1e-9);
        EXPECT_NEAR(sprite->scaleY(), c.scale, 1e-9);
        EXPECT_NEAR(sprite->x(), c.x, 0.001);
        EXPECT_EQ(sprite->y(), 0);
        EXPECT_NEAR(ApplicationConfig::mainScale(), c.scale, 1e-9);
        ASSERT_TRUE(ApplicationConfig::contentRect().has_value());
        expectNear(*ApplicationConfig::contentRect(), c.content);
        auto full = ApplicationConfig::fullScreenRect();
        // In landscape the longer side becomes the width, so the 768x1024 stage also reports
        // 1024x768.
        EXPECT_EQ(full, Rectangle(0, 0, std::max(c.width, c.height), std::min(c.width, c.height)));
    }
}

// The orientation comes from the descriptor and not from the window: a 1024x768 stage is reported
// as 768x1024. The absolute device width remains 1024, and the scale remains 1 because the shorter
// sides are both 768.
TEST_F(ApplicationConfigTest, APortraitDescriptorGivesAPortraitScreen)
{
    aspectRatio("");
    ApplicationConfig::setupDisplay(stageOf(1024, 768), {0, 0, 1024, 768}, main);
    EXPECT_FALSE(ApplicationConfig::isLandscape());
    EXPECT_EQ(ApplicationConfig::fullScreenRect(), Rectangle(0, 0, 768, 1024));
    EXPECT_EQ(ApplicationConfig::absDeviceWidth(), 1024);
    EXPECT_EQ(main->scaleX(), 1);
    EXPECT_EQ(main->y(), 0);
}

TEST_F(ApplicationConfigTest, SetupDisplayAlignsTheStageAndKeepsTheDesign)
{
    aspectRatio("landscape");
    // Before any setup the design is 1366x768; setupDisplay() replaces it with the rectangle it is
    // given.
    EXPECT_EQ(ApplicationConfig::designFormatRect(), Rectangle(0, 0, 1366, 768));
    auto stage = stageOf(1024, 768);
    ApplicationConfig::setupDisplay(stage, {0, 0, 1024, 768}, main);
    EXPECT_EQ(ApplicationConfig::stage(), stage);
    EXPECT_EQ(managers::StageManager::stage(), stage);
    EXPECT_EQ(stage->align(), platform::display::StageAlign::TOP_LEFT);
    EXPECT_EQ(stage->scaleMode(), platform::display::StageScaleMode::NO_SCALE);
    EXPECT_EQ(ApplicationConfig::designFormatRect(), Rectangle(0, 0, 1024, 768));
    EXPECT_EQ(ApplicationConfig::deviceInfo(), basic::data::DeviceInfo{});
}

TEST_F(ApplicationConfigTest, ASecondSetStageChangesNothing)
{
    aspectRatio("landscape");
    auto stage = stageOf(1024, 768);
    ApplicationConfig::setStage(stage);
    // Changes the alignment that setStage() applied, so a second pass over the same stage would
    // show by putting TOP_LEFT back.
    stage->align(platform::display::StageAlign::BOTTOM);
    auto other = stageOf(800, 600);
    ApplicationConfig::setStage(stage);
    ApplicationConfig::setStage(other);
    EXPECT_EQ(stage->align(), platform::display::StageAlign::BOTTOM);
    EXPECT_EQ(ApplicationConfig::stage(), stage);
    // False means the sound manager is already registered, by the first setStage().
    EXPECT_FALSE(managers::PauseManager::regist(managers::StageSoundMananger::instance()));
    // The rejected stage must have no listeners: deactivating it leaves the volume at 1, while the
    // accepted stage mutes it.
    other->deactivate();
    EXPECT_EQ(platform::media::SoundMixer::soundTransform().volume, 1);
    stage->deactivate();
    EXPECT_EQ(platform::media::SoundMixer::soundTransform().volume, 0);
}

// Notes the mixer's volume at the moment it is paused and resumed.
class MixerWitness final : public platform::core::Object, public interfaces::IPausable {
public:
    void play() override {}
    void pause() override { heard.push_back(platform::media::SoundMixer::soundTransform().volume); }
    void resume() override { heard.push_back(platform::media::SoundMixer::soundTransform().volume); }

    std::vector<double> heard;
};

// The witness registers after setup and hears 0 on pause and 1 on resume, so the mute is already
// applied, and already lifted, by its turn. The alarm had run 1000 of its 5000 ms, yet after
// activation it waits the full 5000 again, not the remaining 4000.
TEST_F(ApplicationConfigTest, TheGlobalMuteActsFirstAndAlarmsLastWhenTheAppGoesAwayAndComesBack)
{
    aspectRatio("landscape");
    auto stage = stageOf(1024, 768);
    ApplicationConfig::setupDisplay(stage, {0, 0, 1024, 768}, main);
    auto witness = make<MixerWitness>();
    managers::PauseManager::regist(witness);
    auto log = make<runtime::testing::CallLog>();
    utils::Alarm::start(5000, log->function());
    advance(1000);
    stage->deactivate();
    advance(60000);
    EXPECT_TRUE(log->calls.empty());
    stage->activate();
    EXPECT_EQ(witness->heard, (std::vector<double>{0, 1}));
    advance(4999);
    EXPECT_TRUE(log->calls.empty());
    advance(1);
    EXPECT_EQ(log->calls.size(), 1u);
}

// Basic gives an empty optional here; the configuration replaces it, so its readers find a record
// with blank fields after setStage().
TEST_F(ApplicationConfigTest, AMissingDeviceRecordBecomesAnEmptyOneWithADebugLine)
{
    system("iPhone OS 6.1");  // a device without its native side
    aspectRatio("landscape");
    basic::Basic::to()->initialize();
    ApplicationConfig::setStage(stageOf(1024, 768));
    ASSERT_TRUE(ApplicationConfig::deviceInfo().has_value());
    EXPECT_EQ(ApplicationConfig::deviceInfo(), basic::data::DeviceInfo{});
    EXPECT_TRUE(trace.contains("ApplicationConfig: no device record from the device services; using an empty one"));
}

// The debugger flag alone is not enough: iPhone and Linux names give false even with it set, as
// Linux counts as a device system here.
TEST_F(ApplicationConfigTest, IsDebuggerOnlyOnADesktopDebugBuild)
{
    struct Case {
        const char* os;
        bool expected;
    };
    for (auto c : {Case{"Mac OS 10.8", true}, Case{"Windows 7", true}, Case{"iPhone OS 6.1", false},
                   Case{"Linux 3.4", false}}) {
        SCOPED_TRACE(c.os);
        platform::system::Capabilities::override({.os = c.os, .isDebugger = true});
        EXPECT_EQ(ApplicationConfig::isDebugger(), c.expected);
        platform::system::Capabilities::override({.isDebugger = false});
        EXPECT_FALSE(ApplicationConfig::isDebugger());
    }
}

// The layer is given as 1024x768, but the design rectangle reads 768x1024, with the sides swapped.
// Fitting still uses 1024 as the width: on 960x640 the scale is 0.8333 and x is 53.33. The asset
// scale of 0.5 is written to the debug output and leaves both unchanged.
TEST_F(ApplicationConfigTest, TheDormantGpuLayerIsFittedFromThePipelinesDesign)
{
    aspectRatio("landscape");
    ApplicationConfig::setStage(stageOf(960, 640));
    auto root = make<platform::display::Sprite>();
    ApplicationConfig::gpuLayer(ApplicationConfig::GpuLayer{root, "h", 1024, 768});
    EXPECT_EQ(ApplicationConfig::designFormatRect(), Rectangle(0, 0, 768, 1024));
    ApplicationConfig::assetScale(0.5);
    ApplicationConfig::setupGpuLayer();
    EXPECT_NEAR(root->scaleX(), 640.0 / 768, 1e-9);
    EXPECT_NEAR(root->x(), (960 - 1024 * 640.0 / 768) / 2, 1e-9);
    EXPECT_NEAR(ApplicationConfig::mainScaleGpu(), 640.0 / 768, 1e-9);
    EXPECT_TRUE(trace.contains("assetScale : 0.5"));
}

}  // namespace
}  // namespace runtime::core
