/*
 * Checks how VBox and Box place and size their children over successive frames. A test builds a
 * box, adds it to holder, steps the loop and reads positions and sizes back; adding alone lays
 * nothing out, so the number of frames stepped is part of the expectation. TabBar supplies a known
 * stack of 5 * 40 + 4 * 6 = 224, from which several of the expected numbers derive.
 */
#include "components/containers/VBox.h"

#include "components/events/FlaxEvent.h"
#include "components/styles/properties/LayoutStyle.h"
#include "tests/components/support/ComponentTest.h"

#include <gtest/gtest.h>

using components::UIComponent;
using components::containers::Box;
using components::containers::VBox;
using components::events::FlaxEvent;
using platform::core::Function;
using platform::core::make;
using platform::core::Value;
using componenttest::block;
using platform::display::DisplayObject;

namespace {

// A tab bar as the app builds one: five blocks 40 high and 30 to 50 wide made in createChildren, gap 6.
class TabBar : public VBox {
public:
    TabBar() { setStyle("verticalGap", Value(6)); }
    std::string className() const override { return "TabBar"; }

    // Filled by createChildren in the order the blocks are added, so an index here is also the
    // place in the stack.
    std::vector<std::shared_ptr<platform::display::Sprite>> tabs;

protected:
    void createChildren() override
    {
        for (double width : {30.0, 40.0, 50.0, 40.0, 30.0}) {
            tabs.push_back(componenttest::block(width, 40));
            addChild(tabs.back());
        }
    }
};

class VBoxTest : public componenttest::ComponentTest {
protected:
    std::vector<double> ys(const std::vector<std::shared_ptr<platform::display::Sprite>>& members) const
    {
        std::vector<double> result;
        for (const auto& member : members) {
            result.push_back(member->y());
        }
        return result;
    }
};

// A component of a given stored size, for percentage members.
class Panel : public UIComponent {
public:
    std::string className() const override { return "Panel"; }
};

}  // namespace

TEST_F(VBoxTest, TabBarLaysOutOnTheSecondTickAndShowsOnTheThird)
{
    auto bar = make<TabBar>();
    int creations = 0;
    // Attached before the box joins holder, so that no completion can be missed.
    bar->addEventListener(FlaxEvent::CREATION_COMPLETE, Function::of("count", [&] { ++creations; }));
    holder->addChild(bar);
    EXPECT_FALSE(bar->visible());

    stepFrames(1);  // the manager's one-time wait
    EXPECT_EQ(ys(bar->tabs), (std::vector<double>{0, 0, 0, 0, 0}));

    stepFrames(1);  // the pass lays out and sizes the box, which marks it for properties
    // One step is a block and a gap, 40 + 6 = 46. The box takes the width of the widest block, 50,
    // and the others are centred in it: (50 - 30) / 2 = 10 for the first, 0 for the third.
    EXPECT_EQ(ys(bar->tabs), (std::vector<double>{0, 46, 92, 138, 184}));
    EXPECT_EQ(bar->width(), 50);
    EXPECT_EQ(bar->height(), 224);
    EXPECT_EQ(bar->tabs[0]->x(), 10);
    EXPECT_EQ(bar->tabs[2]->x(), 0);
    EXPECT_FALSE(bar->visible());
    EXPECT_FALSE(bar->initialized());

    stepFrames(1);  // the commit pass ends the cycle
    EXPECT_TRUE(bar->visible());
    EXPECT_TRUE(bar->initialized());
    EXPECT_EQ(creations, 1);
    // One line for the layout pass and one for the commit pass; the waiting frame before them
    // leaves none.
    EXPECT_EQ(trace.lines(), (std::vector<std::string>(2, "[object LayoutManager] doPhasedInstantiation : do validate")));

    stepFrames(3);
    EXPECT_EQ(trace.lines().size(), 2u) << "no pass runs while nothing is invalidated";
}

TEST_F(VBoxTest, FixedHeightShiftsTheStackByVerticalAlign)
{
    struct Case {
        const char* align;
        double shift;
    };
    // The stack of 224 leaves 300 - 224 = 76 free: middle moves it by half, 38, and bottom by the
    // whole 76. The height set by hand stays at 300 and does not shrink to the stack.
    for (const Case& c : {Case{"middle", 38}, Case{"bottom", 76}, Case{"top", 0}}) {
        SCOPED_TRACE(c.align);
        resetToolkit();
        auto bar = make<TabBar>();
        bar->height(300);
        bar->setStyle("verticalAlign", Value(c.align));
        holder->addChild(bar);
        stepFrames(3);
        EXPECT_EQ(ys(bar->tabs), (std::vector<double>{c.shift, c.shift + 46, c.shift + 92, c.shift + 138, c.shift + 184}));
        EXPECT_EQ(bar->height(), 300);
        EXPECT_EQ(bar->width(), 50);
        holder->removeChild(bar);
    }
}

TEST_F(VBoxTest, ShrinkingBoxAlignsWithinItsOldHeightBeforeSizingItself)
{
    auto bar = make<TabBar>();
    holder->addChild(bar);
    stepFrames(3);
    bar->removeChild(bar->tabs.back());
    bar->tabs.pop_back();
    stepFrames(2);
    // Four blocks need 4 * 40 + 3 * 6 = 178. They are centred in the old height of 224, (224 -
    // 178) / 2 = 23, and the box then ends where the shifted stack ends, 23 + 178 = 201.
    EXPECT_EQ(bar->tabs[0]->y(), 23);
    EXPECT_EQ(bar->height(), 201);
}

TEST_F(VBoxTest, PaddingsAndAlignmentsPlaceMembersAcross)
{
    struct Case {
        const char* align;
        double x;  // of the 30-wide first member in a box of 50 + paddings 10 and 4
    };
    for (const Case& c : {Case{"left", 20}, Case{"center", 20}, Case{"right", 30}}) {
        SCOPED_TRACE(c.align);
        resetToolkit();
        auto bar = make<TabBar>();
        // The order is left, right, top, bottom, so the width becomes 10 + 50 + 4 = 64. The
        // 30-wide member goes to 10 + (50 - 30) / 2 = 20 for center and to 10 + 20 = 30 for right;
        // left is expected to share the 20 of center.
        bar->setPadding(10, 4, 8, 2);
        bar->setStyle("horizontalAlign", Value(c.align));
        holder->addChild(bar);
        stepFrames(3);
        EXPECT_EQ(bar->tabs[0]->x(), c.x);
        EXPECT_EQ(bar->tabs[0]->y(), 8);
        EXPECT_EQ(bar->width(), 64);
        EXPECT_EQ(bar->height(), 234);  // stack from the top padding 8, 224 high, plus the bottom padding 2
        holder->removeChild(bar);
    }
}

TEST_F(VBoxTest, PercentageMembersShareTheFreeHeight)
{
    struct Case {
        const char* name;
        std::vector<double> percents;
        std::vector<double> heights;
    };
    // Two panels leave 200 - 40 - 2 * 6 = 148 to share, one leaves 200 - 40 - 6 = 154. The lone 50
    // counts against 100 and gives 77. Two percentages count against their sum, so 20 and 60 give
    // 148 * 20 / 80 = 37 and 148 * 60 / 80 = 111. Two zeros end at 3, not at 0.
    const Case cases[] = {
        {"two halves", {50, 50}, {74, 74}},
        {"one half alone takes half of all", {50}, {77}},
        {"shares by percentage", {20, 60}, {37, 111}},
        {"percentages summing to 0 take nothing", {0, 0}, {3, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetToolkit();
        auto box = make<VBox>();
        box->height(200);
        box->setStyle("verticalGap", Value(6));
        box->addChild(block(20, 40));
        std::vector<std::shared_ptr<Panel>> panels;
        for (double percent : c.percents) {
            panels.push_back(make<Panel>());
            panels.back()->percentHeight(percent);
            box->addChild(panels.back());
        }
        holder->addChild(box);
        stepFrames(4);
        for (std::size_t i = 0; i < panels.size(); ++i) {
            EXPECT_EQ(panels[i]->height(), c.heights[i]) << i;
        }
        holder->removeChild(box);
    }
}

TEST_F(VBoxTest, OverfullBoxGivesPercentageMembersTheMinimum)
{
    auto box = make<VBox>();
    box->height(40);  // the member and one gap of 5 leave -5
    box->addChild(block(20, 40));
    auto panel = make<Panel>();
    panel->percentHeight(100);
    box->addChild(panel);
    holder->addChild(box);
    stepFrames(4);
    // A share of the negative remainder would be a negative height, so the minimum takes its
    // place.
    EXPECT_EQ(panel->height(), UIComponent::DEFAULT_MEASURED_MIN_HEIGHT);
}

TEST_F(VBoxTest, EmptyBoxKeepsItsSize)
{
    auto box = make<VBox>();
    box->setPadding(5, 5, 5, 5);
    holder->addChild(box);
    stepFrames(4);
    // With no members the paddings are not turned into a size of 10 by 10, yet the box still
    // finishes its initialization.
    EXPECT_EQ(box->width(), 0);
    EXPECT_EQ(box->height(), 0);
    EXPECT_TRUE(box->initialized());
}

TEST_F(VBoxTest, PlainBoxIsHorizontalAndTileBoxPlacesNothing)
{
    auto row = make<Box>();
    row->setStyle("horizontalGap", Value(4));
    auto a = block(30, 20);
    auto b = block(10, 40);
    row->addChild(a);
    row->addChild(b);
    holder->addChild(row);
    stepFrames(4);
    EXPECT_EQ(a->x(), 0);
    // The gap follows the first member, 30 + 4 = 34, and the row ends at 34 + 10 = 44.
    EXPECT_EQ(b->x(), 34);
    EXPECT_EQ(a->y(), 10);  // centred across the 40-high row
    EXPECT_EQ(row->width(), 44);
    EXPECT_EQ(row->height(), 40);

    auto tiles = make<Box>();
    tiles->layoutStyle()->layout("tile");
    auto c = block(30, 20);
    // A mark that placement would overwrite; it is still 7 after the frames have run.
    c->x(7);
    tiles->addChild(c);
    holder->addChild(tiles);
    stepFrames(4);
    EXPECT_EQ(c->x(), 7);
    EXPECT_EQ(tiles->width(), 0);
}
