#pragma once

#include "platform/net/URLRequest.h"

#include <functional>
#include <string>

namespace platform::net {

// Opens an http or https URL in the outside browser. Anything else (file:, javascript:, data:, a URL with
// control characters or blanks, text without a scheme) is refused with a debug line that names the scheme
// only, since a URL may carry tokens. The browser is started without a shell: xdg-open gets the URL as one
// argument of its argument vector. The window name is accepted for the runtime's sake and not used.
// Returns whether the URL was handed to the launcher and the launcher started.
bool navigateToURL(const URLRequest& request, const std::string& window = {});

// Whether navigateToURL would accept the URL.
bool isBrowsableURL(const std::string& url);

// Starts the outside program for an accepted URL; returns whether it started. The default spawns xdg-open
// through posix_spawnp and reaps it from the main loop.
using BrowserLauncher = std::function<bool(const std::string& url)>;
// Replaces the launcher (tests; a host with another way); null puts the default back.
void browserLauncher(BrowserLauncher launcher);
// The default launcher itself.
bool spawnBrowser(const std::string& url);

}  // namespace platform::net
