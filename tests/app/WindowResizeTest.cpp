#include "app/AppStart.h"
#include "app/Quillvane.h"
#include "app/VerbalooApp.h"
#include "app/view/contents/BottomMenu.h"
#include "app/view/contents/ContentsContainer.h"
#include "app/view/contents/WordContent.h"
#include "app/view/menu/MainMenu.h"
#include "platform/host/WindowHost.h"
#include "platform/render/FrameBuffer.h"
#include "tests/app/AppFixture.h"
#include "tests/support/WindowWithoutDisplay.h"

using app::VerbalooApp;

namespace {

// The whole app in the window host, on SDL's dummy video driver and a virtual clock; the window starts at
// 1024 x 768 and is resized as a person drags its edges.
class WindowResizeTest : public app::testing::AppTest {
protected:
    WindowResizeTest() : AppTest(Setup::WholeApp) { support::useWindowWithoutDisplay(); }
    ~WindowResizeTest() override { window.reset(); }

    bool openWindow()
    {
        platform::host::HostOptions options;
        options.frameRate = app::testing::artMovie()->frameRate();
        options.createRoot = [](platform::display::Stage&, const platform::host::CommandLine&) {
            return std::static_pointer_cast<platform::display::DisplayObject>(platform::core::make<app::Quillvane>());
        };
        auto line = platform::host::CommandLine::parse({"--size", "1024x768"});
        window = std::make_unique<platform::host::WindowHost>(line, options,
                                                              std::make_shared<platform::loop::VirtualClock>());
        return window->open();
    }

    VerbalooApp& game() const
    {
        return *std::dynamic_pointer_cast<app::Quillvane>(window->stage()->getChildAt(0))->game();
    }
    std::string state() const { return app::describeState(*window->stage()); }
    const platform::render::FrameBuffer& frame() const { return *window->shownFrame(); }

    void steps(int count)
    {
        for (int i = 0; i < count; ++i) {
            ASSERT_TRUE(window->step());
        }
    }
    void resize(int width, int height)
    {
        SDL_SetWindowSize(window->window(), width, height);
        steps(1);
        ASSERT_EQ(frame().width(), width);
        ASSERT_EQ(frame().height(), height);
        screen = platform::host::screenInDrawable(width, height, 1024, 768);
    }

    // The window point of a stage point (the dummy driver has as many pixels as points).
    platform::display::Point windowPoint(double stageX, double stageY) const
    {
        return {screen.x + stageX, screen.y + stageY};
    }
    platform::display::Point centreOf(const platform::display::DisplayObject& object) const
    {
        auto bounds = object.getBounds(window->stage());
        return windowPoint(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    }
    // Whether the frame shows something other than the black background at a window point.
    bool drawnAt(const platform::display::Point& p) const
    {
        return (frame().pixel(static_cast<int>(p.x), static_cast<int>(p.y)) & 0xFFFFFF) != 0;
    }
    // A left click at a window point and the frame that takes it.
    void click(const platform::display::Point& p)
    {
        support::queueClick(p.x, p.y);
        steps(1);
    }
    // The root's design point (x, y) in the window, by the fitting a start on the screen gives.
    platform::display::Point fittedAt(double x, double y) const
    {
        double scale = std::min(screen.width, screen.height) / 768;
        double left = (std::max(screen.width, screen.height) - 1024 * scale) / 2;
        return windowPoint(left + x * scale, y * scale);
    }

    std::unique_ptr<platform::host::WindowHost> window;
    platform::display::Rectangle screen{0, 0, 1024, 768};
};

}  // namespace

TEST_F(WindowResizeTest, AResizedWindowShowsTheWholeAppFittedAsAStartThereAndTakesTapsWhereTheyAreDrawn)
{
    if (!openWindow()) {
        GTEST_SKIP() << "SDL has no dummy video driver here";
    }
    for (int i = 0; i < 200 && !(game().mainMenu() && game().mainMenu()->isSetUp()); ++i) {
        steps(1);
    }
    ASSERT_EQ(state(), "menu");
    ASSERT_EQ(VerbalooApp::WHO_DEVICE, "ipad");

    // The menu, resized wider and then taller than the design; the layout stays the one start-up chose.
    struct Case {
        int width;
        int height;
        bool sky;  // the window's 64 design pixels beyond each side show
    };
    for (const Case c : {Case{1600, 900, true}, Case{1000, 900, false}, Case{1024, 768, false}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        resize(c.width, c.height);
        const double scale = std::min(screen.width, screen.height) / 768;
        EXPECT_NEAR(game().scaleX(), scale, 1e-9);
        EXPECT_NEAR(game().x(), fittedAt(-64, 0).x - screen.x, 1e-6);
        EXPECT_EQ(window->stage()->fullScreenWidth(), static_cast<int>(screen.width));
        // Design x 0 to 1024 is drawn whole: the info and market buttons, the first and last cards.
        for (const char* name : {"btInfo", "btMarket"}) {
            auto button = game().mainMenu()->mainMV()->getChildByName(name);
            auto bounds = button->getBounds(window->stage());
            EXPECT_GE(bounds.left(), 0) << name;
            EXPECT_LE(bounds.right(), screen.width) << name;
            EXPECT_TRUE(drawnAt(centreOf(*button))) << name;
        }
        EXPECT_TRUE(drawnAt(fittedAt(2, 380)));
        EXPECT_TRUE(drawnAt(fittedAt(1022, 380)));
        EXPECT_EQ(drawnAt(fittedAt(-32, 380)), c.sky);
        EXPECT_EQ(drawnAt(fittedAt(1056, 380)), c.sky);
        EXPECT_FALSE(drawnAt(fittedAt(-70, 380))) << "black beyond the window";
        if (screen.y > 0) {
            EXPECT_FALSE(drawnAt({screen.width / 2, screen.y / 2})) << "black above";
            EXPECT_FALSE(drawnAt({screen.width / 2, screen.y + screen.height + screen.y / 2})) << "black below";
        }
    }

    // A tap on a card where the resized window draws it opens its content.
    resize(1600, 900);
    click(centreOf(*game().mainMenu()->words()[3]));
    EXPECT_EQ(state().rfind("content 3 ", 0), 0u) << state();
    steps(30);
    EXPECT_EQ(state(), "content 3 scene 0 stroke 0");

    // While the content runs: 1200 x 700 keeps the bottom bar whole, and its right arrow changes the letter.
    resize(1200, 700);
    const auto& bar = *game().contentContainer()->bottomMenu();
    auto bounds = bar.getBounds(window->stage());
    EXPECT_LE(bounds.bottom(), 700 + 1e-6);
    EXPECT_GE(bounds.left(), 0);
    EXPECT_LE(bounds.right(), 1200);
    auto arrow = bar.skin()->getChildByName("btRight");
    EXPECT_TRUE(drawnAt(centreOf(*arrow)));
    click(centreOf(*arrow));
    steps(30);
    EXPECT_EQ(state(), "content 4 scene 0 stroke 0");
    EXPECT_EQ(trace.errorCount(), 0);
}
