#pragma once

#include "app/Quillvane.h"
#include "app/VerbalooApp.h"
#include "app/ApplicationFacade.h"
#include "app/assets/Asset.h"
#include "app/assets/ClipScripts.h"
#include "platform/display/Stage.h"
#include "platform/media/SoundMixer.h"
#include "platform/movie/ApplicationDomain.h"
#include "platform/movie/MovieFile.h"
#include "platform/net/Browser.h"
#include "platform/system/ApplicationDescriptor.h"
#include "platform/system/Capabilities.h"
#include "platform/system/DeviceServices.h"
#include "platform/system/ExtensionContext.h"
#include "platform/system/NativeApplication.h"
#include "platform/system/NativeSides.h"
#include "runtime/basic/Basic.h"
#include "runtime/core/ApplicationConfig.h"
#include "runtime/managers/PauseManager.h"
#include "runtime/managers/StageManager.h"
#include "runtime/managers/StageSoundMananger.h"
#include "runtime/managers/ValidateManager.h"
#include "runtime/utils/Alarm.h"
#include "tests/support/LoopFixture.h"

#include <cstdlib>
#include <string>

namespace support {

// The generated art, read once for the whole test run and added to every test's fresh code domain.
inline std::shared_ptr<const platform::movie::MovieFile> appArt()
{
    static std::shared_ptr<const platform::movie::MovieFile> file = [] {
        const char* dir = std::getenv("QV_ART_DIR");
        return platform::movie::MovieFile::load(std::string(dir != nullptr ? dir : "art") + "/app.movie.json");
    }();
    return file;
}

inline std::string appArtFolder()
{
    const char* dir = std::getenv("QV_ART_DIR");
    return dir != nullptr ? dir : "art";
}

// The real app on a headless stage of a chosen screen size: every singleton afresh, the generated art in the
// application's domain, the clips' scripts registered, null audio, the browser launcher recorded.
class AppTest : public LoopTest {
protected:
    AppTest()
    {
        resetEverything();
        prepare();
        platform::net::browserLauncher([this](const std::string& url) {
            openedUrls.push_back(url);
            return true;
        });
    }

    // What the app's start gives the root: the art, the clips' scripts, the descriptor, the device services.
    void prepare()
    {
        loop().frameRate(24);
        auto domain = platform::movie::ApplicationDomain::currentDomain();
        domain->addMovie(appArt());
        app::assets::registerClipScripts(*domain);
        app::assets::soundFolder(appArtFolder() + "/sounds");
        const char* source = std::getenv("QV_SOURCE_DIR");
        platform::system::NativeApplication::nativeApplication()->applicationDescriptor(
            platform::system::ApplicationDescriptor::load(std::string(source != nullptr ? source : ".") +
                                                          "/app/Quillvane-app.xml"));
        platform::system::registerDeviceServices({.alert = platform::system::DeviceServices::fixedAlert(0)});
    }

    // Takes the app off its stage and starts every service afresh, for a table of runs in one test.
    void restart()
    {
        if (stage) {
            stage->removeChildren();
        }
        host.reset();
        stage.reset();
        resetEverything();
        prepare();
    }

    ~AppTest() override
    {
        if (stage) {
            stage->removeChildren();
        }
        host.reset();
        stage.reset();
        platform::net::browserLauncher(nullptr);
        resetEverything();
    }

    // Puts the host application object on a stage of the screen size; the root starts up at once.
    void startApp(int width = 1024, int height = 768, const std::string& language = "ko")
    {
        platform::system::Capabilities::override({.language = language, .screenWidth = width, .screenHeight = height});
        stage = platform::core::make<platform::display::Stage>(1024, 768);
        stage->fullScreenSize(width, height);
        stage->resizeTo(width, height);
        host = platform::core::make<app::Quillvane>();
        stage->addChild(host);
    }

    app::VerbalooApp& root() { return *host->game(); }

    // Steps until the intro has raised "complete" and the screens exist.
    void runIntro()
    {
        for (int i = 0; i < 200 && !root().mainMenu(); ++i) {
            stepFrames(1);
        }
        ASSERT_TRUE(root().mainMenu()) << "the intro never completed";
    }

    // A tap at a stage point: down and up at the same place.
    void tap(double x, double y)
    {
        stage->touchDown(x, y);
        stage->touchUp(x, y);
    }
    // A tap at the centre of a display object as the stage shows it.
    void tap(const std::shared_ptr<platform::display::DisplayObject>& object)
    {
        auto bounds = object->getBounds(stage);
        tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    }

    static void resetEverything()
    {
        app::testing::resetApplicationFacade();
        app::assets::testing::resetAsset();
        runtime::core::testing::resetApplicationConfig();
        runtime::managers::testing::resetStageManager();
        runtime::managers::testing::resetPauseManager();
        runtime::managers::testing::resetStageSoundMananger();
        runtime::managers::testing::resetValidateManager();
        runtime::utils::testing::resetAlarms();
        runtime::basic::testing::resetBasic();
        platform::movie::testing::resetApplicationDomains();
        platform::media::testing::resetSoundMixer();
        platform::system::testing::resetCapabilities();
        platform::system::testing::resetNativeApplication();
        platform::system::testing::resetNativeSides();
        platform::loop::testing::resetMainLoop();
    }

    std::shared_ptr<platform::display::Stage> stage;
    std::shared_ptr<app::Quillvane> host;
    std::vector<std::string> openedUrls;
};

}  // namespace support
