/*
 * Keeps listeners per event type and sends events through a chain of parents. dispatchEvent() runs
 * the capture, target and bubble phases, while dispatchToSelf() notifies this object alone; both
 * go through prepare() and then notifyListeners(). The listener entries are shared with the
 * snapshots taken during a dispatch, which is how a removal takes effect at once. Listening for
 * enterFrame also ties the object to FrameTick.
 */
#include "platform/events/EventDispatcher.h"

#include "platform/events/FrameTick.h"

#include <algorithm>

namespace platform::events {

void EventDispatcher::addEventListener(const std::string& type, const core::Function& listener, bool useCapture,
                                       int priority, bool /*useWeakReference*/)
{
    if (listener.isEmpty()) {
        throw core::TypeError("Error #2007: Parameter listener must be non-null.", 2007);
    }
    auto& list = m_listeners[type];
    for (const auto& entry : list) {
        // Adding the same function again for the same phase changes nothing, so the first priority
        // stays. To change it, remove the listener and add it anew.
        if (!entry->removed && entry->useCapture == useCapture && entry->function == listener) {
            return;
        }
    }
    auto entry = std::make_shared<Listener>();
    entry->function = listener;
    entry->useCapture = useCapture;
    entry->priority = priority;
    entry->order = m_nextOrder++;
    // Kept sorted by priority, then by registration order.
    auto at = std::find_if(list.begin(), list.end(), [&](const auto& other) { return other->priority < priority; });
    // Insertion goes before the first lower priority, hence after equal ones: with 5, 0, 0 in the
    // list, a 3 lands second and another 0 lands last.
    list.insert(at, entry);
    if (type == Event::ENTER_FRAME) {
        FrameTick::instance().subscribe(self<EventDispatcher>());
    }
}

void EventDispatcher::removeEventListener(const std::string& type, const core::Function& listener, bool useCapture)
{
    auto found = m_listeners.find(type);
    if (found == m_listeners.end()) {
        return;
    }
    auto& list = found->second;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if ((*it)->useCapture == useCapture && (*it)->function == listener) {
            (*it)->removed = true;
            // Erasing invalidates the iterator, so the loop must end here. One match is enough,
            // since duplicates are refused on adding.
            list.erase(it);
            break;
        }
    }
    if (list.empty()) {
        // `list` refers into the erased entry and must not be used after this.
        m_listeners.erase(found);
        if (type == Event::ENTER_FRAME) {
            FrameTick::instance().unsubscribe(this);
        }
    }
}

bool EventDispatcher::hasEventListener(const std::string& type) const
{
    auto found = m_listeners.find(type);
    return found != m_listeners.end() && !found->second.empty();
}

bool EventDispatcher::willTrigger(const std::string& type) const
{
    if (hasEventListener(type)) {
        return true;
    }
    // Parents count whether or not the event would bubble, because their capture listeners could
    // still hear it.
    for (auto parent = eventParent(); parent; parent = parent->eventParent()) {
        if (parent->hasEventListener(type)) {
            return true;
        }
    }
    return false;
}

std::shared_ptr<Event> EventDispatcher::prepare(const std::shared_ptr<Event>& event)
{
    if (!event) {
        throw core::TypeError("Error #2007: Parameter event must be non-null.", 2007);
    }
    // An event already sent is cloned, so its earlier target and flags stay as they were.
    // Listeners and the return value then concern the clone, not the object passed in.
    auto sent = event->m_dispatched ? event->clone() : event;
    sent->m_dispatched = true;
    auto target = m_eventTarget.lock();
    sent->m_target = target ? target : self<EventDispatcher>();
    sent->m_stopped = false;
    sent->m_stoppedImmediately = false;
    return sent;
}

bool EventDispatcher::dispatchEvent(const std::shared_ptr<Event>& event)
{
    auto sent = prepare(event);
    // The chain is fixed when dispatch starts, as the runtime does: listeners that re-parent objects do not
    // change the path of the event under way.
    std::vector<std::shared_ptr<EventDispatcher>> chain;
    // Nearest parent first. For a button in a panel in a root the chain is panel, root: capture
    // walks it backwards (root, panel), then the button is notified, then bubbling goes panel,
    // root.
    for (auto parent = eventParent(); parent; parent = parent->eventParent()) {
        chain.push_back(parent);
    }
    // The stop flag is tested between objects, so stopPropagation() still lets the remaining
    // listeners of the current object run.
    for (auto it = chain.rbegin(); it != chain.rend() && !sent->m_stopped; ++it) {
        (*it)->notifyListeners(sent, EventPhase::Capturing);
    }
    if (!sent->m_stopped) {
        notifyListeners(sent, EventPhase::AtTarget);
    }
    if (sent->m_bubbles) {
        for (auto it = chain.begin(); it != chain.end() && !sent->m_stopped; ++it) {
            (*it)->notifyListeners(sent, EventPhase::Bubbling);
        }
    }
    sent->m_phase = EventPhase::None;
    sent->m_currentTarget.reset();
    return !sent->m_defaultPrevented;
}

bool EventDispatcher::dispatchToSelf(const std::shared_ptr<Event>& event)
{
    auto sent = prepare(event);
    // The parent chain is skipped even for a bubbling event.
    notifyListeners(sent, EventPhase::AtTarget);
    sent->m_phase = EventPhase::None;
    sent->m_currentTarget.reset();
    return !sent->m_defaultPrevented;
}

void EventDispatcher::notifyListeners(const std::shared_ptr<Event>& event, EventPhase phase)
{
    auto found = m_listeners.find(event->type());
    if (found == m_listeners.end()) {
        return;
    }
    // Listeners may add or remove listeners: walk a snapshot and skip the ones removed meanwhile.
    ListenerList snapshot = found->second;
    // A listener may drop the last outside reference to this object; this one keeps it alive until
    // the walk ends.
    auto keepAlive = shared_from_this();
    event->m_currentTarget = self<EventDispatcher>();
    event->m_phase = phase;
    for (const auto& listener : snapshot) {
        if (listener->removed) {
            continue;
        }
        // Capture listeners run in the capture phase alone, so one registered on the target itself
        // is not called at AtTarget.
        bool wanted = listener->useCapture == (phase == EventPhase::Capturing);
        if (!wanted) {
            continue;
        }
        listener->function.call({core::Value(event)});
        if (event->m_stoppedImmediately) {
            break;
        }
    }
}

}  // namespace platform::events
