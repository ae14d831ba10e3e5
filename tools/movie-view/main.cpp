// movie-view FILE SYMBOL [--goto FRAME] [host options]: shows one symbol of a movie file on the window or headless
// host, at the movie's stage size and frame rate. A clip plays from frame 1, or holds on FRAME with --goto.
// Checking the art: movie-view art/app.movie.json MVContent7 --headless --goto 101 --screenshot guide.png@1
#include "platform/core/Error.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/host/Host.h"
#include "platform/movie/ApplicationDomain.h"
#include "platform/movie/MovieFile.h"
#include "platform/movie/MovieLibrary.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

// Splits the command line between this tool and the host, loads the movie, then hands the host a
// callback that builds the scene. Returns 2 for wrong usage, 1 when loading throws a platform
// error, and otherwise the host's own result.
int main(int argc, char** argv)
{
    // Holds pointers into argv, which stay valid for the whole run; the program name comes first,
    // as in any argument vector.
    std::vector<const char*> hostArguments = {argv[0]};
    std::vector<std::string> positional;
    std::optional<int> gotoFrame;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        // Taken out here so the host never sees it; a --goto with nothing after it falls through
        // to the host's options.
        if (argument == "--goto" && i + 1 < argc) {
            gotoFrame = std::atoi(argv[++i]);
        } else if (argument.rfind("--", 0) == 0) {
            hostArguments.push_back(argv[i]);
            // Any option but these two takes the next argument along, so in "--frames 3" the 3 is
            // not counted as FILE or SYMBOL. A new host flag without a value must be added here,
            // or it would swallow the argument after it.
            bool takesValue = argument != "--headless" && argument != "--help";
            if (takesValue && i + 1 < argc) {
                hostArguments.push_back(argv[++i]);
            }
        } else {
            positional.push_back(argument);
        }
    }
    if (positional.size() != 2) {
        std::fprintf(stderr, "Usage: movie-view FILE SYMBOL [--goto FRAME] [--headless] [--frames N] "
                             "[--screenshot PATH[@F]] [--size WxH]\n");
        return 2;
    }
    std::shared_ptr<platform::movie::MovieLibrary> library;
    try {
        // Must come before the host runs, because createRoot looks the symbol up in the current
        // domain.
        library = platform::movie::ApplicationDomain::loadIntoCurrentDomain(positional[0]);
    } catch (const platform::core::Error& error) {
        std::fprintf(stderr, "%s\n", error.message().c_str());
        return 1;
    }
    platform::host::HostOptions options;
    options.title = "movie-view " + positional[1];
    // The cast drops any fraction of the stage size.
    options.designWidth = static_cast<int>(library->file()->stageWidth());
    options.designHeight = static_cast<int>(library->file()->stageHeight());
    options.frameRate = library->file()->frameRate();
    options.defaultFrames = 1;
    std::string symbol = positional[1];
    // Captures copies of the symbol and the frame, so the callback does not depend on the locals
    // of main.
    options.createRoot = [symbol, gotoFrame](platform::display::Stage&, const platform::host::CommandLine&) {
        auto root = platform::core::make<platform::display::Sprite>();
        auto object = platform::movie::ApplicationDomain::currentDomain()->create(symbol);
        // A symbol that is not a MovieClip is shown as it is, and --goto has no effect on it.
        if (auto clip = std::dynamic_pointer_cast<platform::display::MovieClip>(object); clip && gotoFrame) {
            clip->gotoAndStop(*gotoFrame);
        }
        root->addChild(object);
        return std::static_pointer_cast<platform::display::DisplayObject>(root);
    };
    return platform::host::runHost(static_cast<int>(hostArguments.size()), hostArguments.data(), options);
}
