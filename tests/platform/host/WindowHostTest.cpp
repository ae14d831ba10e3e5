#include "platform/host/WindowHost.h"

#include "platform/display/Stage.h"
#include "platform/render/FrameBuffer.h"
#include "tests/platform/host/HostFixture.h"
#include "tests/support/WindowWithoutDisplay.h"

#include <gtest/gtest.h>

using platform::core::make;
using platform::host::CommandLine;
using platform::host::WindowHost;

namespace {

// A window host on SDL's dummy video driver and a virtual clock, which step() moves on. The square sits on a
// 1024 x 768 stage that keeps the stage's own letterboxing ("showAll").
class WindowHostTest : public support::HostTest {
protected:
    WindowHostTest() { support::useWindowWithoutDisplay(); }

    std::unique_ptr<WindowHost> openHost(int width, int height)
    {
        auto size = std::to_string(width) + "x" + std::to_string(height);
        auto host = std::make_unique<WindowHost>(CommandLine::parse({"--size", size}), options(),
                                                 std::make_shared<platform::loop::VirtualClock>());
        if (!host->open()) {
            return nullptr;
        }
        return host;
    }
};

// The placement arithmetic alone, on stages that no host shows.
class WindowScreenTest : public support::LoopTest {};

}  // namespace

TEST_F(WindowHostTest, AResizedWindowShowsTheStageFittedAgainAndTakesTapsWhereItIsDrawn)
{
    auto host = openHost(1024, 768);
    if (!host) {
        GTEST_SKIP() << "SDL has no dummy video driver here";
    }
    ASSERT_TRUE(host->step());
    ASSERT_NE(host->shownFrame(), nullptr);
    EXPECT_EQ(host->shownFrame()->width(), 1024);
    EXPECT_EQ(host->shownFrame()->pixel(200, 200), 0xFFFF0000u);

    // Wider than the design: the stage has the whole window, letterboxed at its sides; taller: the stage has
    // the design's proportions at the window's width, with black above and below.
    struct Case {
        int width;
        int height;
        int stageHeight;
        double scale;
        double left;
        double top;
    };
    const Case cases[] = {
        {1600, 900, 900, 900.0 / 768, 200, 0},
        {1000, 900, 750, 1000.0 / 1024, 0, 75},
        {1200, 700, 700, 700.0 / 768, (1200 - 1024 * 700.0 / 768) / 2, 0},
    };
    int expectedClicks = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        SDL_SetWindowSize(host->window(), c.width, c.height);
        ASSERT_TRUE(host->step());
        const auto& frame = *host->shownFrame();
        ASSERT_EQ(frame.width(), c.width);
        ASSERT_EQ(frame.height(), c.height);
        EXPECT_EQ(host->stage()->windowWidth(), c.width);
        EXPECT_EQ(host->stage()->windowHeight(), c.stageHeight);
        EXPECT_EQ(host->stage()->fullScreenHeight(), c.stageHeight);
        auto at = [&](double stageX, double stageY) {
            return platform::display::Point{c.left + stageX * c.scale, c.top + stageY * c.scale};
        };
        auto inside = at(200, 200);
        auto beside = at(350, 200);
        EXPECT_EQ(frame.pixel(static_cast<int>(inside.x), static_cast<int>(inside.y)), 0xFFFF0000u);
        EXPECT_EQ(frame.pixel(static_cast<int>(beside.x), static_cast<int>(beside.y)), 0xFF000000u);
        if (c.left > 1) {
            EXPECT_EQ(frame.pixel(static_cast<int>(c.left / 2), c.height / 2), 0xFF000000u) << "the bar beside";
        }
        if (c.top > 1) {
            EXPECT_EQ(frame.pixel(static_cast<int>(inside.x), static_cast<int>(c.top / 2)), 0xFF000000u) << "above";
        }
        // A click where the square is drawn hits it; one on the square's old place beside it does not.
        support::queueClick(inside.x, inside.y);
        ASSERT_TRUE(host->step());
        EXPECT_EQ(clicks, ++expectedClicks);
        support::queueClick(beside.x, beside.y);
        ASSERT_TRUE(host->step());
        EXPECT_EQ(clicks, expectedClicks);
    }
}

TEST_F(WindowScreenTest, AWindowTallerThanTheDesignGivesAScreenOfTheDesignsProportions)
{
    struct Case {
        int width;
        int height;
        platform::display::Rectangle screen;
    };
    const Case cases[] = {
        {1024, 768, {0, 0, 1024, 768}},      {1600, 900, {0, 0, 1600, 900}},   {1000, 900, {0, 75, 1000, 750}},
        {2000, 1800, {0, 150, 2000, 1500}}, {500, 900, {0, 262, 500, 375}}, {1, 1, {0, 0, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(platform::host::screenInDrawable(c.width, c.height, 1024, 768), c.screen);
    }
}

TEST_F(WindowScreenTest, WindowPointsReachTheStageThroughTheDrawablesPixels)
{
    // A high-density output reports the pointer in window points, twice or more as many pixels each way.
    auto stage = make<platform::display::Stage>(1024, 768);
    struct Case {
        const char* scaleMode;
        int windowWidth;
        int windowHeight;
        int pixelWidth;
        int pixelHeight;
        platform::display::Point window;
        platform::display::Point expected;
    };
    const Case cases[] = {
        {"showAll", 1024, 768, 1024, 768, {512, 384}, {512, 384}},
        {"showAll", 1024, 768, 2048, 1536, {512, 384}, {512, 384}},
        {"showAll", 1600, 900, 3200, 1800, {800, 450}, {512, 384}},
        {"showAll", 1600, 900, 3200, 1800, {200, 0}, {0, 0}},
        {"noScale", 800, 600, 1600, 1200, {100, 50}, {200, 100}},
        {"noScale", 500, 450, 1000, 900, {100, 50}, {200, 25}},  // the screen starts 75 pixels down
        {"noScale", 0, 0, 1600, 1200, {100, 50}, {100, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scaleMode) + " " + std::to_string(c.pixelWidth) + "x" +
                     std::to_string(c.pixelHeight));
        auto screen = platform::host::screenInDrawable(c.pixelWidth, c.pixelHeight, 1024, 768);
        stage->scaleMode(c.scaleMode);
        stage->resizeTo(static_cast<int>(screen.width), static_cast<int>(screen.height));
        auto toDrawable = stage->stageToWindow().followedBy({1, 0, 0, 1, screen.x, screen.y});
        auto p = platform::host::windowToStage(toDrawable, c.window, c.windowWidth, c.windowHeight, c.pixelWidth,
                                               c.pixelHeight);
        EXPECT_NEAR(p.x, c.expected.x, 1e-9);
        EXPECT_NEAR(p.y, c.expected.y, 1e-9);
    }
}
