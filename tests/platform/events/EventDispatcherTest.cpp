/*
 * Sends events through single dispatchers and through a small parent chain, and checks who hears
 * them, in which order and in which phase. It also covers changes to the listener list during a
 * dispatch, stopping, cancelling, and sending an event on from inside a listener. The last test
 * checks the printed form of several event types and of their clones. Listeners write into
 * counters and lists local to each test, which the assertions read after the dispatch returns.
 */
#include "platform/events/EventDispatcher.h"

#include "platform/events/IOErrorEvent.h"
#include "platform/events/ProgressEvent.h"
#include "platform/events/StatusEvent.h"
#include "tests/support/EventRecorder.h"

#include <gtest/gtest.h>

using platform::core::Function;
using platform::core::make;
using platform::events::Event;
using platform::events::EventDispatcher;
using platform::events::EventPhase;
using Entry = support::EventRecorder::Entry;

namespace {

// A dispatcher with a parent, standing in for the display tree's chain.
class Node : public EventDispatcher {
public:
    // Weak, so a node does not keep its parent alive. The test must hold every node of the chain
    // itself.
    std::weak_ptr<Node> parent;

protected:
    // Gives the dispatcher the next object up. An unset or expired parent locks to null, which
    // marks the top of the chain.
    std::shared_ptr<EventDispatcher> eventParent() const override { return parent.lock(); }
};

// Counts its calls through a bound method, so a test can build the same listener more than once
// from object and method.
class Listener : public platform::core::Object {
public:
    void onEvent(Event&) { ++calls; }
    int calls = 0;
};

}  // namespace

TEST(EventDispatcher, AddingTheSameListenerTwiceKeepsOne)
{
    auto dispatcher = make<EventDispatcher>();
    auto listener = make<Listener>();
    dispatcher->addEventListener("ping", Function::of(listener, &Listener::onEvent));
    // This is a newly built Function, so it counts as a duplicate only if equality looks at the
    // object and the method. The removal below, with a third one, relies on the same rule.
    dispatcher->addEventListener("ping", Function::of(listener, &Listener::onEvent));
    dispatcher->dispatchEvent(make<Event>("ping"));
    EXPECT_EQ(listener->calls, 1);
    dispatcher->removeEventListener("ping", Function::of(listener, &Listener::onEvent));
    EXPECT_FALSE(dispatcher->hasEventListener("ping"));
}

TEST(EventDispatcher, PriorityThenRegistrationOrder)
{
    auto dispatcher = make<EventDispatcher>();
    std::vector<std::string> order;
    dispatcher->addEventListener("e", Function::of("a", [&] { order.push_back("a"); }));
    // The false keeps this out of the capture phase and 5 is the priority. It runs ahead of "a",
    // which was added earlier at the default priority, while "a" and "c" keep the order they were
    // added in.
    dispatcher->addEventListener("e", Function::of("b", [&] { order.push_back("b"); }), false, 5);
    dispatcher->addEventListener("e", Function::of("c", [&] { order.push_back("c"); }));
    dispatcher->dispatchEvent(make<Event>("e"));
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "c"}));
}

TEST(EventDispatcher, ListenerRemovedDuringDispatchIsNotCalled)
{
    auto dispatcher = make<EventDispatcher>();
    bool secondCalled = false;
    auto second = Function::of("second", [&] { secondCalled = true; });
    // Runs before "second" and removes it while the dispatch is under way, so the removal must
    // take effect at once.
    dispatcher->addEventListener("e", Function::of("first", [&] { dispatcher->removeEventListener("e", second); }));
    dispatcher->addEventListener("e", second);
    // Added during dispatch: heard from the next dispatch on.
    int lateCalls = 0;
    dispatcher->addEventListener("e", Function::of("adder", [&] {
        dispatcher->addEventListener("e", Function::of("late", [&] { ++lateCalls; }));
    }));
    dispatcher->dispatchEvent(make<Event>("e"));
    EXPECT_FALSE(secondCalled);
    EXPECT_EQ(lateCalls, 0);
    // "adder" runs again here, but what it adds in this round must wait too, so the count ends at
    // 1.
    dispatcher->dispatchEvent(make<Event>("e"));
    EXPECT_EQ(lateCalls, 1);
}

TEST(EventDispatcher, CaptureTargetAndBubblePhasesAlongTheChain)
{
    auto root = make<Node>();
    auto middle = make<Node>();
    auto leaf = make<Node>();
    middle->parent = root;
    leaf->parent = middle;
    auto recorder = make<support::EventRecorder>();
    // The true registers for the capture phase, on the way down. The same object also listens
    // without it for the way back up.
    recorder->listen(root, "e", "root", true);
    recorder->listen(root, "e", "root");
    recorder->listen(middle, "e", "middle", true);
    recorder->listen(middle, "e", "middle");
    recorder->listen(leaf, "e", "leaf", true);
    recorder->listen(leaf, "e", "leaf");

    leaf->dispatchEvent(make<Event>("e", true));
    // Down from the root, then the target, then up again. The leaf has two listeners but only one
    // entry, so its capture listener and its ordinary one are not both called at the target.
    EXPECT_EQ(recorder->entries(), (std::vector<Entry>{{"e", EventPhase::Capturing, "root"},
                                                       {"e", EventPhase::Capturing, "middle"},
                                                       {"e", EventPhase::AtTarget, "leaf"},
                                                       {"e", EventPhase::Bubbling, "middle"},
                                                       {"e", EventPhase::Bubbling, "root"}}));
    recorder->clear();
    leaf->dispatchEvent(make<Event>("e", false));
    // Without bubbling the way up drops out, leaving root and middle capturing plus the leaf: 3
    // entries.
    EXPECT_EQ(recorder->entries().size(), 3u);
    EXPECT_TRUE(leaf->willTrigger("e"));
    EXPECT_FALSE(leaf->willTrigger("other"));
}

TEST(EventDispatcher, StopPropagationFinishesTheCurrentObject)
{
    auto parent = make<Node>();
    auto child = make<Node>();
    child->parent = parent;
    int childCalls = 0;
    int parentCalls = 0;
    child->addEventListener("e", Function::of("stop", [&](Event& e) {
        ++childCalls;
        // Stops the walk to the parent but not the object's remaining listeners, so "more" still
        // runs and the child counts 2.
        e.stopPropagation();
    }));
    child->addEventListener("e", Function::of("more", [&] { ++childCalls; }));
    parent->addEventListener("e", Function::of("parent", [&] { ++parentCalls; }));
    child->dispatchEvent(make<Event>("e", true));
    EXPECT_EQ(childCalls, 2);
    EXPECT_EQ(parentCalls, 0);
}

TEST(EventDispatcher, ADispatchedEventIsClonedWhenSentAgain)
{
    auto a = make<EventDispatcher>();
    auto b = make<EventDispatcher>();
    std::shared_ptr<Event> heard;
    // Takes the shared pointer, not a reference, so the event can be kept and examined after the
    // dispatch.
    b->addEventListener("ioError", Function::of("keep", [&](const std::shared_ptr<Event>& e) { heard = e; }));
    // Sends on an event that is still being dispatched by "a". Reusing the same object would
    // overwrite its target, so "b" must deliver a clone.
    a->addEventListener("ioError", Function::of("forward", [&](const std::shared_ptr<Event>& e) { b->dispatchEvent(e); }));
    auto original = make<platform::events::IOErrorEvent>("ioError", false, false, "gone", 2032);
    a->dispatchEvent(original);
    ASSERT_TRUE(heard);
    EXPECT_NE(heard, original);
    // The cast succeeds only if the clone kept its concrete type, and with it the text and error
    // number.
    auto copy = std::dynamic_pointer_cast<platform::events::IOErrorEvent>(heard);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->text(), "gone");
    EXPECT_EQ(copy->errorID(), 2032);
    EXPECT_EQ(copy->target(), b);
}

TEST(EventDispatcher, CancelledEventReportsFalse)
{
    auto dispatcher = make<EventDispatcher>();
    dispatcher->addEventListener("e", Function::of("cancel", [](Event& e) { e.preventDefault(); }));
    // The same listener cancels both events, but preventDefault() counts only where the last
    // argument made the event cancelable. The second dispatch therefore still returns true.
    EXPECT_FALSE(dispatcher->dispatchEvent(make<Event>("e", false, true)));
    EXPECT_TRUE(dispatcher->dispatchEvent(make<Event>("e", false, false)));
}

TEST(EventFamily, CloneCopiesEveryFieldAndToStringPrintsThem)
{
    struct Case {
        std::shared_ptr<Event> event;
        std::string text;
    };
    // Each text is the full expected print. The phase is 0 because none of these events has been
    // dispatched.
    const Case cases[] = {
        {make<Event>("complete"), "[Event type=\"complete\" bubbles=false cancelable=false eventPhase=0]"},
        {make<platform::events::ProgressEvent>("progress", false, false, 10, 20),
         "[ProgressEvent type=\"progress\" bubbles=false cancelable=false eventPhase=0 bytesLoaded=10 bytesTotal=20]"},
        {make<platform::events::StatusEvent>("status", false, false, "LOG", "hello"),
         "[StatusEvent type=\"status\" bubbles=false cancelable=false eventPhase=0 code=\"LOG\" level=\"hello\"]"},
        {make<platform::events::IOErrorEvent>("ioError", true, false, "x", 7),
         "[IOErrorEvent type=\"ioError\" bubbles=true cancelable=false eventPhase=0 text=\"x\" errorID=7]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.event->toString(), c.text);
        // Comparing the clone's print with the same text shows any printed field that clone()
        // failed to carry over.
        EXPECT_EQ(c.event->clone()->toString(), c.text);
    }
}
