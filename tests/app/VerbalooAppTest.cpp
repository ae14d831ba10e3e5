#include "app/VerbalooApp.h"

#include "app/events/ApplicationEvent.h"
#include "app/events/BottomMenuEvent.h"
#include "app/events/MainMenuEvent.h"
#include "app/model/ContentSoundProxy.h"
#include "app/view/contents/ContentsContainer.h"
#include "app/view/main/VerbalooAppMediator.h"
#include "app/view/menu/MainMenu.h"
#include "platform/display/MovieClip.h"
#include "platform/display/StageAlign.h"
#include "platform/display/StageScaleMode.h"
#include "tests/app/AppFixture.h"

#include <cmath>

using app::VerbalooApp;
using platform::core::Function;
using platform::events::Event;

namespace {

class VerbalooAppTest : public app::testing::AppTest {
protected:
    VerbalooAppTest() : AppTest(Setup::WholeApp) {}
};

}  // namespace

TEST_F(VerbalooAppTest, ScreenRatioChoosesTheLayoutAndFitsTheWindow)
{
    struct Case {
        int width;
        int height;
        const char* device;
        double scale;
        double x;
        double slide;
    };
    const Case cases[] = {
        {1024, 768, "ipad", 1, -64, 1024},
        {1400, 1000, "ipad", 1000.0 / 768, (1400 - 1024 * 1000.0 / 768) / 2 - 64 * 1000.0 / 768, 1024},
        {1401, 1000, "iphone", 1000.0 / 768, (1401 - 1024 * 1000.0 / 768) / 2 - 64 * 1000.0 / 768, 1152},
        {960, 640, "iphone", 640.0 / 768, 0, 1152},
        {1280, 1024, "ipad", 1024.0 / 768, -128, 1024},
        {1920, 1080, "iphone", 1080.0 / 768, 150, 1152},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        restart();
        startApp(c.width, c.height);
        EXPECT_EQ(VerbalooApp::WHO_DEVICE, c.device);
        EXPECT_NEAR(root().scaleX(), c.scale, 1e-9);
        EXPECT_NEAR(root().x(), c.x, 1e-6);
        EXPECT_EQ(root().y(), 0);
        EXPECT_EQ(root().snapRect().width, c.slide);
        ASSERT_TRUE(root().scrollRect());
        EXPECT_EQ(*root().scrollRect(), (platform::display::Rectangle{-64, 0, 1152, 768}));
    }
}

TEST_F(VerbalooAppTest, StartUpRegistersTheHubAndPlaysTheIntro)
{
    startApp();
    auto facade = app::ApplicationFacade::getInstance();
    EXPECT_TRUE(facade->hasMediator(app::view::main::VerbalooAppMediator::NAME));
    EXPECT_TRUE(facade->hasProxy(app::model::ContentSoundProxy::NAME));
    EXPECT_EQ(stage->scaleMode(), platform::display::StageScaleMode::NO_SCALE);
    EXPECT_EQ(stage->align(), platform::display::StageAlign::TOP_LEFT);
    EXPECT_TRUE(stage->touchPointMode());
    EXPECT_EQ(VerbalooApp::LANGUAGE, "ko");
    ASSERT_TRUE(root().intro());
    EXPECT_EQ(root().intro()->parent().get(), &root());
    EXPECT_TRUE(root().intro()->isPlaying());
    EXPECT_EQ(trace.errorCount(), 0);
}

TEST_F(VerbalooAppTest, BackgroundMutesAndForegroundRestoresTheMixer)
{
    startApp();
    stage->deactivate();
    EXPECT_EQ(platform::media::SoundMixer::soundTransform().volume, 0);
    stage->activate();
    EXPECT_EQ(platform::media::SoundMixer::soundTransform().volume, 1);
}

TEST_F(VerbalooAppTest, IntroCompletesAtFrame90FliesOutAndTheScreensAreBuiltOnce)
{
    startApp();
    int childCreated = 0;
    root().addEventListener(app::events::ApplicationEvent::CHILD_CREATED, Function::of("count", [&] { ++childCreated; }));
    auto intro = root().intro();
    stepFrames(88);  // frame 1 shows at start-up; frame 89 after 88 ticks
    EXPECT_FALSE(root().mainMenu());
    stepFrames(1);
    EXPECT_EQ(intro->currentFrame(), 90);
    ASSERT_TRUE(root().mainMenu());
    EXPECT_EQ(childCreated, 1);
    ASSERT_TRUE(root().contentContainer());
    EXPECT_FALSE(root().contentContainer()->visible());
    EXPECT_EQ(root().contentContainer()->x(), 0);
    double target = -intro->height() - 100;
    stepFrames(23);  // 0.9 s at 24 frames a second, and the tick that starts it
    EXPECT_EQ(intro->parent(), nullptr);
    EXPECT_NEAR(intro->y(), target, 1e-6);
    EXPECT_FALSE(root().intro());
    stepFrames(100);
    EXPECT_EQ(childCreated, 1);
    EXPECT_EQ(trace.errorCount(), 0);
}

TEST_F(VerbalooAppTest, AWordTapSlidesItsContentInWithTheIndexIntactAndCoversTaps)
{
    startApp();
    runIntro();
    auto menu = root().mainMenu();
    std::vector<double> changes;
    root().addEventListener(app::events::BottomMenuEvent::CONTENT_CHANGE,
                            Function::of("record", [&](app::events::DataContainEvent& e) {
                                changes.push_back(e.data().toNumber());
                            }));
    // Before the menu's set-up, ten frames after it was built, a tap does nothing.
    stepFrames(5);
    tapOn(std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(menu->mainMV())->getChildByName("word0"));
    EXPECT_TRUE(changes.empty());
    stepFrames(5);
    ASSERT_TRUE(menu->isSetUp());
    tapOn(menu->words()[0]);
    EXPECT_EQ(changes, (std::vector<double>{0}));
    auto contents = root().contentContainer();
    EXPECT_TRUE(contents->visible());
    EXPECT_EQ(contents->x(), 1024);
    EXPECT_FALSE(root().mouseChildren());
    // A tap during the slide has no effect.
    tapOn(menu->words()[3]);
    EXPECT_EQ(changes.size(), 1u);
    stepFrames(21);
    EXPECT_EQ(contents->x(), 0);
    EXPECT_TRUE(root().mouseChildren());
    EXPECT_EQ(menu->parent(), nullptr);
    EXPECT_EQ(trace.errorCount(), 0);
}

namespace {

// The device-services native side, recording what the app asks of it and what the stage looked like then.
class RecordingDeviceServices final : public platform::system::NativeSide {
public:
    explicit RecordingDeviceServices(std::vector<std::string>& log) : m_log(log) {}

    std::optional<platform::core::Value> call(const std::string& name, const platform::core::Arguments&) override
    {
        bool stageSet = runtime::core::ApplicationConfig::stage() != nullptr;
        m_log.push_back(name + (stageSet ? " after the stage set-up" : " before the stage set-up"));
        if (name == "deviceInfo") {
            return platform::core::Value::null();
        }
        return platform::core::Value(true);
    }

private:
    std::vector<std::string>& m_log;
};

}  // namespace

TEST_F(VerbalooAppTest, DeviceServicesStartBeforeTheStageAndTheHubBeforeTheIntro)
{
    std::vector<std::string> calls;
    platform::system::NativeSides::add(runtime::basic::Basic::EXTENSION_ID,
                                       [&calls](const std::string&, const platform::system::StatusSink&) {
                                           return std::make_unique<RecordingDeviceServices>(calls);
                                       });
    bool hubBeforeIntro = false;
    platform::movie::ApplicationDomain::currentDomain()->registerBehaviour(
        "SrcIntro", [&hubBeforeIntro](platform::display::MovieClip&) {
            hubBeforeIntro = app::ApplicationFacade::getInstance()->hasMediator(app::view::main::VerbalooAppMediator::NAME) &&
                             !app::VerbalooApp::WHO_DEVICE.empty();
        });
    startApp();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "initialize before the stage set-up");
    EXPECT_TRUE(hubBeforeIntro);
    // No device record from the native side: the configuration keeps an empty one and says so.
    ASSERT_TRUE(runtime::core::ApplicationConfig::deviceInfo());
    EXPECT_FALSE(runtime::core::ApplicationConfig::deviceInfo()->model.has_value());
}

TEST_F(VerbalooAppTest, LogJoinsItsArgumentsWithBlanks)
{
    app::log();
    app::log("scene", 3, 1.5, true, "of", 5);
    app::log(std::vector<platform::core::Value>{platform::core::Value("one")});
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{"", "scene 3 1.5 true of 5", "one"}));
}
