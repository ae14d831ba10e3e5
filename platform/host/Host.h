#pragma once

#include "platform/host/CommandLine.h"
#include "platform/host/HostOptions.h"

namespace platform::host {

// The program's entry point for both hosts: reads the command line, runs the window host, or the headless host
// with --headless or when no display can be opened, and returns the process's exit code:
// 0 on success, 1 for a failed start, 2 for a bad command line, 3 when a run wrote error lines.
int runHost(int argc, const char* const* argv, const HostOptions& options);

}  // namespace platform::host
