/*
 * Joins a dispatcher and a service interface that declare the same event operations, so that calls
 * through either reach the one listener list kept by Base. It declares no constructor, so Base and
 * Interface must both be default constructible.
 */
#pragma once

#include "native/interfaces/IEventDispatcher.h"

#include "platform/events/EventDispatcher.h"

#include <memory>
#include <string>

namespace native::interfaces {

// A dispatcher (Base) that offers its events through a service interface: the interface's event-source
// operations are the dispatcher's own.
template <class Interface, class Base = platform::events::EventDispatcher>
class EventSource : public Base, public Interface {
public:
    void addEventListener(const std::string& type, const platform::core::Function& listener, bool useCapture = false,
                          int priority = 0, bool useWeakReference = false) override
    {
        // The Base:: qualifier is required: an unqualified call would find this override again and
        // recurse without end. The same holds for the other four operations.
        Base::addEventListener(type, listener, useCapture, priority, useWeakReference);
    }
    void removeEventListener(const std::string& type, const platform::core::Function& listener,
                             bool useCapture = false) override
    {
        Base::removeEventListener(type, listener, useCapture);
    }
    bool dispatchEvent(const std::shared_ptr<platform::events::Event>& event) override
    {
        return Base::dispatchEvent(event);
    }
    bool hasEventListener(const std::string& type) const override { return Base::hasEventListener(type); }
    bool willTrigger(const std::string& type) const override { return Base::willTrigger(type); }
};

}  // namespace native::interfaces
