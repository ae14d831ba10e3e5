#pragma once

#include <string>

namespace gpuEX::types {

// The publish types of the configuration: which `sizes`, `scenes` and download entry a device reads.
struct PublishType final {
    static inline const std::string WIN_OSX = "win_osx";
    static inline const std::string IOS = "ios";
    static inline const std::string ANDROID = "android";
};

}  // namespace gpuEX::types
