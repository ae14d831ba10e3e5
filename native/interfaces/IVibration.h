#pragma once

namespace native::interfaces {

// A vibration service: a slot of the service registry with no operations and no implementation yet.
class IVibration {
public:
    virtual ~IVibration() = default;
};

}  // namespace native::interfaces
