#pragma once

#include "platform/core/Function.h"
#include "platform/core/Value.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform::system {

// The native side of one extension context: answers named calls on the main thread and may report status
// (code, level) through the sink it was made with, from the main thread only.
class NativeSide {
public:
    virtual ~NativeSide() = default;
    // Throws core::Error (or a subclass) for a failed call; the bridge hands it to the caller unchanged.
    // An empty result means the function does not exist.
    virtual std::optional<core::Value> call(const std::string& name, const core::Arguments& args) = 0;
    // The context is being disposed: nothing may be reported after this.
    virtual void dispose() {}
};

// Posts a status to the context that owns the native side; it arrives on a later turn of the loop.
using StatusSink = std::function<void(const std::string& code, const std::string& level)>;
using NativeSideFactory =
    std::function<std::unique_ptr<NativeSide>(const std::string& contextType, const StatusSink& status)>;

namespace testing {
// Forgets every registered native side.
void resetNativeSides();
}  // namespace testing

// The in-process registry of native sides by extension id. Hosts register at start-up (registerDeviceServices
// and the like); nothing registers itself by static initialisation, which static libraries would drop.
class NativeSides final {
public:
    // Replaces a side registered under the same id.
    static void add(const std::string& extensionID, NativeSideFactory factory);
    static void remove(const std::string& extensionID);
    static bool has(const std::string& extensionID);
    // A new native side for a context, or null when none is registered for the id.
    static std::unique_ptr<NativeSide> make(const std::string& extensionID, const std::string& contextType,
                                            const StatusSink& status);
};

}  // namespace platform::system
