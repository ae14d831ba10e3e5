#pragma once

#include "platform/core/Function.h"
#include "platform/core/Object.h"

#include <memory>
#include <vector>

namespace platform::display {
class Shape;
}
namespace platform::events {
class Event;
}

namespace app::managers {

namespace testing {
// Drops the queue with whatever waits in it; the next it() makes a new one.
void resetValidateManager();
}  // namespace testing

// The app's next-frame queue (a namesake of the runtime's frame scheduler, with its own rules): every function
// queued before a tick runs on that tick, the last queued first, and a function queued twice runs twice. It ticks
// through an invisible display object off the tree, and listens only while something waits.
class ValidateManager final : public platform::core::Object {
    struct Enforcer;

public:
    explicit ValidateManager(Enforcer);
    static std::shared_ptr<ValidateManager> it();

    // Queues f, called without arguments on the next frame.
    void regist(const platform::core::Function& f);

    std::size_t pendingCount() const { return m_list.size(); }

private:
    friend void testing::resetValidateManager();

    void onEnterFrame(platform::events::Event& event);

    std::shared_ptr<platform::display::Shape> m_ticker;
    std::vector<platform::core::Function> m_list;  // `_list`, in the order of queueing
    bool m_listening = false;
};

}  // namespace app::managers
