#pragma once

#include "runtime/utils/FunctionExecutor.h"

namespace native::facebook::utils {

// The social-network wrapper's stored call: a function with its arguments, run any number of times until it
// is disposed.
class NativeFunctionExecutor final : public runtime::utils::FunctionExecutor {
public:
    using FunctionExecutor::FunctionExecutor;
};

}  // namespace native::facebook::utils
