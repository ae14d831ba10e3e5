/*
 * Builds one small scene from style sheet to pixels. The fixture writes the skin image, composes
 * style text that points at it and starts a server for that text before the test body runs. The
 * test adds its components first, loads the sheet, pumps until the load completes and then steps
 * frames so that skin and layout catch up. Only after that is the stage rendered and probed at
 * points that follow from the paddings, gaps and sizes.
 */
#include "components/SkinnableComponent.h"
#include "components/containers/Box.h"
#include "components/containers/VBox.h"
#include "components/layout/LayoutGroup.h"
#include "components/layout/StyleProperties.h"
#include "components/managers/StyleManager.h"
#include "platform/display/BitmapData.h"
#include "platform/render/FrameBuffer.h"
#include "platform/render/Renderer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/display/PixelProbe.h"
#include "tests/components/support/ComponentTest.h"
#include "tests/platform/net/NetTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using componenttest::block;
using platform::core::make;

namespace {

// Opaque ARGB colours shared by the image the fixture draws and the probes that look for them.
constexpr std::uint32_t Frame = 0xFF202020;
constexpr std::uint32_t Fill = 0xFFE0E0E0;

class Panel : public components::SkinnableComponent {
public:
    std::string className() const override { return "Panel"; }
};

std::shared_ptr<platform::display::Sprite> coloured(double width, double height, std::uint32_t color)
{
    auto sprite = make<platform::display::Sprite>();
    sprite->graphics().beginFill(color);
    sprite->graphics().drawRect(0, 0, width, height);
    sprite->graphics().endFill();
    return sprite;
}

// A small scene of the toolkit: style text from a loopback server, a column box holding a row box, a skinned
// panel whose nine-slice skin comes from an image file, and a tiled group.
class ToolkitSceneTest : public componenttest::ComponentTest {
protected:
    ToolkitSceneTest()
    {
        auto image = make<platform::display::BitmapData>(32, 32, true, Frame);
        image->fillRect({4, 4, 24, 24}, Fill);
        auto bytes = image->encodePng();
        std::ofstream(skinPath, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        css = "VBox { vertical-gap: 6; padding-left: 8; padding-top: 8; horizontal-align: left }\n"
              "Panel { up-skin: Embed(source=" + skinPath +
              ", scaleGridLeft=4, scaleGridTop=4, scaleGridRight=28, scaleGridBottom=28) }";
        // The handler reads css through this whenever a request comes, so the text and the route
        // are both in place before start().
        server.routes().Post("/toolkit.css", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(css, "text/css");
        });
        server.start();
    }
    ~ToolkitSceneTest() override
    {
        // Runs before the members are destroyed, so the server still exists while the HTTP side is
        // reset.
        platform::net::testing::resetHttp();
    }

    // The order of these members matters: skinPath is built from folder, and server comes last so
    // that it is destroyed first, before the css text its handler reads.
    support::TempFolder folder{"qv-toolkit-scene"};
    std::string skinPath = (folder / "panel.png").string();
    std::string css;
    nettest::LoopbackServer server;
};

}  // namespace

TEST_F(ToolkitSceneTest, ScreenshotShowsTheLaidOutScene)
{
    auto column = make<components::containers::VBox>();
    column->x(20);
    column->y(20);
    auto row = make<components::containers::Box>();
    for (std::uint32_t color : {0xFFCC0000u, 0xFF00AA00u, 0xFF0000CCu}) {
        row->addChild(coloured(40, 30, color));
    }
    auto panel = make<Panel>();
    panel->width(120);
    panel->height(40);
    auto tiles = make<platform::display::Sprite>();
    auto members = std::make_shared<components::layout::LayoutGroup::Members>();
    for (int i = 0; i < 6; ++i) {
        members->push_back(coloured(20, 20, 0xFFAA8800));
    }
    // Members 20 high with a gap of 5 put the second tile row 25 below the first, which the probes
    // at y 114 and 138 rely on.
    auto group = make<components::layout::LayoutGroup>(
        make<components::layout::StyleProperties>("tile", "top", "left", 5, 5, 0, 0, 3), members, tiles);
    column->addChild(row);
    column->addChild(panel);
    column->addChild(tiles);
    holder->addChild(column);

    bool loaded = false;
    auto loader = components::managers::StyleManager::loadStyleDeclarations(server.url("/toolkit.css"));
    loader->addEventListener("complete", platform::core::Function::of("loaded", [&] { loaded = true; }));
    ASSERT_TRUE(platform::net::testing::pumpUntil([&] { return loaded; }));
    // The complete event covers the style text only. The image it names still has to load, and the
    // layout has to run with the new values.
    stepFrames(12);

    auto renderer = make<platform::render::Renderer>();
    renderer->backgroundColor(0xFFFFFFFF);
    auto frame = make<platform::render::FrameBuffer>(1024, 768);
    renderer->render(*stage, *frame);
    // The picture is written only when the variable is set, and no expectation depends on it.
    if (const char* out = std::getenv("QV_BINARY_DIR")) {
        auto png = frame->encodePng();
        std::ofstream(std::string(out) + "/toolkit-scene.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }

    // Members stand at twice the left padding (the box's "left" rule) and stack from the top padding with gap 6.
    const support::PixelProbe probes[] = {
        {"first of the row", 40, 32, 0xFFCC0000},   {"third of the row", 130, 50, 0xFF0000CC},
        {"panel corner", 37, 65, Frame},            {"panel centre", 96, 84, Fill},
        {"panel right edge", 154, 84, Frame},       {"panel bottom edge", 96, 102, Frame},
        {"first tile", 40, 114, 0xFFAA8800},        {"gap between tiles", 58, 114, 0xFFFFFFFF},
        {"second row of tiles", 66, 138, 0xFFAA8800}, {"outside the box", 200, 200, 0xFFFFFFFF},
    };
    // Members start at x 20 + 2 * 8 = 36. The row starts at y 20 + 8 = 28, the panel at 28 + 30 +
    // 6 = 64 and the tiles at 64 + 40 + 6 = 110. So (37, 65) is just inside the panel's corner,
    // and x 58 falls in the tile gap from 56 to 61.
    support::expectPixels(*frame, probes);
    EXPECT_EQ(column->width(), 138);
}
