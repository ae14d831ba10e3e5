/*
 * Puts one tab bar on the stage and checks its layout, its selection and the look of a touched
 * tab. Selections made by a tap arrive as TAB_SELECTED events, whose tab numbers the fixture
 * gathers in `sent`; the bar's own indices are read beside them. An icon set has to be given
 * before there is a selection, and giving one selects tab 0 silently.
 */
#include "app/view/components/contentTab/ContentTabBar.h"

#include "tests/app/AppFixture.h"

#include "app/events/TabButtonEvent.h"
#include "app/view/components/contentTab/ContentTabButton.h"

#include <gtest/gtest.h>

using app::events::TabButtonEvent;
using app::view::components::contentTab::ContentTabBar;
using platform::core::make;
using platform::display::MovieClip;

namespace {

class ContentTabBarTest : public app::testing::AppTest {
protected:
    void SetUp() override
    {
        holder = make<platform::display::Sprite>();
        stage->addChild(holder);
        bar = make<ContentTabBar>();
        bar->x(863);
        bar->y(20);
        holder->addChild(bar);
        bar->addEventListener(TabButtonEvent::TAB_SELECTED,
                              platform::core::Function::of("tab", [this](app::events::DataContainEvent& event) {
                                  sent.push_back(event.data().toInt());
                              }));
        stepFrames(3);  // the box shows after its first validation cycle
    }
    std::shared_ptr<app::view::components::contentTab::ContentTabButton> tab(int t)
    {
        return bar->tabs()[static_cast<std::size_t>(t)];
    }

    std::shared_ptr<platform::display::Sprite> holder;
    std::shared_ptr<ContentTabBar> bar;
    std::vector<int> sent;
};

TEST_F(ContentTabBarTest, FiveTabsStackFromTheTopSixPixelsApart)
{
    ASSERT_EQ(bar->tabs().size(), 5u);
    // Before the first icon set, -1 stands for no tab in both indices.
    EXPECT_EQ(bar->selectedIndex(), -1);
    EXPECT_EQ(bar->beforeSelectedMvIndex(), -1);
    const double height = tab(0)->height();
    for (int t = 1; t < 5; ++t) {
        EXPECT_DOUBLE_EQ(tab(t)->y() - tab(t - 1)->y(), height + 6) << t;
        EXPECT_DOUBLE_EQ(tab(t)->x(), tab(0)->x());
    }
    // The 24 is the four gaps of 6 between five tabs. With the bar at y 20, five heights must stay
    // below 624, so a tab may be at most just under 124.8 high.
    EXPECT_LT(bar->y() + 5 * height + 24, 668);  // above the bottom bar
}

TEST_F(ContentTabBarTest, NewIconsSelectTabZeroWithoutAnEventAndTheChildsTapSelectsAnother)
{
    bar->iconSet("IconSet4");
    EXPECT_EQ(bar->selectedIndex(), 0);
    EXPECT_TRUE(tab(0)->isSelected());
    auto selectedLook = std::dynamic_pointer_cast<MovieClip>(tab(0)->skin()->getChildByName("btSelected"));
    EXPECT_TRUE(selectedLook->visible());
    EXPECT_TRUE(selectedLook->isPlaying());
    EXPECT_TRUE(sent.empty());

    tapOn(tab(0));
    EXPECT_TRUE(sent.empty());  // the selected tab sends nothing
    tapOn(tab(3));
    EXPECT_EQ(sent, std::vector<int>{3});
    EXPECT_EQ(bar->selectedIndex(), 3);
    // The earlier selection is the tab the tap left, here tab 0.
    EXPECT_EQ(bar->beforeSelectedMvIndex(), 0);
    EXPECT_FALSE(tab(0)->isSelected());
    EXPECT_FALSE(selectedLook->visible());

    // New icons select tab 0 again but leave the earlier selection as it was.
    bar->iconSet("IconSet5");
    EXPECT_EQ(bar->selectedIndex(), 0);
    // Tab 3 was selected until now, yet it is not recorded as the earlier selection: only the tap
    // from 0 to 3 counts.
    EXPECT_EQ(bar->beforeSelectedMvIndex(), 0);
    // Frames count from 1, so tab 2 shows frame 3 of the icons. The container below must hold a
    // single child, which shows that the second set replaced the first icon and was not stacked on
    // it.
    EXPECT_EQ(tab(2)->normalIcon()->currentFrame(), 3);
    EXPECT_EQ(std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
                  std::dynamic_pointer_cast<MovieClip>(tab(2)->skin()->getChildByName("btNormal"))
                      ->getChildByName("mvIconContainer"))
                  ->numChildren(),
              1);
}

TEST_F(ContentTabBarTest, ATouchShowsThePressedLookAndLiftingOutsideSelectsNothing)
{
    bar->iconSet("IconSet0");
    auto normal = std::dynamic_pointer_cast<MovieClip>(tab(2)->skin()->getChildByName("btNormal"));
    auto bounds = tab(2)->getBounds(stage);
    stage->touchDown(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    EXPECT_EQ(normal->currentFrame(), 2);
    // The finger leaves the tab before it lifts, so the release puts back frame 1 without a
    // selection. Tab 0 stays selected from the icon set.
    stage->touchMove(400, 400);
    stage->touchUp(400, 400);
    EXPECT_EQ(normal->currentFrame(), 1);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(bar->selectedIndex(), 0);
}

}  // namespace
