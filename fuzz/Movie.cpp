#include "fuzz/FuzzTargets.h"

#include "tests/support/TempFolder.h"

#include "platform/core/Error.h"
#include "platform/core/Trace.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/loop/MainLoop.h"
#include "platform/movie/ApplicationDomain.h"
#include "platform/movie/MovieFile.h"
#include "platform/movie/MovieFormatError.h"
#include "platform/movie/MovieLibrary.h"
#include "platform/render/FrameBuffer.h"
#include "platform/render/Renderer.h"

#include "art/sound/Wave.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace fuzz {

namespace {

using platform::movie::MovieFile;

// What a build is played for: ticks enough to run past short timelines (their frame actions, gotos and masks,
// and the wrap back to frame 1), and the display objects kept on the stage for them and for one render: the
// first objects built, while they hold this many in all (a build may hold MovieLibrary::MaxObjectsPerBuild).
constexpr int PlayedTicks = 40;
constexpr std::size_t PlayedObjects = 2000;
constexpr int StageWidth = 64;
constexpr int StageHeight = 48;

// The movie lies in a folder of its own beside a bitmap "b.png", a sound "s.wav" and a folder "d", so builds reach
// the image and sound decoders and a name that is a folder; every other name is missing, never someone else's.
std::size_t objectsIn(const platform::display::DisplayObject& object)
{
    std::size_t count = 1;
    if (const auto* container = dynamic_cast<const platform::display::DisplayObjectContainer*>(&object)) {
        for (const auto& child : container->childList()) {
            count += objectsIn(*child);
        }
    }
    return count;
}

const std::string& moviePath()
{
    static const support::TempFolder folder("qv-fuzz-movie");
    static const std::string path = [] {
        auto pixels = platform::core::make<platform::render::FrameBuffer>(2, 2);
        const auto png = pixels->encodePng();
        std::ofstream(folder / "b.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        art::sound::writeWave(folder / "s.wav", art::sound::Samples(64, 0.25F));
        std::filesystem::create_directory(folder / "d");
        return folder.file("fuzz.movie.json");
    }();
    return path;
}

}  // namespace

// Reading: the top level, then every symbol. Any fault must be a MovieFormatError.
void movieRead(std::string_view input)
{
    try {
        auto file = platform::core::make<MovieFile>(std::string(input), moviePath());
        file->validateAll();
        for (const auto& name : file->symbolNames()) {
            check(file->symbol(name) == file->symbol(name), "a symbol is read once and kept");
        }
    } catch (const platform::movie::MovieFormatError&) {
    }
}

// Building and playing: every symbol of a file that reads is built, clips are taken through their first frames by
// gotos, the first few objects are played on a stage for a bounded number of ticks, then drawn once. A fault of
// the file may be any of the platform's errors (format, reference, type), never a crash or another exception; the
// ticks and the render contain theirs as the app's loop does.
void movieBuild(std::string_view input)
{
    platform::core::testing::TraceCapture quiet;
    std::shared_ptr<MovieFile> file;
    try {
        file = platform::core::make<MovieFile>(std::string(input), moviePath());
    } catch (const platform::movie::MovieFormatError&) {
        return;
    }
    platform::loop::testing::resetMainLoop();
    auto stage = platform::core::make<platform::display::Stage>(StageWidth, StageHeight);
    auto library = platform::core::make<platform::movie::MovieLibrary>(file, std::weak_ptr<platform::movie::ApplicationDomain>());
    std::size_t played = 0;
    for (const auto& name : file->symbolNames()) {
        try {
            auto symbol = file->symbol(name);
            if (symbol->kind == platform::movie::SymbolKind::Sound) {
                (void)library->createSound(name);
                continue;
            }
            auto object = library->create(name);
            if (auto clip = std::dynamic_pointer_cast<platform::display::MovieClip>(object)) {
                for (int frame = 2; frame <= std::min(clip->totalFrames(), 24); ++frame) {
                    clip->gotoAndStop(frame);
                }
                clip->gotoAndPlay(1);
            }
            if (const std::size_t more = objectsIn(*object); played + more <= PlayedObjects) {
                stage->addChild(object);
                played += more;
            }
        } catch (const platform::core::Error&) {
        }
    }
    platform::loop::MainLoop::instance().stepFrames(PlayedTicks);
    auto renderer = platform::core::make<platform::render::Renderer>();
    auto frame = platform::core::make<platform::render::FrameBuffer>(StageWidth, StageHeight);
    platform::loop::MainLoop::contain("render", [&] { renderer->render(*stage, *frame); });
    stage->removeChildren();
    platform::loop::testing::resetMainLoop();
}

}  // namespace fuzz
