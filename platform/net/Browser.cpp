/*
 * Checks a URL and hands it to an outside program without waiting for that program to end.
 * navigateToURL filters through isBrowsableURL, then calls the replaceable launcher or, when none
 * is set, spawnBrowser. Each spawned process id goes into a shared list that a main loop poller
 * empties as the children exit.
 */
#include "platform/net/Browser.h"

#include "platform/core/Trace.h"
#include "platform/loop/MainLoop.h"

#include <algorithm>
#include <cctype>
#include <fcntl.h>
#include <memory>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace platform::net {

namespace {

BrowserLauncher& launcherSlot()
{
    static BrowserLauncher launcher;
    return launcher;
}

// Children started here, reaped by a poller so that none is left as a zombie.
struct Children {
    std::vector<pid_t> pending;
    std::weak_ptr<int> pollerToken;
};

Children& children()
{
    static Children instance;
    return instance;
}

void reapChildren()
{
    auto& list = children().pending;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](pid_t pid) {
                                  int status = 0;
                                  // With WNOHANG, 0 means the child still runs and stays listed;
                                  // its pid means it was reaped, and -1 that there is nothing to
                                  // wait for, so both drop the entry.
                                  return waitpid(pid, &status, WNOHANG) != 0;
                              }),
               list.end());
}

void watchChild(pid_t pid)
{
    auto& state = children();
    state.pending.push_back(pid);
    // The poller's closure owns the token, so an expired token means the loop holds no such poller
    // and one must be added.
    if (state.pollerToken.expired()) {
        auto token = std::make_shared<int>(0);
        state.pollerToken = token;
        loop::MainLoop::instance().addPoller([token] { reapChildren(); });
    }
}

std::string schemeOf(const std::string& url)
{
    auto colon = url.find(':');
    std::string scheme = colon == std::string::npos ? std::string() : url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    return scheme;
}

}  // namespace

bool isBrowsableURL(const std::string& url)
{
    auto scheme = schemeOf(url);
    if (scheme != "http" && scheme != "https") {
        return false;
    }
    if (url.compare(scheme.size(), 3, "://") != 0 || url.size() == scheme.size() + 3) {
        return false;
    }
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7F; });
}

bool navigateToURL(const URLRequest& request, const std::string& /*window*/)
{
    const auto& url = request.url();
    if (!isBrowsableURL(url)) {
        auto scheme = schemeOf(url);
        // The scheme is echoed only when short and made of scheme characters; otherwise the trace
        // shows "?".
        bool plain = std::all_of(scheme.begin(), scheme.end(), [](unsigned char c) {
            return std::isalnum(c) || c == '+' || c == '-' || c == '.';
        });
        core::trace("navigateToURL: refused to open a URL of scheme \"" +
                    (plain && scheme.size() < 32 ? scheme : std::string("?")) +
                    "\"; only http and https URLs open in the browser");
        return false;
    }
    auto& launcher = launcherSlot();
    return launcher ? launcher(url) : spawnBrowser(url);
}

void browserLauncher(BrowserLauncher launcher)
{
    launcherSlot() = std::move(launcher);
}

bool spawnBrowser(const std::string& url)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child reads end of file from its standard input instead of sharing this process's.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    std::string program = "xdg-open";
    std::string argument = url;
    // argv needs writable characters, hence the local string copies, which stay in place through
    // the spawn call.
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    int result = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // Zero says that the process was created, not that a page opened.
    if (result != 0) {
        core::trace("navigateToURL: could not start xdg-open");
        return false;
    }
    watchChild(pid);
    return true;
}

}  // namespace platform::net
