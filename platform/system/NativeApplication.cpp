/*
 * Keeps the process's one application object, tracks whether it is active and passes the host's
 * reports on as events. invoke queues an event and starts a loop poller; the poller waits for a
 * listener, then deliverInvocations stops it and sends out the queue in order. m_poller is 0 while
 * no poller is registered.
 */
#include "platform/system/NativeApplication.h"

#include "platform/core/Error.h"
#include "platform/loop/MainLoop.h"
#include "platform/system/InvokeEvent.h"
#include "platform/system/System.h"

namespace platform::system {

namespace {

std::shared_ptr<NativeApplication>& instance()
{
    static std::shared_ptr<NativeApplication> application;
    return application;
}

}  // namespace

std::shared_ptr<NativeApplication> NativeApplication::nativeApplication()
{
    auto& application = instance();
    if (!application) {
        application = core::make<NativeApplication>();
    }
    return application;
}

NativeApplication::~NativeApplication()
{
    // An id left here belongs to invocations still waiting for a listener; without the removal the
    // loop would keep calling a poller whose application is gone.
    if (m_poller != 0) {
        loop::MainLoop::instance().removePoller(m_poller);
    }
}

const ApplicationDescriptor& NativeApplication::applicationDescriptor() const
{
    if (!m_descriptor) {
        throw core::IllegalOperationError(
            "NativeApplication::applicationDescriptor: the host has installed no descriptor; read one with "
            "ApplicationDescriptor::load at start-up");
    }
    return *m_descriptor;
}

void NativeApplication::applicationDescriptor(ApplicationDescriptor value)
{
    m_descriptor = std::move(value);
}

std::string NativeApplication::applicationID() const
{
    return m_descriptor ? m_descriptor->id : "";
}

void NativeApplication::activate()
{
    if (m_active) {
        return;
    }
    // Changed before the event goes out, so a listener reads the new isActive() and a repeated
    // activate() from it sends nothing.
    m_active = true;
    dispatchEvent(core::make<events::Event>(events::Event::ACTIVATE));
}

void NativeApplication::deactivate()
{
    if (!m_active) {
        return;
    }
    m_active = false;
    dispatchEvent(core::make<events::Event>(events::Event::DEACTIVATE));
}

void NativeApplication::invoke(const std::vector<std::string>& arguments, const std::string& currentDirectory,
                               const std::string& openingUrl)
{
    core::ValueList values;
    if (!openingUrl.empty()) {
        values.emplace_back(openingUrl);
    }
    for (const auto& argument : arguments) {
        values.emplace_back(argument);
    }
    m_pendingInvocations.push_back(core::make<InvokeEvent>(InvokeEvent::INVOKE, false, false, currentDirectory,
                                                           std::move(values),
                                                           openingUrl.empty() ? "standard" : "openUrl"));
    // Invocations queued while a poller is registered share it, so one removal is enough.
    if (m_poller == 0) {
        auto weak = weakOf(this);
        m_poller = loop::MainLoop::instance().addPoller([weak] {
            if (auto application = weak.lock()) {
                application->deliverInvocations();
            }
        });
    }
}

void NativeApplication::exit(int errorCode)
{
    auto exiting = core::make<events::Event>(EXITING, false, true);
    dispatchEvent(exiting);
    if (!exiting->isDefaultPrevented()) {
        System::exit(errorCode);
    }
}

void NativeApplication::deliverInvocations()
{
    if (!hasEventListener(InvokeEvent::INVOKE)) {
        return;
    }
    loop::MainLoop::instance().removePoller(m_poller);
    // Cleared before dispatching, so a listener that calls invoke again gets a new poller. Cleared
    // afterwards, the new event would be queued with no poller left to deliver it.
    m_poller = 0;
    // A listener may invoke again: deliver what waited until now, from a list of its own.
    auto pending = std::move(m_pendingInvocations);
    m_pendingInvocations.clear();
    for (const auto& event : pending) {
        dispatchEvent(event);
    }
}

namespace testing {

void resetNativeApplication()
{
    // Drops this reference only: code that still holds the old object keeps it alive, and its
    // poller goes when it is destroyed.
    instance().reset();
}

}  // namespace testing

}  // namespace platform::system
