#pragma once

#include "platform/core/Value.h"

#include <optional>
#include <string>

namespace runtime::basic::data {

// The device record that the device-services extension fills: 13 text fields, each none until filled.
// The system reads only `model` (the stage manager's orientation handling) and `product` (the asset pipeline).
struct DeviceInfo {
    std::optional<std::string> model;
    std::optional<std::string> version;
    std::optional<std::string> uuid;
    std::optional<std::string> name;
    std::optional<std::string> systemName;
    std::optional<std::string> advertisingIdentifier;
    std::optional<std::string> device;
    std::optional<std::string> product;
    std::optional<std::string> manufacturer;
    std::optional<std::string> hardware;
    std::optional<std::string> versionSDK;
    std::optional<std::string> androidID;
    std::optional<std::string> serial;

    // The record the native side answers "deviceInfo" with: all 13 fields, each a text or none. Anything else
    // is no device record.
    static std::optional<DeviceInfo> fromNative(const platform::core::Value& answer);

    bool operator==(const DeviceInfo&) const = default;
};

}  // namespace runtime::basic::data
