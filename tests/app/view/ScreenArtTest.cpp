// The generated art as the child sees it in the running screens: what lies above or beneath a piece that must
// read (the menu title, the current stroke's markers) at the moments it is shown.

#include "app/view/components/contentTab/ContentTabBar.h"
#include "app/view/components/contentTab/ContentTabButton.h"
#include "app/view/contents/GuideController.h"
#include "app/view/contents/WordContent.h"
#include "app/view/menu/MainMenu.h"
#include "platform/display/TextField.h"
#include "platform/render/FrameBuffer.h"
#include "platform/render/Renderer.h"
#include "tests/app/AppFixture.h"

#include <gtest/gtest.h>

#include <cstring>

using platform::core::make;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using platform::display::MovieClip;

namespace {

// Renders the stage and compares frames pixel by pixel.
class Camera {
public:
    std::vector<std::uint32_t> shoot(platform::display::Stage& stage)
    {
        const int width = static_cast<int>(stage.stageWidth()), height = static_cast<int>(stage.stageHeight());
        if (m_frame->width() != width || m_frame->height() != height) {
            m_frame->resize(width, height);
        }
        m_renderer->render(stage, *m_frame);
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        for (int y = 0; y < height; ++y) {
            std::memcpy(&pixels[static_cast<std::size_t>(y * width)], m_frame->data() + y * m_frame->stride(),
                        static_cast<std::size_t>(width) * 4);
        }
        return pixels;
    }
    // How many pixels `part` changes on the stage as it is now.
    int changedBy(platform::display::Stage& stage, DisplayObject& part)
    {
        const auto with = shoot(stage);
        part.visible(false);
        const auto without = shoot(stage);
        part.visible(true);
        int count = 0;
        for (std::size_t i = 0; i < with.size(); ++i) {
            count += with[i] != without[i];
        }
        return count;
    }
    platform::render::Renderer& renderer() { return *m_renderer; }

private:
    std::shared_ptr<platform::render::Renderer> m_renderer = make<platform::render::Renderer>();
    std::shared_ptr<platform::render::FrameBuffer> m_frame = make<platform::render::FrameBuffer>(1, 1);
};

bool nearWhite(std::uint32_t premultiplied)
{
    return (premultiplied & 0xff) >= 0xe6 && ((premultiplied >> 8) & 0xff) >= 0xe6 && ((premultiplied >> 16) & 0xff) >= 0xe6;
}

class MenuTitleTest : public app::testing::AppTest {
protected:
    MenuTitleTest() : AppTest(Setup::WholeApp) {}

    // The title: the menu picture's child made of two lines of its text, the shadow and above it the white face.
    std::shared_ptr<DisplayObjectContainer> title()
    {
        auto picture = root().mainMenu()->mainMV();
        for (int i = 0; i < picture->numChildren(); ++i) {
            auto part = std::dynamic_pointer_cast<DisplayObjectContainer>(picture->getChildAt(i));
            auto face = part && part->numChildren() == 2
                            ? std::dynamic_pointer_cast<platform::display::TextField>(part->getChildAt(1))
                            : nullptr;
            if (face && face->text() == "한글 자음 따라 쓰기") {
                return part;
            }
        }
        return nullptr;
    }

    Camera camera;
};

// Over the first half of the drift every cloud passes every place it reaches (the second half goes back the same
// way). At each step no pixel of the title's white face lies on white: the sky behind the face stays blue.
TEST_F(MenuTitleTest, NoSyllableLiesOnACloudOverTheWholeDrift)
{
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1334, 750}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        restart();
        startApp(width, height);
        runIntro();
        stepFrames(10);  // the menu's set-up starts the drift
        auto words = title();
        ASSERT_NE(words, nullptr);
        auto background = std::dynamic_pointer_cast<DisplayObjectContainer>(root().mainMenu()->mainMV()->getChildByName("background"));

        // The face's own pixels: drawn on black without the sky, what the face changes.
        background->visible(false);
        camera.renderer().backgroundColor(0x000000);
        const auto withFace = camera.shoot(*stage);
        words->getChildAt(1)->visible(false);
        const auto withoutFace = camera.shoot(*stage);
        words->getChildAt(1)->visible(true);
        camera.renderer().backgroundColor(0xffffff);
        background->visible(true);
        std::vector<std::size_t> face;
        for (std::size_t i = 0; i < withFace.size(); ++i) {
            if (withFace[i] != withoutFace[i] && nearWhite(withFace[i])) {
                face.push_back(i);
            }
        }
        ASSERT_GT(face.size(), 2000u);

        auto cloud = background->getChildByName("cloudRight0");
        const double from = cloud->x();
        words->visible(false);
        for (int step = 0; step <= 50; step += 2) {
            const auto behind = camera.shoot(*stage);
            int onWhite = 0;
            for (std::size_t i : face) {
                onWhite += nearWhite(behind[i]);
            }
            EXPECT_EQ(onWhite, 0) << "frame " << step << " of the drift";
            stepFrames(2);
        }
        EXPECT_NEAR(cloud->x() - from, 40, 4) << "the drift went out to its end";
    }
}

class StrokeMarkerTest : public app::testing::AppTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        player = make<app::view::contents::WordContent>();
        stage->addChild(player);
        stepFrames(2);
    }

    std::shared_ptr<DisplayObject> marker(const std::string& name, int stroke)
    {
        return player->subContent()->getChildByName(name + std::to_string(stroke));
    }

    // The marker changes as many pixels as it does with every guide hidden: nothing a guide draws (the strokes
    // traced so far, the object resting at the start) covers any part of it.
    void expectWhole(DisplayObject& part, const std::string& what)
    {
        SCOPED_TRACE(what);
        const int shown = camera.changedBy(*stage, part);
        std::vector<bool> visible;
        for (const auto& guide : player->guideList()) {
            visible.push_back(guide->visible());
            guide->visible(false);
        }
        const int alone = camera.changedBy(*stage, part);
        for (std::size_t g = 0; g < visible.size(); ++g) {
            player->guideList()[g]->visible(visible[g]);
        }
        EXPECT_GT(alone, 300);
        EXPECT_GE(shown, alone - alone / 50) << "covered";  // a few edge pixels blend alike on either backdrop
    }

    // Traces the active stroke and steps until the next one is active and its markers have faded in.
    void traceToNextStroke()
    {
        const unsigned next = player->guideIndex() + 1;
        traceGuide(*player->guideController()->guide(), player->guideController()->points());
        for (int i = 0; i < 600 && player->guideIndex() != next; ++i) {
            stepFrames(1);
        }
        ASSERT_EQ(player->guideIndex(), next);
        stepSeconds(0.6);
    }

    std::shared_ptr<app::view::contents::WordContent> player;
    Camera camera;
};

// Every stroke of a letter in every word scene, each traced after the ones before it: the current stroke's start
// badge (the top of its start marker, above the arrow that shows the way) and its finish flag show whole.
TEST_P(StrokeMarkerTest, TheCurrentStrokesBadgeAndFlagShowWholeOverTheStrokesTracedBefore)
{
    const int k = GetParam();
    for (int tab = 0; tab < 5; ++tab) {
        player->loadContent(static_cast<unsigned>(k));
        if (tab > 0) {
            tapOn(player->tabBar()->tabs()[static_cast<std::size_t>(tab)]);
            stepSeconds(0.8);
        }
        stepFrames(1);
        const std::size_t strokes = player->guideList().size();
        for (std::size_t s = 0; s < strokes; ++s) {
            const std::string stroke = "tab " + std::to_string(tab) + " stroke " + std::to_string(s);
            auto start = std::dynamic_pointer_cast<DisplayObjectContainer>(marker("mvStart", static_cast<int>(s)));
            ASSERT_NE(start, nullptr) << stroke;
            expectWhole(*start->getChildAt(start->numChildren() - 1), stroke + ": badge");
            if (auto flag = marker("mvEnd", static_cast<int>(s))) {
                expectWhole(*flag, stroke + ": flag");
            }
            if (s + 1 < strokes) {
                traceToNextStroke();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLetter, StrokeMarkerTest, ::testing::Range(0, 14));

}  // namespace
