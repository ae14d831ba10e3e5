/*
 * Builds one mouse, one touch and one orientation event with telling field values, then checks
 * their printed text and that their clones match in text, type and fields. A table pairs each
 * event with its text and a comparison for its own type, and a single loop runs them all. A
 * separate test checks what happens to an event when its related object goes away.
 */
#include "platform/events/EventDispatcher.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/StageOrientationEvent.h"
#include "platform/events/TouchEvent.h"

#include <gtest/gtest.h>

#include <functional>

namespace platform::events {
namespace {

using core::make;

// Every pointer-family event: clone copies every field and toString prints them.
TEST(PointerEvents, CloneCopiesEveryFieldAndToStringPrintsThem)
{
    // Has to stay alive through the whole test, since events hold it weakly and both the prints
    // and the comparisons need it.
    auto related = make<EventDispatcher>();
    auto mouse = make<MouseEvent>(MouseEvent::CLICK, true, false, 1.5, 2, related, true, false, true, true, 3);
    // Stage coordinates are not constructor arguments. Setting them afterwards also checks that
    // clone() copies values assigned later.
    mouse->stageX(10);
    mouse->stageY(20);
    // The 7 is the touch point's id, followed by the primary flag, local position 1 and 2, size 3
    // and 4, and pressure 0.5. The modifier keys are left out and print as false.
    auto touch = make<TouchEvent>(TouchEvent::TOUCH_TAP, true, false, 7, true, 1, 2, 3, 4, 0.5, related);
    touch->stageX(10);
    touch->stageY(20);
    auto turn = make<StageOrientationEvent>(StageOrientationEvent::ORIENTATION_CHANGE, false, true, "default",
                                            "rotatedLeft");
    struct Case {
        std::shared_ptr<Event> event;
        std::string text;
        // Needed beside the text because a related object prints only as "object". Comparing the
        // pointers shows that the clone refers to the same one.
        std::function<bool(const Event&, const Event&)> sameFields;
    };
    const Case cases[] = {
        {mouse,
         "[MouseEvent type=\"click\" bubbles=true cancelable=false eventPhase=0 localX=1.5 localY=2 stageX=10 "
         "stageY=20 relatedObject=object ctrlKey=true altKey=false shiftKey=true buttonDown=true delta=3]",
         [](const Event& a, const Event& b) {
             // The casts are unchecked, so each comparison must sit in the row of its own event
             // type, and clone() must return that type.
             const auto& x = static_cast<const MouseEvent&>(a);
             const auto& y = static_cast<const MouseEvent&>(b);
             return x.localX() == y.localX() && x.stageY() == y.stageY() && x.relatedObject() == y.relatedObject() &&
                    x.ctrlKey() == y.ctrlKey() && x.delta() == y.delta() && x.buttonDown() == y.buttonDown();
         }},
        {touch,
         "[TouchEvent type=\"touchTap\" bubbles=true cancelable=false eventPhase=0 touchPointID=7 "
         "isPrimaryTouchPoint=true localX=1 localY=2 stageX=10 stageY=20 sizeX=3 sizeY=4 pressure=0.5 "
         "relatedObject=object ctrlKey=false altKey=false shiftKey=false]",
         [](const Event& a, const Event& b) {
             const auto& x = static_cast<const TouchEvent&>(a);
             const auto& y = static_cast<const TouchEvent&>(b);
             return x.touchPointID() == y.touchPointID() && x.isPrimaryTouchPoint() == y.isPrimaryTouchPoint() &&
                    x.stageX() == y.stageX() && x.sizeY() == y.sizeY() && x.pressure() == y.pressure() &&
                    x.relatedObject() == y.relatedObject();
         }},
        {turn,
         "[StageOrientationEvent type=\"orientationChange\" bubbles=false cancelable=true eventPhase=0 "
         "beforeOrientation=\"default\" afterOrientation=\"rotatedLeft\"]",
         [](const Event& a, const Event& b) {
             const auto& x = static_cast<const StageOrientationEvent&>(a);
             const auto& y = static_cast<const StageOrientationEvent&>(b);
             return x.beforeOrientation() == y.beforeOrientation() && x.afterOrientation() == y.afterOrientation();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event->type());
        EXPECT_EQ(c.event->toString(), c.text);
        auto copy = c.event->clone();
        EXPECT_EQ(copy->toString(), c.text);
        // typeid on a reference to a polymorphic object gives its real type, so a clone that came
        // back as a plain base event would fail here.
        const auto& copied = *copy;
        const auto& source = *c.event;
        EXPECT_EQ(typeid(copied), typeid(source));
        EXPECT_TRUE(c.sameFields(*copy, *c.event));
    }
}

TEST(PointerEvents, TheRelatedObjectIsHeldWeakly)
{
    auto related = make<EventDispatcher>();
    MouseEvent event(MouseEvent::MOUSE_OUT, true, false, 0, 0, related);
    // Drops the only owner. The event must then report null instead of keeping the object alive or
    // returning a stale pointer.
    related.reset();
    EXPECT_EQ(event.relatedObject(), nullptr);
}

}  // namespace
}  // namespace platform::events
