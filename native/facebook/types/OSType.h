#pragma once

#include "runtime/types/OSType.h"

namespace native::facebook::types {

// The social-network wrapper's own copy of the platform test; it behaves exactly as the shared one.
struct OSType final : runtime::types::OSType {};

}  // namespace native::facebook::types
