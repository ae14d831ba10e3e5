#pragma once

#include "runtime/managers/ValidateManager.h"

#include "platform/core/Function.h"

#include <cstdint>
#include <utility>

namespace native::facebook::managers {

// The social-network wrapper's frame scheduler: the runtime's, under the wrapper's own name, with the same
// rule of one pending call per function. It keeps no calls of its own.
struct NativeValidateManager final {
    template <class... A>
    static void registFrame(const platform::core::Function& func, std::uint32_t frames = 1, A&&... args)
    {
        runtime::managers::ValidateManager::registFrame(func, frames, std::forward<A>(args)...);
    }
    template <class... A>
    static void registTimer(const platform::core::Function& func, std::uint32_t ms = 1, A&&... args)
    {
        runtime::managers::ValidateManager::registTimer(func, ms, std::forward<A>(args)...);
    }
    static bool remove(const platform::core::Function& func) { return runtime::managers::ValidateManager::remove(func); }
};

}  // namespace native::facebook::managers
