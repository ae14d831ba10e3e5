/*
 * Checks how LayoutGroup places a list of members against a target, and how StyleProperties guards
 * the values that steer it. The group lays out inside its constructor and again after the style
 * setters and the single removal used here, with no frames to step, so positions are read right
 * after the call. Fixture and group share one member list. The target is a drawn block of 200 by
 * 100 whose measured size can change with the members placed in it.
 */
#include "components/layout/LayoutGroup.h"

#include "components/events/ViewEvent.h"
#include "components/layout/StyleProperties.h"
#include "components/styles/properties/LayoutStyle.h"
#include "tests/components/support/ComponentTest.h"

#include <gtest/gtest.h>

#include <cmath>

using componenttest::block;
using components::layout::LayoutGroup;
using components::layout::StyleProperties;
using platform::core::Function;
using platform::core::make;
using platform::display::Point;
using platform::display::Sprite;

namespace {

class LayoutGroupTest : public componenttest::ComponentTest {
protected:
    // A target of fixed drawn size (a frame rectangle at its origin) and members of the given sizes.
    std::shared_ptr<Sprite> target = block(200, 100);
    std::shared_ptr<LayoutGroup::Members> members = std::make_shared<LayoutGroup::Members>();

    // Puts the blocks in the list alone; they become children of target when a group lays them
    // out.
    void addMembers(const std::vector<std::pair<double, double>>& sizes)
    {
        for (auto [width, height] : sizes) {
            members->push_back(block(width, height));
        }
    }
    std::vector<Point> positions() const
    {
        std::vector<Point> result;
        for (const auto& member : *members) {
            result.push_back({member->x(), member->y()});
        }
        return result;
    }
};

}  // namespace

TEST_F(LayoutGroupTest, RowsColumnsAndTilesPlaceByPaddingsGapsAndAlignments)
{
    struct Case {
        const char* name;
        // The numbers after the two alignments are vertical gap, horizontal gap, left padding, top
        // padding and column count.
        std::shared_ptr<StyleProperties> styles;
        std::vector<std::pair<double, double>> sizes;
        std::vector<Point> expected;
    };
    // The first row centres its members in the 100-high target at (100 - 10) / 2 = 45 and (100 -
    // 40) / 2 = 30, the second of them starting at 10 + 20 + 6 = 36. The right column ends at the
    // target's edge: 200 - 20 = 180 and 200 - 30 = 170. The tile steps are 20 + 1 = 21 across and
    // 10 + 2 = 12 down.
    const Case cases[] = {
        {"row from the left padding, centred down", make<StyleProperties>("horizontal", "middle", "", 4, 6, 10),
         {{20, 10}, {30, 40}},
         {{10, 45}, {36, 30}}},
        {"row at the top padding", make<StyleProperties>("horizontal", "top", "", 4, 6, 10, 3), {{20, 10}, {30, 40}},
         {{10, 3}, {36, 3}}},
        {"column to the right", make<StyleProperties>("vertical", "", "right", 5, 0, 0, 2), {{20, 10}, {30, 40}},
         {{180, 2}, {170, 17}}},
        {"column with left alignment", make<StyleProperties>("vertical", "", "left", 0, 0, 8), {{20, 10}, {30, 40}},
         {{8, 0}, {8, 10}}},
        // Cells as wide as the widest member plus the gap, each shifted against the whole target.
        {"tile of 3 columns", make<StyleProperties>("tile", "top", "left", 2, 1, 0, 0, 3),
         {{10, 10}, {20, 10}, {10, 10}, {10, 10}, {10, 10}, {10, 10}, {10, 10}},
         {{0, 0}, {21, 0}, {42, 0}, {0, 12}, {21, 12}, {42, 12}, {0, 24}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        members = std::make_shared<LayoutGroup::Members>();
        addMembers(c.sizes);
        auto group = make<LayoutGroup>(c.styles, members, target);
        EXPECT_EQ(positions(), c.expected);
        // The group made the members children of target. Left there, they could change its drawn
        // size and with it the alignments of the next case.
        target->removeChildren();
    }
}

TEST_F(LayoutGroupTest, ColumnCountOfZeroNeverWraps)
{
    auto style = make<components::styles::LayoutStyle>();
    style->layout("tile");
    style->verticalAlign("top");
    style->horizontalAlign("left");
    style->horizontalGap(1);
    // Zero sets no limit, so the three cells stay in one row at steps of 10 + 1 = 11.
    style->columnCount(0);
    addMembers({{10, 10}, {10, 10}, {10, 10}});
    auto group = make<LayoutGroup>(style, members, target);
    EXPECT_EQ(positions(), (std::vector<Point>{{0, 0}, {11, 0}, {22, 0}}));
}

TEST_F(LayoutGroupTest, TileListWrapsAtTheTargetWidthAndAlignsEachRow)
{
    struct Case {
        const char* align;
        // A row of 80 + 10 + 60 = 150 fits in 200, but another 10 + 50 does not. The shift counts
        // the widths without the gap, 140: center moves the first row by (200 - 140) / 2 = 30,
        // right by 60. The second row gets (200 - 50) / 2 = 75 for center and 210 - 50 = 160 for
        // right. With both, the row's last member goes to the edge, 200 - 60 = 140, and a member
        // alone in its row stays at 0.
        std::vector<double> xs;
    };
    // Widths 80, 60, 50 in a 200-wide target with gap 10: rows [80, 60] and [50]; the second row starts below
    // the first row's last member (20 high), not its tallest (30).
    const Case cases[] = {
        {"left", {0, 90, 0}},
        {"center", {30, 120, 75}},
        // The first row now reaches 210: a plain target's width is its drawn size, which the moves change.
        {"right", {60, 150, 160}},
        {"both", {0, 140, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.align);
        members = std::make_shared<LayoutGroup::Members>();
        addMembers({{80, 30}, {60, 20}, {50, 10}});
        auto group = make<LayoutGroup>(make<StyleProperties>("tile list", "top", c.align, 5, 10), members, target);
        auto placed = positions();
        EXPECT_EQ((std::vector<double>{placed[0].x, placed[1].x, placed[2].x}), c.xs);
        EXPECT_EQ(placed[2].y, 25);
        target->removeChildren();
    }
}

TEST_F(LayoutGroupTest, GroupWithoutAddingMovesRecordedRectanglesInTileLists)
{
    addMembers({{80, 30}, {60, 20}});
    // The false keeps the members out of the target. The row shift, 200 - (80 + 60) = 60, then
    // goes into the rectangles, so a caller must take the final places from rects() and not from
    // the members.
    auto group = make<LayoutGroup>(make<StyleProperties>("tile list", "top", "right", 5, 10), members, target, false,
                                   true);
    auto rects = group->rects();
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0].x, 60);  // the row is moved in the rectangles ...
    EXPECT_EQ((*members)[0]->x(), 0);  // ... while the members stay where they were placed
    EXPECT_EQ((*members)[0]->parent(), nullptr);
}

TEST_F(LayoutGroupTest, LayoutEndsWithUpdatedOnTheTargetAndCompleteFromTheGroup)
{
    std::vector<std::string> heard;
    // Attached before the group exists, so that a notice sent during construction would be heard
    // too.
    target->addEventListener(components::events::ViewEvent::UPDATED, Function::of("updated", [&] {
                                 heard.push_back("updated");
                             }));
    addMembers({{10, 10}});
    auto group = make<LayoutGroup>(nullptr, members, target);
    EXPECT_TRUE(heard.empty()) << "a group without a style set is basic and places nothing";
    group->addEventListener("complete", Function::of("complete", [&] { heard.push_back("complete"); }));
    group->layout("vertical");
    group->verticalGap(3);
    // Both setters run a full layout at once, hence two pairs, with updated ahead of complete in
    // each.
    EXPECT_EQ(heard, (std::vector<std::string>{"updated", "complete", "updated", "complete"}));
}

TEST_F(LayoutGroupTest, RemovingMembersLaysOutAgain)
{
    addMembers({{10, 10}, {10, 20}, {10, 30}});
    auto group = make<LayoutGroup>(make<StyleProperties>("vertical", "top", "left", 0), members, target);
    // Takes the member out of the shared list as well as the target and closes the gap: the
    // 20-high member moves to 0 and the 30-high one to 20.
    group->removeInContainerAt(0);
    EXPECT_EQ(members->size(), 2u);
    EXPECT_EQ((*members)[0]->y(), 0);
    EXPECT_EQ((*members)[1]->y(), 20);
    EXPECT_EQ(target->numChildren(), 2);
    group->removeAllChildrenInContainer();
    EXPECT_EQ(target->numChildren(), 0);
    EXPECT_EQ(members->size(), 2u) << "the member list is not touched";
}

TEST(StyleProperties, SettersCheckTheirValues)
{
    int calls = 0;
    auto styles = make<StyleProperties>();
    EXPECT_EQ(styles->layout(), "basic");
    EXPECT_EQ(styles->verticalAlign(), "middle");
    EXPECT_EQ(styles->horizontalAlign(), "center");
    styles->styleChangeListener(Function::of("changed", [&] { ++calls; }));

    struct Case {
        const char* name;
        std::function<void()> write;
        bool calls;
        std::function<bool()> holds;
    };
    // The cases run in order on one object: columnCount(5) is silent because the case before it
    // left 5. Column counts out of range are replaced by 5 and an unknown kind by basic, and both
    // call the listener, the kind even though it was basic already. Wrong alignment words and too
    // large gaps are dropped silently and the old value stays.
    const Case cases[] = {
        {"1 column gives 5", [&] { styles->columnCount(1); }, true, [&] { return styles->columnCount() == 5; }},
        {"999 columns stay", [&] { styles->columnCount(999); }, true, [&] { return styles->columnCount() == 999; }},
        {"1000 columns give 5", [&] { styles->columnCount(1000); }, true, [&] { return styles->columnCount() == 5; }},
        {"the same value calls nothing", [&] { styles->columnCount(5); }, false, [] { return true; }},
        {"an unknown kind gives basic", [&] { styles->layout("grid"); }, true, [&] { return styles->layout() == "basic"; }},
        {"tile list is a kind", [&] { styles->layout("tile list"); }, true,
         [&] { return styles->layout() == "tile list"; }},
        {"center is no vertical word", [&] { styles->verticalAlign("center"); }, false,
         [&] { return styles->verticalAlign() == "middle"; }},
        {"middle is no horizontal word", [&] { styles->horizontalAlign("middle"); }, false,
         [&] { return styles->horizontalAlign() == "center"; }},
        {"both is a horizontal word", [&] { styles->horizontalAlign("both"); }, true,
         [&] { return styles->horizontalAlign() == "both"; }},
        {"a gap above 1000 is refused", [&] { styles->verticalGap(1001); }, false,
         [&] { return styles->verticalGap() == 5; }},
        {"negative gaps are taken", [&] { styles->horizontalGap(-3); }, true,
         [&] { return styles->horizontalGap() == -3; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int before = calls;
        c.write();
        // Checks that the listener ran during this write, not how often.
        EXPECT_EQ(calls > before, c.calls);
        EXPECT_TRUE(c.holds());
    }
}
