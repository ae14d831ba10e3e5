#pragma once

#include "platform/host/HostOptions.h"

#include <string>

namespace platform::display {
class Stage;
}

namespace app {

// Where the packaged art is: --art DIR, else $QV_ART_DIR, else the build's art folder, else "art" beside the
// executable's folder.
std::string artFolder(int argc, const char* const* argv);

// Loads the art into the application's own domain, registers the clips' frame scripts, reads the application
// descriptor and points the sound catalogue at the art; returns what the host needs to run Quillvane.
// Throws when the art cannot be read.
platform::host::HostOptions hostOptions(int argc, const char* const* argv);

// What the app on the stage shows, in one line, for scripted runs to check: "intro", "menu" (with " info" while
// the info popup is up), or "content K scene S stroke G" (with " completed" from a scene's completion to its
// restart); " covered" is added while the root ignores touches.
std::string describeState(platform::display::Stage& stage);

}  // namespace app
