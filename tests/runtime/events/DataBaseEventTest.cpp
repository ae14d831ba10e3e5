/*
 * Checks an event that carries one data value, and a dispatcher that is exercised with such
 * events. The event test follows the value through construction, cloning and text output. The
 * dispatcher tests look at the flag that dispatching returns and at the target a listener sees.
 */
#include "runtime/events/DataBaseEvent.h"

#include "runtime/core/EventDispatcherExtends.h"

#include "tests/support/EventRecorder.h"

#include <gtest/gtest.h>

namespace runtime::events {
namespace {

using platform::core::make;
using platform::core::Value;

TEST(DataBaseEvent, CloneIsAPlainDataBaseEventWithEveryField)
{
    auto payload = Value::record({{"k", 1}});
    auto event = make<DataBaseEvent>(DataBaseEvent::CHANGE, payload, true, true);
    auto copy = std::dynamic_pointer_cast<DataBaseEvent>(event->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->type(), "DataBaseEvent/change");
    EXPECT_EQ(copy->data(), payload);
    EXPECT_TRUE(copy->bubbles());
    EXPECT_TRUE(copy->cancelable());
    // An event made from a type alone has null data.
    EXPECT_TRUE(make<DataBaseEvent>("x")->data().isNull());
    EXPECT_EQ(event->toString(),
              "[DataBaseEvent type=\"DataBaseEvent/change\" bubbles=true cancelable=true eventPhase=0 data=[object Object]]");
}

TEST(EventDispatcherExtends, DeliversOnlyWhenSomeoneListensOrTheEventBubbles)
{
    auto dispatcher = make<core::EventDispatcherExtends>();
    auto recorder = make<support::EventRecorder>();
    EXPECT_FALSE(dispatcher->dispatchEvent(make<DataBaseEvent>("nobody")));
    recorder->listen(dispatcher, "heard", "d");
    EXPECT_TRUE(dispatcher->dispatchEvent(make<DataBaseEvent>("heard")));
    // Nobody listens for this type, and it still returns true because its third argument makes it
    // bubble. The recorder's list confirms that only "heard" was delivered.
    EXPECT_TRUE(dispatcher->dispatchEvent(make<DataBaseEvent>("bubbling", nullptr, true)));
    EXPECT_EQ(recorder->types(), std::vector<std::string>{"heard"});
}

TEST(EventDispatcherExtends, EventsNameTheObjectItWorksFor)
{
    auto owner = make<platform::events::EventDispatcher>();
    auto dispatcher = make<core::EventDispatcherExtends>(owner);
    std::shared_ptr<platform::events::EventDispatcher> seen;
    dispatcher->addEventListener("t", platform::core::Function::of(owner, "listener", [&](std::shared_ptr<platform::events::Event> e) {
        seen = e->target();
    }));
    dispatcher->dispatchEvent(make<DataBaseEvent>("t"));
    // The target is the object passed to the dispatcher's constructor, not the dispatcher on which
    // the listener was added.
    EXPECT_EQ(seen, owner);
}

}  // namespace
}  // namespace runtime::events
