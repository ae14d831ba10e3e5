#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform::media {

// The seam through which Sound::load reaches http and https: the net layer (or a test) installs a fetcher with
// Sound::remoteFetcher. Every callback comes on a later turn of the loop, never inside the call that started it.
struct RemoteFetch {
    std::function<void(double bytesLoaded, double bytesTotal)> progress;
    std::function<void(std::vector<std::uint8_t> bytes)> complete;
    std::function<void(const std::string& text)> failed;
};

// Starts fetching the URL and returns a function that cancels the fetch (after which no callback comes).
using RemoteFetcher = std::function<std::function<void()>(const std::string& url, RemoteFetch callbacks)>;

}  // namespace platform::media
