/*
 * Gives the loop's clock, returns free heap memory to the system and keeps the quit request in one
 * shared state for the host to act on.
 */
#include "platform/system/System.h"

#include "platform/loop/MainLoop.h"

#include <malloc.h>

namespace platform::system {

namespace {

struct QuitState {
    std::function<void(int)> handler;
    bool requested = false;
    int code = 0;
};

QuitState& quitState()
{
    static QuitState state;
    return state;
}

}  // namespace

double System::timer()
{
    return loop::MainLoop::instance().nowMs();
}

void System::gc()
{
    malloc_trim(0);
}

void System::exit(int code)
{
    auto& state = quitState();
    // Recorded before the handler runs, so the handler can read exitCode(), and a request made
    // with no handler installed still shows in exitRequested().
    state.requested = true;
    state.code = code;
    if (state.handler) {
        state.handler(code);
    }
}

void System::quitHandler(std::function<void(int code)> handler)
{
    quitState().handler = std::move(handler);
}

bool System::exitRequested()
{
    return quitState().requested;
}

int System::exitCode()
{
    return quitState().code;
}

namespace testing {

void resetSystem()
{
    quitState() = QuitState{};
}

}  // namespace testing

}  // namespace platform::system
