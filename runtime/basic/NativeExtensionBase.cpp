/*
 * Holds one native context for a wrapper and routes its status events. Setting the context
 * attaches onStatus(), which traces the code and the level's size, then sends "LOG" to the log
 * function and other codes to the status() hook. dispose() undoes this and leaves the object
 * without a context.
 */
#include "runtime/basic/NativeExtensionBase.h"

#include "platform/core/Trace.h"
#include "platform/events/StatusEvent.h"
#include "platform/system/ExtensionContext.h"

namespace runtime::basic {

using platform::core::Function;
using platform::events::StatusEvent;

NativeExtensionBase::~NativeExtensionBase()
{
    if (m_context) {
        m_context->dispose();
    }
}

void NativeExtensionBase::logFunc(const Function& value)
{
    if (m_logFunc.isEmpty()) {
        m_logFunc = value;
    }
}

std::string NativeExtensionBase::levelSize(const std::string& level)
{
    return "(level: " + std::to_string(level.size()) + " bytes)";
}

std::shared_ptr<platform::system::ExtensionContext> NativeExtensionBase::context()
{
    return m_context;
}

void NativeExtensionBase::context(const std::shared_ptr<platform::system::ExtensionContext>& value)
{
    // A second context is ignored while one is held: it is neither listened to nor disposed here.
    if (m_context || !value) {
        return;
    }
    m_context = value;
    m_context->addEventListener(StatusEvent::STATUS, Function::of(this, &NativeExtensionBase::onStatus));
}

void NativeExtensionBase::showLogWith(const platform::core::Arguments& messages)
{
    if (!m_logFunc.isEmpty()) {
        m_logFunc.call(messages);
    }
}

void NativeExtensionBase::dispose()
{
    m_logFunc = {};
    if (m_context) {
        // The member is emptied before the context is torn down, so code that runs during disposal
        // already sees hasContext() as false.
        auto context = std::move(m_context);
        m_context.reset();
        // Names the same object and method as the registration in context(), so that the listener
        // can be matched.
        context->removeEventListener(StatusEvent::STATUS, Function::of(this, &NativeExtensionBase::onStatus));
        context->dispose();
    }
}

void NativeExtensionBase::status(const std::string& /*code*/, const std::string& /*level*/) {}

void NativeExtensionBase::onStatus(const std::shared_ptr<platform::events::Event>& event)
{
    auto statusEvent = std::dynamic_pointer_cast<StatusEvent>(event);
    if (!statusEvent) {
        return;
    }
    const std::string& code = statusEvent->code();
    const std::string& level = statusEvent->level();
    platform::core::trace("StatusEvent :", code, levelSize(level));
    // "LOG" bypasses the virtual hook, so a subclass that overrides status() does not see it.
    if (code == "LOG") {
        showStatus(code, level);
    } else {
        status(code, level);
    }
}

}  // namespace runtime::basic
