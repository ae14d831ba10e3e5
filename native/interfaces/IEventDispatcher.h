#pragma once

#include "platform/core/Function.h"
#include "platform/events/Event.h"

#include <memory>
#include <string>

namespace native::interfaces {

// The event-source contract of the service interfaces: what a caller may do with a service's events.
class IEventDispatcher {
public:
    virtual ~IEventDispatcher() = default;

    virtual void addEventListener(const std::string& type, const platform::core::Function& listener,
                                  bool useCapture = false, int priority = 0, bool useWeakReference = false) = 0;
    virtual void removeEventListener(const std::string& type, const platform::core::Function& listener,
                                     bool useCapture = false) = 0;
    virtual bool dispatchEvent(const std::shared_ptr<platform::events::Event>& event) = 0;
    virtual bool hasEventListener(const std::string& type) const = 0;
    virtual bool willTrigger(const std::string& type) const = 0;
};

}  // namespace native::interfaces
