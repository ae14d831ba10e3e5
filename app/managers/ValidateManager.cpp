/*
 * Runs queued functions on the next frame, driven by the enter-frame event of a hidden shape. The
 * first regist on an idle queue adds the listener, and a tick that leaves the queue empty removes
 * it. The flag m_listening must change together with that listener.
 */
#include "app/managers/ValidateManager.h"

#include "platform/display/Shape.h"
#include "platform/events/Event.h"

namespace app::managers {

using platform::core::Function;
using platform::events::Event;

struct ValidateManager::Enforcer {};

namespace {

std::shared_ptr<ValidateManager>& instanceSlot()
{
    static std::shared_ptr<ValidateManager> instance;
    return instance;
}

}  // namespace

ValidateManager::ValidateManager(Enforcer) : m_ticker(platform::core::make<platform::display::Shape>())
{
    m_ticker->visible(false);
}

std::shared_ptr<ValidateManager> ValidateManager::it()
{
    auto& instance = instanceSlot();
    if (!instance) {
        instance = platform::core::make<ValidateManager>(Enforcer{});
    }
    return instance;
}

void ValidateManager::regist(const Function& f)
{
    m_list.push_back(f);
    if (!m_listening) {
        m_listening = true;
        m_ticker->addEventListener(Event::ENTER_FRAME, Function::of(this, &ValidateManager::onEnterFrame));
    }
}

void ValidateManager::onEnterFrame(Event& /*event*/)
{
    // Entries queued by the calls of this tick wait for the next one.
    std::size_t count = m_list.size();
    // Taken out of m_list before the calls, because a called function may itself use regist and
    // grow the list. With A, B, C queued, the order is C, B, A; a D queued by C waits for the next
    // tick.
    std::vector<Function> due(m_list.end() - static_cast<std::ptrdiff_t>(count), m_list.end());
    m_list.erase(m_list.end() - static_cast<std::ptrdiff_t>(count), m_list.end());
    for (auto it = due.rbegin(); it != due.rend(); ++it) {
        it->call();
    }
    // If a call queued more, the listener stays, and m_listening, still true, has kept regist from
    // adding it again.
    if (m_list.empty()) {
        m_listening = false;
        m_ticker->removeEventListener(Event::ENTER_FRAME, Function::of(this, &ValidateManager::onEnterFrame));
    }
}

namespace testing {

void resetValidateManager()
{
    instanceSlot().reset();
}

}  // namespace testing

}  // namespace app::managers
