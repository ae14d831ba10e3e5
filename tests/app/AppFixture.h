#pragma once

#include "tests/runtime/RuntimeFixture.h"

#include "app/ApplicationFacade.h"
#include "app/Quillvane.h"
#include "app/VerbalooApp.h"
#include "app/assets/Asset.h"
#include "app/assets/ClipScripts.h"
#include "app/managers/ButtonStateManager.h"
#include "app/managers/ValidateManager.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/media/PcmBuffer.h"
#include "platform/movie/ApplicationDomain.h"
#include "platform/movie/MovieFile.h"
#include "platform/net/Browser.h"
#include "platform/render/Renderer.h"
#include "platform/system/ApplicationDescriptor.h"
#include "platform/system/DeviceServices.h"

#include <array>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

namespace app::testing {

// The folder of the generated art of this build, and its movie (read once per test run; its symbols are
// immutable).
inline std::string artFolder()
{
    const char* dir = std::getenv("QV_ART_DIR");
    return dir != nullptr ? dir : "art";
}

inline std::shared_ptr<const platform::movie::MovieFile> artMovie()
{
    static const std::shared_ptr<const platform::movie::MovieFile> movie(
        platform::movie::MovieFile::load(artFolder() + "/app.movie.json"));
    return movie;
}

// A fresh loop, runtime and app singletons around every test, the generated art in the application's domain with
// the clip scripts, the app's descriptor, the device services and a recorded browser launcher. Two set-ups:
// - Parts (the default): a 1024 x 768 stage in touch-point mode for the parts a test builds itself, and a
//   catalogue of silent sounds whose lengths a test may set per key (300 ms by default).
// - WholeApp: no stage until startApp() puts the host object on one of a chosen screen size; the catalogue plays
//   the packaged sounds.
class AppTest : public runtime::testing::RuntimeTest {
protected:
    enum class Setup { Parts, WholeApp };

    explicit AppTest(Setup setup = Setup::Parts) : m_setup(setup)
    {
        prepare();
        platform::net::browserLauncher([this](const std::string& url) {
            openedUrls.push_back(url);
            return true;
        });
    }
    ~AppTest() override
    {
        dropStage();
        platform::net::browserLauncher(nullptr);
        resetApp();
        platform::movie::testing::resetApplicationDomains();
    }

    // Takes everything off the stage and starts every service afresh, for a table of runs in one test.
    void restart()
    {
        dropStage();
        resetRuntime();
        platform::loop::testing::resetMainLoop();
        prepare();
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
    VerbalooApp& root() { return *host->game(); }

    // Steps until the intro has raised "complete" and the screens exist.
    void runIntro()
    {
        for (int i = 0; i < 200 && !root().mainMenu(); ++i) {
            stepFrames(1);
        }
        ASSERT_TRUE(root().mainMenu()) << "the intro never completed";
    }

public:
    static void resetApp()
    {
        app::testing::resetApplicationFacade();
        assets::testing::resetAsset();
        managers::testing::resetValidateManager();
        managers::testing::resetButtonStateManager();
    }

protected:
    void prepare()
    {
        resetApp();
        platform::movie::testing::resetApplicationDomains();
        auto domain = platform::movie::ApplicationDomain::currentDomain();
        domain->addMovie(artMovie());
        assets::registerClipScripts(*domain);
        platform::render::Renderer::installObjectDrawer();
        const char* source = std::getenv("QV_SOURCE_DIR");
        platform::system::NativeApplication::nativeApplication()->applicationDescriptor(
            platform::system::ApplicationDescriptor::load(std::string(source != nullptr ? source : ".") +
                                                          "/app/Quillvane-app.xml"));
        platform::system::registerDeviceServices({.alert = platform::system::DeviceServices::fixedAlert(0)});
        loop().frameRate(artMovie()->frameRate());
        if (m_setup == Setup::WholeApp) {
            assets::soundFolder(artFolder() + "/sounds");
            return;
        }
        assets::Asset::it().source([this](const std::string& key) { return silence(lengthOf(key)); });
        VerbalooApp::WHO_DEVICE = "ipad";
        VerbalooApp::LANGUAGE = "en";
        stage = platform::core::make<platform::display::Stage>(1024, 768);
        stage->touchPointMode(true);
        runtime::core::ApplicationConfig::setStage(stage);
        runtime::managers::StageManager::setStage(stage);
    }

    void dropStage()
    {
        if (stage) {
            stage->removeChildren();
        }
        host.reset();
        stage.reset();
    }


    static std::shared_ptr<const platform::media::PcmBuffer> silence(double ms)
    {
        auto pcm = std::make_shared<platform::media::PcmBuffer>();
        pcm->sampleRateHz = 8000;
        pcm->samples.assign(static_cast<std::size_t>(ms * 8), 0.0f);
        return pcm;
    }

    double lengthOf(const std::string& key) const
    {
        auto found = lengths.find(key);
        return found == lengths.end() ? 300 : found->second;
    }

    std::shared_ptr<platform::display::MovieClip> clip(const std::string& linkageName)
    {
        return platform::movie::ApplicationDomain::currentDomain()->createClip(linkageName);
    }

    template <class T = platform::display::MovieClip>
    static std::shared_ptr<T> child(const std::shared_ptr<platform::display::DisplayObjectContainer>& parent,
                                    const std::string& name)
    {
        return std::dynamic_pointer_cast<T>(parent->getChildByName(name));
    }

    // A tap (down and up) at a stage point.
    void tap(double x, double y)
    {
        stage->touchDown(x, y);
        stage->touchUp(x, y);
    }
    // A tap at the centre of an object's bounds on the stage.
    void tapOn(const std::shared_ptr<platform::display::DisplayObject>& object)
    {
        auto bounds = object->getBounds(stage);
        tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    }
    // Frames at the art's rate for a span of seconds, rounded up, plus one.
    void stepSeconds(double seconds) { stepFrames(static_cast<int>(seconds * loop().frameRate()) + 2); }

    // Traces the guide that `gesture` has registered from its first sample to its last, two samples a frame.
    void traceGuide(const platform::display::MovieClip& guide, const std::array<platform::display::Point, 100>& points)
    {
        auto at = [&](std::size_t i) { return guide.localToGlobal(points[i]); };
        stage->touchDown(at(0).x, at(0).y);
        for (std::size_t i = 1; i < points.size(); ++i) {
            stage->touchMove(at(i).x, at(i).y);
            if (i % 2 == 0) {
                stepFrames(1);
            }
        }
        stage->touchUp(at(99).x, at(99).y);
    }

    std::map<std::string, double> lengths;
    std::shared_ptr<platform::display::Stage> stage;
    std::shared_ptr<app::Quillvane> host;
    std::vector<std::string> openedUrls;

private:
    Setup m_setup;
};

}  // namespace app::testing
