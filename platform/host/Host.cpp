/*
 * Turns a command line into a running host and an exit code. Parsing has its own try block, so a
 * bad command line ends with the usage text before any host exists, while an error thrown inside
 * either host is traced and gives 1.
 */
#include "platform/host/Host.h"

#include "platform/core/Error.h"
#include "platform/core/Trace.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/WindowHost.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace platform::host {

int runHost(int argc, const char* const* argv, const HostOptions& options)
{
    CommandLine line;
    try {
        line = CommandLine::parse(argc, argv);
    } catch (const core::Error& error) {
        std::fprintf(stderr, "%s\n%s", error.message().c_str(), CommandLine::usage(argv[0]).c_str());
        return 2;
    }
    if (line.help) {
        std::printf("%s", CommandLine::usage(argv[0]).c_str());
        return 0;
    }
    try {
        if (!line.headless) {
            // Scoped to this block: when open() returns false, the destructor has already undone
            // the partial start before the headless host is built.
            WindowHost window(line, options);
            if (window.open()) {
                return window.run();
            }
            core::trace("Running headless instead");
        }
        HeadlessHost headless(line, options);
        return headless.runAll();
    } catch (const core::Error& error) {
        core::traceError("The application could not run: " + error.toString());
    } catch (const std::exception& error) {
        core::traceError(std::string("The application could not run: ") + error.what());
    }
    return 1;
}

}  // namespace platform::host

