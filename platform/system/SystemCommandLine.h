#pragma once

#include "platform/system/Capabilities.h"

#include <optional>
#include <string>
#include <vector>

namespace platform::system {

// The system's part of the hosts' command line: --os TEXT, --lang CODES, --size WxH, --alert-answer N
// (each also as --name=value). The host parses its own options from `rest`.
struct SystemCommandLine {
    CapabilitiesOverrides overrides;
    std::optional<int> alertAnswer;
    std::vector<std::string> rest;

    // Throws core::ArgumentError naming the option and the value when a value is missing or malformed.
    static SystemCommandLine parse(const std::vector<std::string>& args);
    // The lines that --help shows for these options.
    static std::string help();

    // Installs the overrides into Capabilities (the screen size overrides the display's size).
    void apply() const;
};

}  // namespace platform::system
