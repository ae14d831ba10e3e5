/*
 * Pins down a component's life from being added to its first finished update, mostly through a
 * Probe subclass that writes its commit and display list steps to a journal. The running fixture
 * owns that journal, and the tests compare the recorded sequence after stepping frames. Tests that
 * count passes call passFirstWait() first, so the layout manager's initial delay does not blur the
 * count. The rest cover sizes and percentages, event filtering, style resolution, measuring,
 * background drawing and the set-up of an application on the stage.
 */
#include "components/UIComponent.h"

#include "components/events/FlaxEvent.h"
#include "components/events/StyleEvent.h"
#include "components/events/ViewEvent.h"
#include "components/managers/LayoutManager.h"
#include "components/styles/properties/BackgroundStyle.h"
#include "platform/events/Event.h"
#include "tests/components/support/ComponentTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>

using components::UIComponent;
using components::events::FlaxEvent;
using components::events::StyleEvent;
using components::events::ViewEvent;
using components::managers::LayoutManager;
using components::managers::StyleManager;
using components::styles::CSSStyleDeclaration;
using platform::core::Function;
using platform::core::make;
using platform::core::Value;
using componenttest::block;
using platform::events::Event;

// Checked at compile time, so a component's place as a child and as an event target stays with one
// object.
static_assert(!std::is_copy_constructible_v<UIComponent> && !std::is_move_constructible_v<UIComponent>);

namespace {

// Records the validation steps of every probe, in order, as "name:step".
std::vector<std::string>* journal = nullptr;

class Probe : public UIComponent {
public:
    explicit Probe(std::string name) : m_name(std::move(name)) {}
    std::string className() const override { return "Probe"; }

    // Both hooks run at the end of their step and may invalidate again, which is how the tests
    // provoke further passes. An empty hook is skipped.
    std::function<void(Probe&)> onCommit;
    std::function<void(Probe&)> onUpdate;
    int childrenCreated = 0;

    void commitProperties() override
    {
        // The base step goes first, so whatever the hook marks comes after the component's own
        // work and is not part of it.
        UIComponent::commitProperties();
        note("properties");
        if (onCommit) {
            onCommit(*this);
        }
    }

protected:
    // Only counts and builds nothing, so a second creation would show up as 2.
    void createChildren() override { ++childrenCreated; }
    void updateDisplayList(double width, double height) override
    {
        UIComponent::updateDisplayList(width, height);
        note("displayList");
        if (onUpdate) {
            onUpdate(*this);
        }
    }

private:
    void note(const std::string& step)
    {
        // The pointer is null when no fixture is alive, and a probe then records nothing.
        if (journal) {
            journal->push_back(m_name + ":" + step);
        }
    }
    std::string m_name;
};

class UIComponentTest : public componenttest::ComponentTest {
protected:
    UIComponentTest() { journal = &steps; }
    // The journal points into this object, so it is cleared before steps is destroyed.
    ~UIComponentTest() override { journal = nullptr; }

    // Lets the manager's one-time first wait pass with a throwaway component.
    void passFirstWait()
    {
        auto warmUp = make<Probe>("warmUp");
        holder->addChild(warmUp);
        stepFrames(3);
        // Drops what the throwaway component recorded and traced, so the tests start counting from
        // zero.
        steps.clear();
        trace.clear();
    }

    std::vector<std::string> steps;
};

}  // namespace

TEST_F(UIComponentTest, ValidationRunsPropertiesParentsFirstAndDisplayListsChildrenFirst)
{
    passFirstWait();
    auto parent = make<Probe>("parent");
    auto child = make<Probe>("child");
    parent->addChild(child);
    holder->addChild(parent);
    // The holder gives its child level 0, while a component gives its own children its level plus
    // one.
    EXPECT_EQ(parent->nestLevel(), 0u);
    EXPECT_EQ(child->nestLevel(), 1u);
    stepFrames(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"parent:properties", "child:properties", "child:displayList",
                                               "parent:displayList"}));
    EXPECT_TRUE(parent->initialized());
    EXPECT_TRUE(child->initialized());
    EXPECT_TRUE(parent->visible());
}

TEST_F(UIComponentTest, OnePassPerFrameUntilNothingIsMarked)
{
    passFirstWait();
    auto probe = make<Probe>("p");
    int rounds = 0;
    // Each commit asks for a display list, and the first two display lists ask for properties again:
    // three passes on three ticks.
    probe->onCommit = [](Probe& self) { self.invalidateDisplayList(); };
    // The counter reaches 1 and 2 on the first two ticks and asks again each time. On the third it
    // reaches 3 and stops asking, so the fourth tick has nothing to do.
    probe->onUpdate = [&](Probe& self) {
        if (++rounds < 3) {
            self.invalidateProperties();
        }
    };
    holder->addChild(probe);
    int updates = 0;
    probe->addEventListener(FlaxEvent::UPDATE_COMPLETE, Function::of("updates", [&] { ++updates; }));
    for (int tick = 1; tick <= 4; ++tick) {
        stepFrames(1);
        // The component counts as initialized only once a pass ends with nothing left marked, so
        // this stays false on ticks 1 and 2.
        EXPECT_EQ(probe->initialized(), tick >= 3) << tick;
    }
    EXPECT_EQ(rounds, 3);
    EXPECT_EQ(trace.lines().size(), 3u);
    EXPECT_EQ(updates, 1);
}

TEST_F(UIComponentTest, InvalidationDuringThePhaseIsTakenInTheSameLoop)
{
    passFirstWait();
    auto first = make<Probe>("first");
    auto second = make<Probe>("second");
    holder->addChild(first);
    holder->addChild(second);
    stepFrames(1);
    steps.clear();
    trace.clear();
    // The second probe is marked while the property loop is still working on the first. One frame
    // and one trace line must cover both.
    first->onCommit = [&](Probe&) { second->invalidateProperties(); };
    first->invalidateProperties();
    stepFrames(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"first:properties", "second:properties"}));
    EXPECT_EQ(trace.lines().size(), 1u);
}

TEST_F(UIComponentTest, NestLevelWriteResortsTheQueue)
{
    passFirstWait();
    auto a = make<Probe>("a");
    auto b = make<Probe>("b");
    holder->addChild(a);
    holder->addChild(b);
    // Both probes are waiting by now and a was added first. Without a new sort it would commit
    // first in spite of its higher level.
    a->nestLevel(5);
    stepFrames(1);
    // Properties smallest level first: b (0) then a (5); display lists the other way.
    EXPECT_EQ(steps, (std::vector<std::string>{"b:properties", "a:properties", "a:displayList", "b:displayList"}));
}

TEST_F(UIComponentTest, LevelsComeOnlyFromAddChild)
{
    auto top = make<Probe>("top");
    auto middle = make<Probe>("middle");
    auto inner = make<Probe>("inner");
    auto late = make<Probe>("late");
    middle->nestLevel(2);
    middle->addChild(inner);
    EXPECT_EQ(inner->nestLevel(), 3u);
    // Adding writes the parent's level plus one over the 2 set by hand: 0 + 1 = 1. The inner probe
    // keeps the 3 it got when middle was at 2.
    top->addChild(middle);
    EXPECT_EQ(middle->nestLevel(), 1u);
    EXPECT_EQ(inner->nestLevel(), 3u) << "levels are not propagated downwards";
    // The container's own insertion assigns no level and does not initialise.
    top->platform::display::DisplayObjectContainer::addChildAt(late, 0);
    EXPECT_EQ(late->nestLevel(), 0u);
    EXPECT_EQ(late->childrenCreated, 0);
    holder->addChild(top);
    EXPECT_EQ(top->nestLevel(), 0u);
}

TEST_F(UIComponentTest, ValidatedBeforeAddedStaysInitializedAndNeverCreatesChildren)
{
    passFirstWait();
    auto probe = make<Probe>("p");
    // The probe has no parent yet, but marking it is enough to put it in the queue and have it
    // validated.
    probe->invalidateProperties();
    stepFrames(1);
    EXPECT_TRUE(probe->initialized());
    // Being initialized already, the probe skips the set-up that adding would otherwise start, so
    // createChildren() does not run.
    holder->addChild(probe);
    EXPECT_EQ(probe->childrenCreated, 0);
}

TEST_F(UIComponentTest, MovedBeforeItsFirstCycleIsBuiltOnce)
{
    auto parent = make<Probe>("parent");
    auto probe = make<Probe>("p");
    holder->addChild(probe);
    // Takes the probe out of the holder and adds it a second time before any frame has passed. The
    // set-up must not run twice.
    parent->addChild(probe);
    EXPECT_EQ(probe->childrenCreated, 1);
}

TEST_F(UIComponentTest, SizeWritesClampFixAndAnnounce)
{
    auto probe = make<Probe>("p");
    std::vector<std::string> notices;
    probe->addEventListener(ViewEvent::WIDTH_CHANGED, Function::of("w", [&] { notices.push_back("width"); }));
    // Widths below 3 are raised to 3.
    probe->width(1);
    EXPECT_EQ(probe->width(), 3);
    probe->percentWidth(150);
    EXPECT_EQ(probe->percentWidth(), 100);
    // A percentage above 100 is cut to 100, but a negative one is turned into NaN, which stands
    // for no percentage.
    probe->percentWidth(-5);
    EXPECT_TRUE(std::isnan(probe->percentWidth()));
    probe->percentWidth(40);
    probe->width(20);
    EXPECT_TRUE(std::isnan(probe->percentWidth())) << "writing width clears the percentage";
    probe->setWidth(20);
    // The two notices come from the widths 3 and 20. Percentage writes announce nothing, and
    // neither does writing 20 again.
    EXPECT_EQ(notices, (std::vector<std::string>{"width", "width"}));
    EXPECT_TRUE(probe->dispatchEvent(make<ViewEvent>(ViewEvent::WIDTH_CHANGED)));
    // Raising the minimum above the current 20 changes the width at once, without a validation.
    probe->minWidth(30);
    EXPECT_EQ(probe->width(), 30);
}

TEST_F(UIComponentTest, DisabledComponentSendsOnlyItsLifeCycleNotices)
{
    passFirstWait();
    auto probe = make<Probe>("p");
    std::vector<std::string> heard;
    for (const auto& type : {std::string("enabledChanged"), FlaxEvent::PREINITIALIZE, FlaxEvent::CREATION_COMPLETE,
                             FlaxEvent::UPDATE_COMPLETE, ViewEvent::WIDTH_CHANGED, std::string("custom")}) {
        // The handler copies type, because the loop variable is gone by the time the event comes,
        // and refers to heard, which lives until the end of the test.
        probe->addEventListener(type, Function::of("hear " + type, [&heard, type] { heard.push_back(type); }));
    }
    probe->enabled(false);
    probe->setWidth(50);
    EXPECT_FALSE(probe->dispatchEvent(make<Event>("custom")));
    holder->addChild(probe);
    stepFrames(2);
    // Three of the six types arrive. The width change, the custom event and the update notice are
    // held back while the component is disabled.
    EXPECT_EQ(heard, (std::vector<std::string>{"enabledChanged", "preinitialize", "creationComplete"}));
    EXPECT_FALSE(probe->mouseEnabled());
}

TEST_F(UIComponentTest, EnabledEventsGoOnlyToListeners)
{
    auto probe = make<Probe>("p");
    EXPECT_FALSE(probe->dispatchEvent(make<Event>("nobody")));
    // The second argument makes the event bubble, and such an event is sent although the probe has
    // no listener of its own.
    EXPECT_TRUE(probe->dispatchEvent(make<Event>("bubbling", true)));
}

TEST_F(UIComponentTest, StylesResolveGlobalBaseClassStyleNameThenInline)
{
    // The first number goes to backgroundAlpha and the second to borderThickness, where NaN leaves
    // the property undeclared. The object is not kept here: making it under a selector is enough
    // for the probe to find it.
    auto declare = [](const std::string& selector, double gap, double padding) {
        auto declaration = make<CSSStyleDeclaration>(selector);
        declaration->setStyle("backgroundAlpha", Value(gap));
        if (!std::isnan(padding)) {
            declaration->setStyle("borderThickness", Value(padding));
        }
    };
    double nan = std::nan("");
    declare("global", 0.1, 1);
    declare("UIComponent", 0.2, nan);
    declare("Probe", 0.3, 3);
    declare("special", 0.4, nan);
    auto probe = make<Probe>("p");
    probe->setStyle("styleName", Value("special"));
    probe->setStyle("borderThickness", Value(nan));  // an unset number hides nothing
    holder->addChild(probe);
    // All four declarations give an alpha and the most specific one, 0.4 from "special", wins. The
    // thickness is declared only in global as 1 and in Probe as 3, so 3 applies.
    EXPECT_EQ(probe->style()->backgroundAlpha(), 0.4);
    EXPECT_EQ(probe->style()->borderThickness(), 3);

    probe->setStyle("backgroundAlpha", Value(0.9));
    EXPECT_EQ(probe->style()->backgroundAlpha(), 0.4) << "inline values wait for the next resolution";
    probe->useClassStyle(false);
    // Starts a new resolution, which takes in both waiting changes: the inline 0.9 and the class
    // declaration that was switched off.
    StyleManager::it().dispatchEvent(make<StyleEvent>(StyleEvent::CSS_LOAD_COMPLETE, Value("")));
    EXPECT_EQ(probe->style()->backgroundAlpha(), 0.9);
    EXPECT_EQ(probe->style()->borderThickness(), 1) << "without the class declaration, global's value applies";
}

TEST_F(UIComponentTest, ResolutionForAnotherSelectorIsIgnored)
{
    auto probe = make<Probe>("p");
    holder->addChild(probe);
    probe->setStyle("backgroundAlpha", Value(0.5));
    // The event carries the selector that changed. This one is not the probe's, so the inline
    // value stays unresolved and the alpha stays NaN, meaning unset.
    probe->styleChangeHandler(make<StyleEvent>(StyleEvent::CHANGE, Value("SomethingElse")));
    EXPECT_TRUE(std::isnan(probe->style()->backgroundAlpha()));
    probe->styleChangeHandler(make<StyleEvent>(StyleEvent::CHANGE, Value("Probe")));
    EXPECT_EQ(probe->style()->backgroundAlpha(), 0.5);
}

TEST_F(UIComponentTest, PercentagesFollowAPlainParentOnlyWhileItIsTheParent)
{
    auto probe = make<Probe>("p");
    probe->percentWidth(50);  // no parent yet: follows nothing
    holder->addChild(probe);
    // The percentage was written without a parent, and being added later does not connect it, so
    // this resize leaves the width at 0.
    holder->dispatchEvent(make<Event>(Event::RESIZE));
    EXPECT_EQ(probe->width(), 0);

    auto frame = block(200, 100);
    frame->addChild(probe);
    probe->percentHeight(20);
    // Written again now that there is a parent, which is what ties the probe to its resize: 60
    // percent of 200 is 120 and 20 percent of 100 is 20.
    probe->percentWidth(60);
    frame->dispatchEvent(make<Event>(Event::RESIZE));
    EXPECT_EQ(probe->width(), 120);
    EXPECT_EQ(probe->height(), 20);

    // NaN drops the width axis only. The height goes on following and becomes 50 percent of 100.
    probe->percentWidth(std::nan(""));
    probe->percentHeight(50);
    frame->dispatchEvent(make<Event>(Event::RESIZE));
    EXPECT_EQ(probe->height(), 50) << "the other axis keeps following";

    auto former = frame;
    holder->addChild(probe);
    former->dispatchEvent(make<Event>(Event::RESIZE));
    EXPECT_EQ(probe->height(), 50) << "a former parent's resize is ignored";
}

TEST_F(UIComponentTest, MeasureCoversChildrenAndTheStoredSize)
{
    auto probe = make<Probe>("p");
    auto child = block(30, 10);
    child->x(-5);
    child->y(40);
    probe->addChild(child);
    probe->setWidth(10);
    // The child reaches from x -5 to 25 and down to y 50. Width is measured from 0 to the right
    // edge, so it is 25 and not 30, and it outweighs the stored width of 10.
    EXPECT_EQ(probe->measuredWidth(), 25);
    EXPECT_EQ(probe->measuredHeight(), 50);
    EXPECT_EQ(probe->measuredSize()->x, -5);
}

TEST_F(UIComponentTest, SolidBackgroundDrawsAnInsetLineAndOtherWordsDrawNothing)
{
    auto probe = make<Probe>("p");
    probe->setWidth(20);
    probe->setHeight(10);
    probe->style()->borderStyle("dotted");
    probe->style()->backgroundColor(0xFF0000);
    probe->drawBackground();
    EXPECT_TRUE(probe->getBounds(probe).isEmpty());
    probe->style()->borderStyle("solid");
    probe->drawBackground();
    // The line is 1 thick and centred on its path, so the path is inset by 0.5 on each side.
    // getRect() leaves the line out and gives 19 x 9; getBounds() includes it and gives the full
    // 20 x 10.
    EXPECT_EQ(probe->getRect(probe), platform::display::Rectangle(0.5, 0.5, 19, 9));
    EXPECT_EQ(probe->getBounds(probe), platform::display::Rectangle(0, 0, 20, 10));
}

namespace {

class App : public UIComponent {
public:
    App()
    {
        // Set before the application set-up so that the test can see it replaced by 100.
        percentWidth(50);
        setAsApplication("exactFit", "T");
    }
    std::string className() const override { return "App"; }
    int stageSetUps = 0;

protected:
    void stageInitialized() override { ++stageSetUps; }
};

}  // namespace

TEST_F(UIComponentTest, ApplicationSetUpConfiguresTheStageWhenItGetsThere)
{
    auto app = make<App>();
    int resizes = 0;
    stage->addEventListener(Event::RESIZE, Function::of("resizes", [&] { ++resizes; }));
    EXPECT_EQ(app->stageSetUps, 0);
    stage->addChild(app);
    // The hook waits for the stage: it has not run after construction and runs once when the
    // component is added.
    EXPECT_EQ(app->stageSetUps, 1);
    EXPECT_EQ(stage->scaleMode(), "exactFit");
    EXPECT_EQ(stage->align(), "T");
    EXPECT_EQ(app->percentWidth(), 100);
    EXPECT_EQ(app->style()->borderStyle(), "solid");
    // Nothing may be announced during addChild() itself; the notice belongs to the next frame.
    EXPECT_EQ(resizes, 0);
    stepFrames(1);
    EXPECT_EQ(resizes, 1) << "the stage announces a resize one frame later";
    EXPECT_EQ(app->width(), 1024);
}
