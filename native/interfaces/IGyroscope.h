#pragma once

namespace native::interfaces {

// A gyroscope service: a slot of the service registry with no operations and no implementation yet.
class IGyroscope {
public:
    virtual ~IGyroscope() = default;
};

}  // namespace native::interfaces
