/*
 * Turns the command line into the options the host runs the app with, and reports the app's state
 * as text. The art folder is settled and the art library loaded at once, because the frame rate
 * comes from it, while the descriptor, the clips' frame scripts, the sounds folder and the root
 * object wait in createRoot until the host calls it. describeState only reads: it walks from the
 * stage to Quillvane, to the app root and to its screens, and a link that is still null counts as
 * the intro.
 */
#include "app/AppStart.h"

#include "app/Quillvane.h"
#include "app/VerbalooApp.h"
#include "app/assets/Asset.h"
#include "app/assets/ClipScripts.h"
#include "app/view/contents/ContentsContainer.h"
#include "app/view/contents/WordContent.h"
#include "app/view/menu/MainMenu.h"
#include "platform/core/Trace.h"
#include "platform/display/Stage.h"
#include "platform/movie/ApplicationDomain.h"
#include "platform/movie/MovieLibrary.h"
#include "platform/system/ApplicationDescriptor.h"
#include "platform/system/NativeApplication.h"

#include <cstdlib>
#include <filesystem>

#ifndef QV_DEFAULT_ART_DIR
#define QV_DEFAULT_ART_DIR ""
#endif

namespace app {

namespace {

std::filesystem::path executableFolder()
{
    // The error_code overload keeps a failed link read from throwing; the current directory then
    // stands in.
    std::error_code error;
    auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : self.parent_path();
}

}  // namespace

std::string artFolder(int argc, const char* const* argv)
{
    // The bound leaves room for a value: a last argument of "--art" with nothing after it is
    // passed over, and the next source decides.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--art") {
            return argv[i + 1];
        }
    }
    if (const char* env = std::getenv("QV_ART_DIR"); env != nullptr && *env != '\0') {
        return env;
    }
    // The built-in folder counts only if app.movie.json is there, so a moved or deleted build
    // folder falls through to the last choice.
    std::string built = QV_DEFAULT_ART_DIR;
    if (!built.empty() && std::filesystem::exists(std::filesystem::path(built) / "app.movie.json")) {
        return built;
    }
    // For an executable /opt/qv/bin/app this gives /opt/qv/art.
    return (executableFolder().parent_path() / "art").string();
}

platform::host::HostOptions hostOptions(int argc, const char* const* argv)
{
    std::string art = artFolder(argc, argv);
    auto descriptorPath = executableFolder() / "Quillvane-app.xml";
    platform::host::HostOptions options;
    options.title = "Quillvane";
    options.designWidth = 1024;
    options.designHeight = 768;
    options.createRoot = [art, descriptorPath](platform::display::Stage& /*stage*/,
                                               const platform::host::CommandLine& /*line*/) {
        if (std::filesystem::exists(descriptorPath)) {
            platform::system::NativeApplication::nativeApplication()->applicationDescriptor(
                platform::system::ApplicationDescriptor::load(descriptorPath.string()));
        }
        auto domain = platform::movie::ApplicationDomain::currentDomain();
        assets::registerClipScripts(*domain);
        assets::soundFolder(art + "/sounds");
        return std::static_pointer_cast<platform::display::DisplayObject>(platform::core::make<Quillvane>());
    };
    options.describeState = describeState;
    // The art fixes the frame rate: read it before the host starts its clock.
    auto library = platform::movie::ApplicationDomain::loadIntoCurrentDomain(art + "/app.movie.json");
    options.frameRate = library->file()->frameRate();
    return options;
}

std::string describeState(platform::display::Stage& stage)
{
    auto quillvane = stage.numChildren() > 0 ? std::dynamic_pointer_cast<Quillvane>(stage.getChildAt(0)) : nullptr;
    auto game = quillvane ? quillvane->game() : nullptr;
    // The screens are made when the intro completes, so the answer is already a menu while the
    // intro still slides away.
    if (!game || !game->mainMenu() || !game->contentContainer()) {
        return "intro";
    }
    std::string text;
    const auto& player = game->contentContainer()->wordContent();
    if (!player || player->index() < 0) {
        const auto& cover = game->mainMenu()->coverInfo();
        text = cover && cover->visible() ? "menu info" : "menu";
    } else {
        text = "content " + std::to_string(player->index()) + " scene " + std::to_string(player->subIndex()) +
               " stroke " + std::to_string(player->guideIndex()) + (player->refreshAlarm() ? " completed" : "");
    }
    return game->mouseChildren() ? text : text + " covered";
}

}  // namespace app
