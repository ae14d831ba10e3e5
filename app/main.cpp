// The app's entry point: the art, the descriptor and the device services, then the host with Quillvane on it.
#include "app/AppStart.h"
#include "platform/host/Host.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    // What cannot start the app (missing or damaged art, a bad descriptor) ends it with its reason, not an abort.
    try {
        return platform::host::runHost(argc, argv, app::hostOptions(argc, argv));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quillvane: %s\n", error.what());
        return 1;
    }
}
