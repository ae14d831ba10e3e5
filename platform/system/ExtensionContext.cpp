/*
 * Links a named extension to its in-process native side: calls go down through callWith, and
 * statuses come back through a sink that posts them to the main loop. The native side is made in
 * onMade and let go in dispose or the destructor. Both directions check m_disposed, so a disposed
 * context refuses calls and drops statuses still waiting in the loop.
 */
#include "platform/system/ExtensionContext.h"

#include "platform/core/Trace.h"

#include "platform/core/Error.h"
#include "platform/events/StatusEvent.h"
#include "platform/loop/MainLoop.h"
#include "platform/system/NativeSides.h"

namespace platform::system {

std::shared_ptr<ExtensionContext> ExtensionContext::createExtensionContext(const std::string& extensionID,
                                                                           const std::string& contextType)
{
    if (!NativeSides::has(extensionID)) {
        return nullptr;
    }
    auto context = core::make<ExtensionContext>(extensionID, contextType);
    // A factory may itself return null; such a context has nothing to call, so it is given up
    // here.
    return context->m_native ? context : nullptr;
}

ExtensionContext::ExtensionContext(std::string extensionID, std::string contextType)
    : m_extensionID(std::move(extensionID)), m_contextType(std::move(contextType))
{
}

ExtensionContext::~ExtensionContext()
{
    if (m_native) {
        m_native->dispose();
    }
}

void ExtensionContext::onMade()
{
    EventDispatcher::onMade();
    // The sink holds the context weakly, since a shared pointer would close a ring of context,
    // native side and sink that keeps itself alive. This cannot be done in the constructor, where
    // no shared pointer owns the object yet.
    auto weak = weakOf(this);
    StatusSink sink = [weak](const std::string& code, const std::string& level) {
        loop::MainLoop::instance().post([weak, code, level] {
            if (auto context = weak.lock()) {
                context->onStatus(code, level);
            }
        });
    };
    m_native = NativeSides::make(m_extensionID, m_contextType, sink);
}

std::optional<core::Value> ExtensionContext::callOrLog(const std::string& who, const std::string& functionName,
                                                      const core::Arguments& args)
{
    try {
        return callWith(functionName, args);
    } catch (const core::Error& error) {
        core::traceLine(who + ": " + functionName + " failed: " + error.message());
        return std::nullopt;
    }
}

core::Value ExtensionContext::callWith(const std::string& functionName, const core::Arguments& args)
{
    if (m_disposed) {
        throw core::IllegalOperationError("ExtensionContext::call(\"" + functionName + "\"): the context of " +
                                          m_extensionID + " has been disposed");
    }
    std::optional<core::Value> result;
    try {
        result = m_native->call(functionName, args);
    } catch (const core::Error&) {
        // Rethrown as it is, so a subclass and its error number survive instead of being wrapped
        // by the handler below.
        throw;
    } catch (const std::exception& error) {
        // The boundary to native code: anything else it throws reaches the caller as the runtime's Error.
        throw core::Error(m_extensionID + " " + functionName + ": " + error.what());
    }
    if (!result) {
        throw core::ArgumentError(
            "Error #3500: The extension context does not have a method with the name " + functionName + ".", 3500);
    }
    return *result;
}

void ExtensionContext::dispose()
{
    if (m_disposed) {
        return;
    }
    // Set before the native side's dispose runs, so a nested dispose() returns at once and a call
    // made from there is refused.
    m_disposed = true;
    auto native = std::move(m_native);
    m_native.reset();
    if (native) {
        native->dispose();
    }
}

void ExtensionContext::onStatus(const std::string& code, const std::string& level)
{
    if (m_disposed) {
        return;
    }
    dispatchEvent(core::make<events::StatusEvent>(events::StatusEvent::STATUS, false, false, code, level));
}

}  // namespace platform::system
