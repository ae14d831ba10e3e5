// The libFuzzer entry of one target; QV_FUZZ_TARGET names it.
#include "fuzz/FuzzTargets.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Every run of a target, a fuzzing run as much as the replay of one kept file, holds each input to these: an
// input that takes longer or needs more memory is a fault. libFuzzer reads its flags after this entry has
// run and a later flag wins, so these come first and a command line may still set its own.
const char* const Limits[] = {
    "-rss_limit_mb=512",  // also the largest single allocation, libFuzzer's -malloc_limit_mb
    "-timeout=10",        // seconds for one input
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (!fuzz::findTarget(QV_FUZZ_TARGET)) {
        std::fprintf(stderr, "no fuzz target %s\n", QV_FUZZ_TARGET);
        std::abort();
    }
    // Kept for the whole run: libFuzzer holds on to the argument list it is given.
    static std::vector<char*> arguments;
    arguments.assign(*argv, *argv + *argc);
    arguments.insert(arguments.begin() + (arguments.empty() ? 0 : 1), const_cast<char**>(std::begin(Limits)),
                     const_cast<char**>(std::end(Limits)));
    arguments.push_back(nullptr);
    *argc = static_cast<int>(arguments.size()) - 1;
    *argv = arguments.data();
    return 0;
}

// Read by AddressSanitizer before its environment options. Freed memory waits in a quarantine of 256 MB by
// default, and it counts towards the memory limit: 64 MB keeps the largest good image (8,191 x 2,048, decoded
// and drawn) near 320 MB instead of 460 MB, while still catching a use shortly after a free.
extern "C" const char* __asan_default_options()
{
    return "quarantine_size_mb=64";
}

// Read by LeakSanitizer. fontconfig keeps its configuration for the life of the process; libvorbis leaks its
// codec set-up when a damaged Ogg stream fails to open (about 6 KB a stream, a fault of the library that no caller
// can mend), so a target would stop at the first such input and find nothing past it.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libvorbis.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const fuzz::Target* target = fuzz::findTarget(QV_FUZZ_TARGET);
    target->run(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
