#pragma once

#include "runtime/basic/Basic.h"

namespace runtime::basic {

// The desktop variant of the device-services wrapper: nothing native is called; the device record is empty,
// alerts show nothing and the network flags are true.
class BasicWeb final : public Basic {
public:
    BasicWeb();

    void initialize(const platform::core::Function& logListener = {}) override;
};

}  // namespace runtime::basic
