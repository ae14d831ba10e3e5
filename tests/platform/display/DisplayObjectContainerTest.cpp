#include "platform/display/DisplayObjectContainer.h"

#include "platform/core/Error.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/display/StageFixture.h"

#include <gtest/gtest.h>

namespace platform::display {
namespace {

using core::make;
using events::EventPhase;
using Entry = support::EventRecorder::Entry;

std::shared_ptr<Shape> named(const std::string& name)
{
    auto shape = make<Shape>();
    shape->name(name);
    return shape;
}

std::string order(const DisplayObjectContainer& container)
{
    std::string names;
    for (const auto& child : container.childList()) {
        names += child->name();
    }
    return names;
}

class ContainerTest : public support::StageTest {
protected:
    void SetUp() override
    {
        for (const char* name : {"a", "b", "c", "d"}) {
            parent->addChild(named(name));
        }
    }
    std::shared_ptr<Sprite> parent = make<Sprite>();
};

TEST_F(ContainerTest, IndexOperations)
{
    EXPECT_EQ(order(*parent), "abcd");
    parent->addChildAt(named("x"), 1);
    EXPECT_EQ(order(*parent), "axbcd");
    parent->setChildIndex(parent->getChildByName("a"), 4);
    EXPECT_EQ(order(*parent), "xbcda");
    parent->swapChildrenAt(0, 4);
    EXPECT_EQ(order(*parent), "abcdx");
    parent->swapChildren(parent->getChildByName("b"), parent->getChildByName("d"));
    EXPECT_EQ(order(*parent), "adcbx");
    EXPECT_EQ(parent->getChildIndex(parent->getChildByName("c")), 2);
    parent->removeChildAt(0);
    EXPECT_EQ(order(*parent), "dcbx");
    parent->addChild(parent->getChildAt(0));  // re-adding moves to the top
    EXPECT_EQ(order(*parent), "cbxd");
    parent->removeChildren(1, 2);
    EXPECT_EQ(order(*parent), "cd");
    parent->removeChildren();
    EXPECT_EQ(parent->numChildren(), 0);
}

TEST_F(ContainerTest, GetChildByNameGivesTheFirstMatch)
{
    auto second = named("a");
    parent->addChild(second);
    EXPECT_EQ(parent->getChildByName("a"), parent->getChildAt(0));
    EXPECT_EQ(parent->getChildByName("none"), nullptr);
}

TEST_F(ContainerTest, AddingElsewhereTakesTheChildFromItsParent)
{
    auto other = make<Sprite>();
    auto b = parent->getChildByName("b");
    other->addChild(b);
    EXPECT_EQ(order(*parent), "acd");
    EXPECT_EQ(b->parent(), other);
    EXPECT_TRUE(other->contains(b));
    EXPECT_FALSE(parent->contains(b));
    EXPECT_TRUE(parent->contains(parent));
}

TEST_F(ContainerTest, ErrorsCarryTheRuntimesMessages)
{
    auto stranger = named("s");
    auto child = make<Sprite>();
    parent->addChild(child);
    auto expectThrow = [](auto call, const std::string& message) {
        try {
            call();
            ADD_FAILURE() << "no error for: " << message;
        } catch (const core::Error& error) {
            EXPECT_EQ(error.message(), message);
        }
    };
    expectThrow([&] { parent->removeChild(stranger); },
                "Error #2025: The supplied DisplayObject must be a child of the caller.");
    expectThrow([&] { parent->getChildAt(99); }, "Error #2006: The supplied index is out of bounds.");
    expectThrow([&] { parent->addChildAt(stranger, -1); }, "Error #2006: The supplied index is out of bounds.");
    expectThrow([&] { parent->addChild(nullptr); }, "Error #2007: Parameter child must be non-null.");
    expectThrow([&] { parent->addChild(parent); }, "Error #2024: An object cannot be added as a child of itself.");
    expectThrow([&] { child->addChild(parent); },
                "Error #2150: An object cannot be added as a child to one of it's children (or children's children, "
                "etc.).");
    expectThrow([&] { parent->removeChildren(3, 1); }, "Error #2006: The supplied index is out of bounds.");
    EXPECT_THROW(parent->getChildAt(-1), core::RangeError);
}

TEST_F(ContainerTest, NoticesOnAddingAndRemovingASubtreeOnStage)
{
    auto recorder = make<support::EventRecorder>();
    auto child = make<Sprite>();
    child->name("child");
    auto grandchild = named("grandchild");
    child->addChild(grandchild);
    for (const auto& type : {events::Event::ADDED, events::Event::ADDED_TO_STAGE, events::Event::REMOVED,
                             events::Event::REMOVED_FROM_STAGE}) {
        recorder->listen(child, type, "child");
        recorder->listen(grandchild, type, "grandchild");
        recorder->listen(stage, type, "stage");
    }
    stage->addChild(parent);
    recorder->clear();

    parent->addChild(child);
    parent->removeChild(child);
    std::vector<Entry> expected = {
        {"added", EventPhase::AtTarget, "child"},
        {"added", EventPhase::Bubbling, "stage"},
        {"addedToStage", EventPhase::AtTarget, "child"},
        {"addedToStage", EventPhase::AtTarget, "grandchild"},
        {"removed", EventPhase::AtTarget, "child"},
        {"removed", EventPhase::Bubbling, "stage"},
        {"removedFromStage", EventPhase::AtTarget, "child"},
        {"removedFromStage", EventPhase::AtTarget, "grandchild"},
    };
    EXPECT_EQ(recorder->entries(), expected);
}

// Records its lifecycle hooks and whether the object was already (or still) a child when each ran.
class Watched : public Sprite {
public:
    std::vector<std::string> log;

protected:
    void beforeAddedNotice() override { log.push_back(parent() ? "added:inTree" : "added:alone"); }
    void beforeAddedToStageNotice() override { log.push_back(stage() ? "addedToStage:onStage" : "addedToStage:off"); }
    void beforeRemovedNotice() override { log.push_back(parent() ? "removed:inTree" : "removed:alone"); }
    void beforeRemovedFromStageNotice() override
    {
        log.push_back(stage() ? "removedFromStage:onStage" : "removedFromStage:off");
    }
};

TEST_F(ContainerTest, LifecycleHooksRunWhileTheObjectIsInPlace)
{
    auto watched = make<Watched>();
    stage->addChild(parent);
    parent->addChild(watched);
    parent->removeChild(watched);
    std::vector<std::string> expected = {"added:inTree", "addedToStage:onStage", "removed:inTree",
                                         "removedFromStage:onStage"};
    EXPECT_EQ(watched->log, expected);
}

TEST_F(ContainerTest, AListenerMayRemoveTheChildDuringItsNotice)
{
    stage->addChild(parent);
    auto child = make<Sprite>();
    child->addEventListener(events::Event::ADDED_TO_STAGE,
                            core::Function::of("leave", [weak = std::weak_ptr<Sprite>(child)](events::Event&) {
                                if (auto c = weak.lock(); c && c->parent()) {
                                    c->parent()->removeChild(c);
                                }
                            }));
    parent->addChild(child);
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(parent->numChildren(), 4);
}

TEST_F(ContainerTest, AChildOutlivingItsContainerForgetsIt)
{
    auto child = parent->getChildAt(0);
    parent.reset();
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(child->stage(), nullptr);
}

}  // namespace
}  // namespace platform::display
