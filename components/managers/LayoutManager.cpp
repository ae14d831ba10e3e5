/*
 * Collects components whose properties, size or display list are out of date and validates them
 * together on a later frame. An invalidate call raises the flag of its phase, subscribes to the
 * frame event if needed and queues the component. A pass then empties the queues in the order
 * properties, size, display list. Components are told of completion once a pass ends with no phase
 * flag raised.
 */
#include "components/managers/LayoutManager.h"

#include "components/UIComponent.h"
#include "components/events/FlaxEvent.h"
#include "platform/core/Trace.h"
#include "platform/events/Event.h"

namespace components::managers {

using platform::core::Function;
using platform::core::make;
using platform::events::Event;

// Defined in this source file alone, so code elsewhere cannot build the argument that the
// constructor needs.
struct LayoutManager::Enforcer {};

namespace {

std::shared_ptr<LayoutManager>& instanceSlot()
{
    static std::shared_ptr<LayoutManager> instance;
    return instance;
}

}  // namespace

LayoutManager::LayoutManager(Enforcer)
    : m_invalidateDisplayListQueue(make<InvalidateQueue>()),
      m_invalidatePropertiesQueue(make<InvalidateQueue>()),
      m_invalidateSizeQueue(make<InvalidateQueue>()),
      m_updateCompleteQueue(make<InvalidateQueue>())
{
    visible(false);
}

LayoutManager& LayoutManager::it()
{
    auto& instance = instanceSlot();
    if (!instance) {
        instance = make<LayoutManager>(Enforcer{});
    }
    return *instance;
}

void LayoutManager::invalidateProperties(const std::shared_ptr<UIComponent>& component)
{
    // The flag is what makes doPhasedInstantiation look at this queue. m_listenersAttached is
    // shared by the three phases, so the first invalidation subscribes for all of them.
    if (!m_invalidatePropertiesFlag) {
        m_invalidatePropertiesFlag = true;
        if (!m_listenersAttached) {
            attachListeners();
        }
    }
    m_invalidatePropertiesQueue->addObject(component);
}

void LayoutManager::invalidateSize(const std::shared_ptr<UIComponent>& component)
{
    if (!m_invalidateSizeFlag) {
        m_invalidateSizeFlag = true;
        if (!m_listenersAttached) {
            attachListeners();
        }
    }
    m_invalidateSizeQueue->addObject(component);
}

void LayoutManager::invalidateDisplayList(const std::shared_ptr<UIComponent>& component)
{
    if (!m_invalidateDisplayListFlag) {
        m_invalidateDisplayListFlag = true;
        if (!m_listenersAttached) {
            attachListeners();
        }
    }
    m_invalidateDisplayListQueue->addObject(component);
}

void LayoutManager::attachListeners()
{
    // Subscribing during a tick takes effect on the next one, so the pass (or the first wait) runs next tick.
    addEventListener(Event::ENTER_FRAME, Function::of(this, &LayoutManager::onEnterFrame));
    m_listenersAttached = true;
}

void LayoutManager::onEnterFrame()
{
    if (!m_waitedAFrame) {
        m_waitedAFrame = true;  // the one-time wait: the pass comes on the next tick
        return;
    }
    // Removed before the pass, so that the pass can subscribe again when work is left over.
    removeEventListener(Event::ENTER_FRAME, Function::of(this, &LayoutManager::onEnterFrame));
    doPhasedInstantiation();
}

// Runs passes at once, without the frame wait. A pass that leaves a phase flag raised keeps
// m_listenersAttached true and so gets another; the limit of 100 stops components that keep
// invalidating each other.
void LayoutManager::validateNow()
{
    for (int passes = 0; m_listenersAttached && passes < 100; ++passes) {
        doPhasedInstantiation();
    }
}

void LayoutManager::validateClient(const std::shared_ptr<UIComponent>&) {}

void LayoutManager::addToUpdateComplete(const std::shared_ptr<UIComponent>& component)
{
    // The pending flag spans the phases: a component validated in all three is queued once and
    // gets one completion event.
    if (!component->updateCompletePendingFlag()) {
        m_updateCompleteQueue->addObject(component);
        component->updateCompletePendingFlag(true);
    }
}

void LayoutManager::doPhasedInstantiation()
{
    // The manager is a singleton that tests may reset; hold it for the pass.
    auto keepAlive = shared_from_this();
    platform::core::trace(toString(), "doPhasedInstantiation : do validate");

    if (m_invalidatePropertiesFlag) {
        // Components queued for this phase while it runs are handled by the same loop. The flag is
        // lowered after the queue is empty, so such calls do not subscribe again.
        while (auto component = m_invalidatePropertiesQueue->removeSmallest()) {
            component->validateProperties();
            addToUpdateComplete(component);
        }
        m_invalidatePropertiesFlag = false;
    }
    if (m_invalidateSizeFlag) {
        while (auto component = m_invalidateSizeQueue->removeLargest()) {
            component->validateSize();
            addToUpdateComplete(component);
        }
        m_invalidateSizeFlag = false;
    }
    if (m_invalidateDisplayListFlag) {
        while (auto component = m_invalidateDisplayListQueue->removeLargest()) {
            component->validateDisplayList();
            addToUpdateComplete(component);
        }
        m_invalidateDisplayListFlag = false;
    }

    // A phase may invalidate an earlier one, as when validateSize leads to invalidateProperties.
    // That work waits for another pass, and the completion events wait with it.
    if (m_invalidatePropertiesFlag || m_invalidateSizeFlag || m_invalidateDisplayListFlag) {
        attachListeners();
        return;
    }
    // Cleared before the completion events, so a listener that invalidates a component subscribes
    // for a new pass.
    m_listenersAttached = false;
    while (auto component = m_updateCompleteQueue->removeLargest()) {
        if (!component->initialized()) {
            component->initialized(true);
        }
        if (component->hasEventListener(events::FlaxEvent::UPDATE_COMPLETE)) {
            component->dispatchEvent(make<events::FlaxEvent>(events::FlaxEvent::UPDATE_COMPLETE));
        }
        // Lowered after the event, so the component is not queued again while its own listeners
        // run.
        component->updateCompletePendingFlag(false);
    }
}

namespace testing {

// The listener goes first, so the old instance gets no more frame events. The next it() builds a
// new manager, which waits its one frame again.
void resetLayoutManager()
{
    auto& instance = instanceSlot();
    if (instance) {
        instance->removeEventListener(Event::ENTER_FRAME, Function::of(instance, &LayoutManager::onEnterFrame));
    }
    instance.reset();
}

}  // namespace testing

}  // namespace components::managers
