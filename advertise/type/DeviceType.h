#pragma once

#include <string>

namespace advertise::type {

// The banner's own device kinds (not the runtime's namesake): the look it shows and the `sType` it asks for.
struct DeviceType final {
    static inline const std::string PHONE = "phone";
    static inline const std::string TABLET = "tablet";
};

}  // namespace advertise::type
