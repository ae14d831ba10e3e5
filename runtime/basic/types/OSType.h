#pragma once

#include "runtime/types/OSType.h"

namespace runtime::basic::types {

// The device-services wrapper's own copy of the platform test; it behaves exactly as the shared one.
struct OSType final : runtime::types::OSType {};

}  // namespace runtime::basic::types
