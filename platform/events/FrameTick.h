#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform::events {

class EventDispatcher;

namespace testing {
void resetFrameTick();
}

// The frame tick: every dispatcher with an "enterFrame" listener, on the display tree or not, gets one
// "enterFrame" per frame, in the order it subscribed. Something that subscribes during a tick gets its first
// tick on the next one. Subscribers are held weakly. The main loop drives it: beginTick() at the start of a
// frame, deliver() in the frame's tick step.
class FrameTick final {
public:
    static FrameTick& instance();

    void subscribe(const std::shared_ptr<EventDispatcher>& dispatcher);
    void unsubscribe(const EventDispatcher* dispatcher);
    // A callback that runs before every dispatcher of the same tick (the tween engine's step); held strongly.
    // The returned id removes it.
    int addHandler(std::function<void()> handler);
    void removeHandler(int id);

    void beginTick();
    void deliver();
    std::uint64_t tickCount() const { return m_tick; }
    std::size_t subscriberCount() const { return m_subscribers.size(); }

private:
    struct Subscriber {
        std::weak_ptr<EventDispatcher> dispatcher;
        const EventDispatcher* address = nullptr;
        std::uint64_t since = 0;
    };
    struct Handler {
        int id = 0;
        std::function<void()> run;
        std::uint64_t since = 0;
    };

    std::vector<Subscriber> m_subscribers;
    std::vector<Handler> m_handlers;
    std::uint64_t m_tick = 0;
    bool m_inTick = false;
    int m_nextHandlerId = 1;

    friend void testing::resetFrameTick();
};

}  // namespace platform::events
