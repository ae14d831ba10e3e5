#pragma once

#include "platform/core/Function.h"
#include "platform/events/EventDispatcher.h"

#include <memory>
#include <string>
#include <utility>

namespace platform::system {
class ExtensionContext;
}
namespace platform::events {
class Event;
}

namespace runtime::basic {

// The base of every wrapper of the app's own native extensions: one extension context, a log function that may
// be set once, and the context's status events routed by code ("LOG" to the log function, any other code to
// status()). A status is written to the debug output and to the log function as its code and the size of its
// level, never the level itself, whatever the code: levels carry account tokens (login answers), personal data
// (profiles, friends) and the native side's own log lines, which may hold either.
class NativeExtensionBase : public platform::events::EventDispatcher {
public:
    ~NativeExtensionBase() override;

    // What output shows of a status level: "(level: N bytes)".
    static std::string levelSize(const std::string& level);

    // Sets the log function only when none is set yet.
    void logFunc(const platform::core::Function& value);

    virtual std::shared_ptr<platform::system::ExtensionContext> context();
    // Keeps the context and listens to its status, only when none is held yet.
    void context(const std::shared_ptr<platform::system::ExtensionContext>& value);

    // Calls the log function with the messages, when one is set.
    template <class... A>
    void showLog(A&&... messages)
    {
        showLogWith(platform::core::Arguments{platform::core::Value(std::forward<A>(messages))...});
    }
    void showLogWith(const platform::core::Arguments& messages);

    // Drops the log function and disposes the context.
    virtual void dispose();

protected:
    NativeExtensionBase() = default;

    // The wrapper's hook for every status code but "LOG".
    virtual void status(const std::string& code, const std::string& level);

    // Calls the log function with the code and the size of the level (see levelSize).
    void showStatus(const std::string& code, const std::string& level) { showLog(code, levelSize(level)); }

    void replaceLogFunc(const platform::core::Function& value) { m_logFunc = value; }
    bool hasContext() const { return m_context != nullptr; }

private:
    void onStatus(const std::shared_ptr<platform::events::Event>& event);

    platform::core::Function m_logFunc;
    std::shared_ptr<platform::system::ExtensionContext> m_context;
};

}  // namespace runtime::basic
