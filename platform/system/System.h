#pragma once

#include <functional>

namespace platform::system {

namespace testing {
// Removes the quit handler and forgets a requested exit.
void resetSystem();
}  // namespace testing

// Process-wide services: the time on the loop's clock, giving memory back, quitting.
class System final {
public:
    // Milliseconds on the loop's clock (virtual in tests and the headless host).
    static double timer();
    // Asks the allocator to hand unused memory back to the system.
    static void gc();
    // Asks the host to end the application with the exit code (on its next turn; the host decides how).
    static void exit(int code = 0);
    // The host's way of quitting; without one, the request is only recorded.
    static void quitHandler(std::function<void(int code)> handler);
    static bool exitRequested();
    static int exitCode();
};

}  // namespace platform::system
