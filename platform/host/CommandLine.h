#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform::host {

// One screenshot request: write the stage to `path` after frame `frame` (0: after the last frame).
struct ScreenshotRequest {
    std::string path;
    int frame = 0;
    bool operator==(const ScreenshotRequest&) const = default;
};

// The command line shared by the window host and the headless host.
struct CommandLine {
    bool headless = false;
    std::optional<int> frames;  // stop after this many frames (headless default: 300)
    std::optional<int> width;   // screen size in pixels
    std::optional<int> height;
    std::vector<ScreenshotRequest> screenshots;
    std::optional<std::string> touchesFile;
    std::optional<std::string> language;
    std::optional<std::string> os;
    std::optional<int> alertAnswer;  // the button a native alert answers with in the headless host
    // Headless: the resident memory may grow by at most this many KiB from the run's middle frame to its last.
    std::optional<int> memoryMarginKib;
    bool help = false;
    std::vector<std::string> rest;  // arguments the host does not know, for the application

    // Throws core::ArgumentError naming the argument when one is malformed.
    static CommandLine parse(const std::vector<std::string>& arguments);
    static CommandLine parse(int argc, const char* const* argv);
    static std::string usage(const std::string& program);
};

}  // namespace platform::host
