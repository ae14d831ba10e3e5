#pragma once

#include "platform/core/Function.h"
#include "platform/core/Object.h"
#include "platform/events/Event.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::events {

// Delivers events to listeners kept per type and phase. Listeners are Functions: adding the same function twice
// for one type and phase keeps one listener; a listener never keeps its owner alive. Dispatch walks a snapshot,
// by priority then registration order; a listener removed during dispatch is not called afterwards.
// On a parent chain (the display tree) events pass through capture, target and bubble phases.
class EventDispatcher : public core::Object {
public:
    EventDispatcher() = default;
    // A dispatcher that works for another object: the events it sends name that object as their target
    // (held weakly; once it is gone they name this dispatcher).
    explicit EventDispatcher(const std::shared_ptr<EventDispatcher>& target) : m_eventTarget(target) {}

    void addEventListener(const std::string& type, const core::Function& listener, bool useCapture = false,
                          int priority = 0, bool useWeakReference = false);
    void removeEventListener(const std::string& type, const core::Function& listener, bool useCapture = false);
    // Listeners of this object for the type, in either phase.
    bool hasEventListener(const std::string& type) const;
    // Listeners for the type on this object or on any object up the parent chain.
    bool willTrigger(const std::string& type) const;

    // Sends the event through its phases. Returns false when the event was cancelled.
    virtual bool dispatchEvent(const std::shared_ptr<Event>& event);

protected:
    // The next dispatcher up the chain for the capture and bubble phases; the display tree returns the parent.
    virtual std::shared_ptr<EventDispatcher> eventParent() const { return nullptr; }

    // Sends to this object's own listeners only, as the target, without phases along a chain.
    bool dispatchToSelf(const std::shared_ptr<Event>& event);

private:
    friend class FrameTick;

    struct Listener {
        core::Function function;
        bool useCapture = false;
        int priority = 0;
        std::uint64_t order = 0;
        bool removed = false;
    };
    using ListenerList = std::vector<std::shared_ptr<Listener>>;

    std::shared_ptr<Event> prepare(const std::shared_ptr<Event>& event);
    void notifyListeners(const std::shared_ptr<Event>& event, EventPhase phase);

    std::map<std::string, ListenerList> m_listeners;
    std::uint64_t m_nextOrder = 0;
    std::weak_ptr<EventDispatcher> m_eventTarget;
};

}  // namespace platform::events
