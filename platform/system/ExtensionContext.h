#pragma once

#include "platform/core/Function.h"
#include "platform/core/Value.h"
#include "platform/events/EventDispatcher.h"

#include <memory>
#include <optional>
#include <string>

namespace platform::system {

class NativeSide;

// A native extension's context: named calls to its in-process native side, and its status events ("status",
// code and level) delivered on later turns of the loop. dispose() ends it; no status arrives afterwards.
// The context owns its native side; status posted to the loop holds the context only weakly.
class ExtensionContext final : public events::EventDispatcher {
public:
    // Null when no native side is registered for the id (the caller then goes on without the extension).
    static std::shared_ptr<ExtensionContext> createExtensionContext(const std::string& extensionID,
                                                                    const std::string& contextType);

    ExtensionContext(std::string extensionID, std::string contextType);
    ~ExtensionContext() override;

    void onMade() override;

    const std::string& extensionID() const { return m_extensionID; }
    const std::string& contextType() const { return m_contextType; }
    bool isDisposed() const { return m_disposed; }

    // Calls the native function; throws what the native side throws, an ArgumentError for an unknown function
    // and an IllegalOperationError once disposed.
    core::Value callWith(const std::string& functionName, const core::Arguments& args);
    // The same, for wrappers that must keep working when the native side fails: a failure is written to the debug
    // output as "<who>: <function> failed: <message>" (never the arguments, which may hold tokens) and gives no
    // answer.
    std::optional<core::Value> callOrLog(const std::string& who, const std::string& functionName,
                                         const core::Arguments& args);
    template <class... A>
    core::Value call(const std::string& functionName, A&&... args)
    {
        return callWith(functionName, core::Arguments{core::Value(std::forward<A>(args))...});
    }

    void dispose();

private:
    void onStatus(const std::string& code, const std::string& level);

    std::string m_extensionID;
    std::string m_contextType;
    std::unique_ptr<NativeSide> m_native;
    bool m_disposed = false;
};

}  // namespace platform::system
