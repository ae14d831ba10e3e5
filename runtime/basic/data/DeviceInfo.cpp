/*
 * Turns a native answer into a typed device record, all or nothing: a table pairs each key with
 * the field it fills, and one bad entry rejects the whole answer.
 */
#include "runtime/basic/data/DeviceInfo.h"

#include <array>
#include <utility>

namespace runtime::basic::data {

std::optional<DeviceInfo> DeviceInfo::fromNative(const platform::core::Value& answer)
{
    auto record = answer.asRecord();
    if (!record) {
        return std::nullopt;
    }
    DeviceInfo info;
    // Pointers to members let one loop check and fill the fields. A new field needs its row here
    // and the array size raised.
    const std::array<std::pair<const char*, std::optional<std::string> DeviceInfo::*>, 13> fields = {{
        {"model", &DeviceInfo::model},
        {"version", &DeviceInfo::version},
        {"uuid", &DeviceInfo::uuid},
        {"name", &DeviceInfo::name},
        {"systemName", &DeviceInfo::systemName},
        {"advertisingIdentifier", &DeviceInfo::advertisingIdentifier},
        {"device", &DeviceInfo::device},
        {"product", &DeviceInfo::product},
        {"manufacturer", &DeviceInfo::manufacturer},
        {"hardware", &DeviceInfo::hardware},
        {"versionSDK", &DeviceInfo::versionSDK},
        {"androidID", &DeviceInfo::androidID},
        {"serial", &DeviceInfo::serial},
    }};
    for (const auto& [key, member] : fields) {
        // A missing key rejects the record, while a key present with a null value leaves its field
        // none. A number is rejected too, and extra keys are ignored.
        auto found = record->find(key);
        if (found == record->end()) {
            return std::nullopt;
        }
        if (found->second.isText()) {
            info.*member = found->second.toText();
        } else if (!found->second.isNullish()) {
            return std::nullopt;
        }
    }
    return info;
}

}  // namespace runtime::basic::data
