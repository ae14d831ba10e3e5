#include "fuzz/FuzzTargets.h"

#include "tests/support/TempFolder.h"

#include "platform/core/Error.h"
#include "platform/core/Trace.h"
#include "platform/display/MovieClip.h"
#include "platform/loop/MainLoop.h"
#include "platform/movie/ApplicationDomain.h"
#include "platform/movie/MovieFile.h"
#include "platform/movie/MovieFormatError.h"
#include "platform/movie/MovieLibrary.h"

#include <algorithm>

namespace fuzz {

namespace {

using platform::movie::MovieFile;

// The movie lies in an empty folder of its own, so the files it names are missing, never someone else's.
const std::string& moviePath()
{
    static const support::TempFolder folder("qv-fuzz-movie");
    static const std::string path = folder.file("fuzz.movie.json");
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

// Building: every symbol of a file that reads, clips taken through their first frames. A fault of the file
// may be any of the platform's errors (format, reference, type), never a crash or another exception.
void movieBuild(std::string_view input)
{
    platform::core::testing::TraceCapture quiet;
    std::shared_ptr<MovieFile> file;
    try {
        file = platform::core::make<MovieFile>(std::string(input), moviePath());
    } catch (const platform::movie::MovieFormatError&) {
        return;
    }
    auto library = platform::core::make<platform::movie::MovieLibrary>(file, std::weak_ptr<platform::movie::ApplicationDomain>());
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
        } catch (const platform::core::Error&) {
        }
    }
    platform::loop::testing::resetMainLoop();
}

}  // namespace fuzz
