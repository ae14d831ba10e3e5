/*
 * Pairs each target's name with its entry function in one table, which findTarget searches from
 * the front, and gives the targets the check that ends the process.
 */
#include "fuzz/FuzzTargets.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz {

const std::vector<Target>& targets()
{
    static const std::vector<Target> all = {
        {"css", css},
        {"movie_read", movieRead},
        {"movie_build", movieBuild},
        {"xml", xml},
        {"atlas", atlas},
        {"download_record", downloadRecord},
        {"atf", atf},
        {"json", json},
        {"touch_script", touchScript},
        {"url", url},
        {"safe_path", safePath},
        {"app_descriptor", appDescriptor},
        {"command_line", commandLine},
        {"image", image},
        {"sound", sound},
    };
    return all;
}

const Target* findTarget(std::string_view name)
{
    for (const auto& target : targets()) {
        if (name == target.name) {
            return &target;
        }
    }
    return nullptr;
}

void check(bool condition, const char* what)
{
    // Aborting instead of throwing keeps a failed check out of reach of the catch blocks around
    // it, as in commandLine.
    if (!condition) {
        std::fprintf(stderr, "fuzz check failed: %s\n", what);
        std::abort();
    }
}

}  // namespace fuzz
