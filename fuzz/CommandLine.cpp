#include "fuzz/FuzzTargets.h"

#include "platform/core/Error.h"
#include "platform/host/CommandLine.h"
#include "platform/system/SystemCommandLine.h"

#include <algorithm>

namespace fuzz {

namespace {

// One argument per line, as a shell would pass them.
std::vector<std::string> arguments(std::string_view input)
{
    std::vector<std::string> all;
    std::size_t start = 0;
    while (start <= input.size()) {
        const std::size_t end = std::min(input.find('\n', start), input.size());
        all.emplace_back(input.substr(start, end - start));
        start = end + 1;
    }
    return all;
}

}  // namespace

// The hosts' command line and the system's part of it: options or an ArgumentError; what is accepted keeps
// the bounds each option states.
void commandLine(std::string_view input)
{
    const auto args = arguments(input);
    try {
        const auto line = platform::host::CommandLine::parse(args);
        check(line.frames.value_or(1) >= 1 && line.width.value_or(1) >= 1 && line.height.value_or(1) >= 1,
              "counts and sizes are at least 1");
        check(line.alertAnswer.value_or(0) >= 0, "an alert answer is a button index");
        for (const auto& screenshot : line.screenshots) {
            check(!screenshot.path.empty() && screenshot.frame >= 0, "a screenshot has a file and a frame");
        }
    } catch (const platform::core::ArgumentError&) {
    }
    try {
        const auto line = platform::system::SystemCommandLine::parse(args);
        check(line.overrides.screenWidth.value_or(1) >= 1 && line.overrides.screenWidth.value_or(1) <= 16384 &&
                  line.overrides.screenHeight.value_or(1) >= 1 && line.overrides.screenHeight.value_or(1) <= 16384,
              "a screen size is 1 to 16384 pixels");
        check(line.alertAnswer.value_or(0) >= 0, "an alert answer is a button index");
        check(line.rest.size() <= args.size(), "the rest comes from the arguments");
    } catch (const platform::core::ArgumentError&) {
    }
}

}  // namespace fuzz
