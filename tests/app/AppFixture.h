#pragma once

#include "tests/runtime/RuntimeFixture.h"

#include "app/ApplicationFacade.h"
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
#include "platform/render/Renderer.h"
#include "platform/system/ApplicationDescriptor.h"

#include <array>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

namespace app::testing {

// The generated art of this build (read once per test run; its symbols are immutable).
inline std::shared_ptr<const platform::movie::MovieFile> artMovie()
{
    static const std::shared_ptr<const platform::movie::MovieFile> movie = [] {
        const char* binary = std::getenv("QV_BINARY_DIR");
        std::string folder = binary ? std::string(binary) + "/art" : std::string("art");
        return std::shared_ptr<const platform::movie::MovieFile>(platform::movie::MovieFile::load(folder + "/app.movie.json"));
    }();
    return movie;
}

// A fresh loop, runtime and app singletons around every test, the generated art in the application's domain
// with the clip scripts, a 1024 x 768 stage in touch-point mode, and a catalogue of silent sounds whose lengths a
// test may set per key (300 ms by default).
class AppTest : public runtime::testing::RuntimeTest {
protected:
    AppTest()
    {
        resetApp();
        platform::movie::testing::resetApplicationDomains();
        auto domain = platform::movie::ApplicationDomain::currentDomain();
        domain->addMovie(artMovie());
        assets::registerClipScripts(*domain);
        assets::Asset::it().source([this](const std::string& key) { return silence(lengthOf(key)); });
        VerbalooApp::WHO_DEVICE = "ipad";
        VerbalooApp::LANGUAGE = "en";
        platform::render::Renderer::installObjectDrawer();
        platform::system::ApplicationDescriptor descriptor;
        descriptor.initialWindow.aspectRatio = "landscape";
        platform::system::NativeApplication::nativeApplication()->applicationDescriptor(descriptor);
        loop().frameRate(artMovie()->frameRate());
        stage = platform::core::make<platform::display::Stage>(1024, 768);
        stage->touchPointMode(true);
        runtime::core::ApplicationConfig::setStage(stage);
        runtime::managers::StageManager::setStage(stage);
    }
    ~AppTest() override
    {
        stage->removeChildren();
        stage.reset();
        resetApp();
        platform::movie::testing::resetApplicationDomains();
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
};

}  // namespace app::testing
