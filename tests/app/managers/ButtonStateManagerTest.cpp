/*
 * Drives a real button clip through stage touches and checks that its frame follows the press: 2
 * while held, 1 otherwise. The manager only changes the look, so clicks are counted by a separate
 * listener.
 */
#include "app/managers/ButtonStateManager.h"

#include "tests/app/AppFixture.h"

#include "platform/events/MouseEvent.h"

#include <gtest/gtest.h>

using app::managers::ButtonStateManager;
using platform::core::Function;

namespace {

class ButtonStateManagerTest : public app::testing::AppTest {};

TEST_F(ButtonStateManagerTest, PressedWhileDownAndNormalAgainOnTheReleaseAnywhere)
{
    auto button = clip("MVBtHome");
    stage->addChild(button);
    ButtonStateManager::it()->registStateEvent(button);
    int clicks = 0;
    button->addEventListener(platform::events::MouseEvent::CLICK, Function::of("count", [&clicks] { ++clicks; }));
    auto bounds = button->getBounds(stage);
    const double x = bounds.x + bounds.width / 2;
    const double y = bounds.y + bounds.height / 2;

    stage->touchDown(x, y);
    EXPECT_EQ(button->currentFrame(), 2);
    EXPECT_FALSE(button->isPlaying());
    stepFrames(3);
    EXPECT_EQ(button->currentFrame(), 2);
    // The release lands away from the button, so no click follows, yet the button must still
    // return to frame 1 or it would stay drawn as pressed.
    stage->touchMove(900, 700);
    stage->touchUp(900, 700);
    EXPECT_EQ(button->currentFrame(), 1);
    EXPECT_EQ(clicks, 0);

    tap(x, y);
    EXPECT_EQ(button->currentFrame(), 1);
    EXPECT_EQ(clicks, 1);
    // A release elsewhere later, with nothing pressed, changes nothing.
    tap(900, 700);
    EXPECT_EQ(button->currentFrame(), 1);
}

}  // namespace
