/*
 * Follows a skin from style text to the screen: the text names image or movie files, the files
 * load on later turns, and the component then gets either a clip with one labelled frame per state
 * or a single skin. Most tests write a file, parse a style, add a component to the holder and call
 * settle() before they look at the result. Others install a hand-built clip to check state
 * fallback, child indexes and size changes. The style and skin managers are shared objects reached
 * through it(), and the last test renders the stage and probes its pixels.
 */
#include "components/SkinnableComponent.h"

#include "components/display/SkinClip.h"
#include "components/managers/SkinManager.h"
#include "components/events/StyleEvent.h"
#include "components/managers/StyleManager.h"
#include "components/styles/properties/SkinStyle.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/events/MouseEvent.h"
#include "platform/movie/ApplicationDomain.h"
#include "platform/render/FrameBuffer.h"
#include "platform/render/Renderer.h"
#include "runtime/display/ScaleBitmap.h"
#include "tests/support/TempFolder.h"
#include "tests/support/display/PixelProbe.h"
#include "tests/components/support/ComponentTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using componenttest::block;
using components::SkinnableComponent;
using components::display::SkinClip;
using components::managers::SkinManager;
using components::managers::StyleManager;
using platform::core::Function;
using platform::core::make;
using platform::core::Value;
using platform::display::BitmapData;
using platform::events::MouseEvent;
using runtime::display::ScaleBitmap;

namespace {

class Button : public SkinnableComponent {
public:
    // The selector in style text such as "Button { ... }" is matched against this string, not
    // against the C++ type.
    std::string className() const override { return "Button"; }
};

class Panel : public SkinnableComponent {
public:
    // A second selector lets one style text give this class a single skin while Button gets state
    // frames.
    std::string className() const override { return "Panel"; }
};

// Skin images written to a folder of the test's own; the platform loader reads them from disk on later turns.
class SkinnableComponentTest : public componenttest::ComponentTest {
protected:
    // The domains are not held by the fixture, so what one test loaded could otherwise still be
    // there for the next. The body runs before the members are destroyed, so the folder still
    // exists at this point.
    ~SkinnableComponentTest() override { platform::movie::testing::resetApplicationDomains(); }

    std::string writeImage(const std::string& name, int width, int height, std::uint32_t color)
    {
        auto image = make<BitmapData>(width, height, true, color);
        auto bytes = image->encodePng();
        auto path = (folder / name).string();
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before its path is handed out.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                   static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    // Lets the loads arrive and the validation run.
    void settle() { stepFrames(6); }

    // Gives null when the button has no skin or one of another type, which is why callers assert
    // on it before going on.
    std::shared_ptr<SkinClip> clipOf(const Button& button) const
    {
        return std::dynamic_pointer_cast<SkinClip>(button.skin());
    }

    support::TempFolder folder{"qv-skins"};
};

// Joins frame number and name, as in "2:over", so that one comparison checks both the labels and
// their order.
std::vector<std::string> labelsOf(const SkinClip& clip)
{
    std::vector<std::string> names;
    for (const auto& label : clip.currentLabels()) {
        names.push_back(std::to_string(label.frame) + ":" + label.name);
    }
    return names;
}

}  // namespace

TEST_F(SkinnableComponentTest, SkinClipShowsOneFrameObjectAtATime)
{
    auto clip = make<SkinClip>();
    auto a = block(10, 10);
    auto b = block(20, 20);
    clip->setFrame("up", a);
    EXPECT_EQ(clip->currentLabel(), "up");
    // Adding a frame does not switch to it: the first object stays in the clip until the clip is
    // told to move.
    clip->setFrame("over", b);
    EXPECT_EQ(a->parent(), clip);
    // Frames count from 1, so 2 is "over". The object of the frame left behind is taken out, which
    // keeps the clip at one child.
    clip->gotoAndStop(2);
    EXPECT_EQ(clip->currentLabel(), "over");
    EXPECT_EQ(b->parent(), clip);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(clip->numChildren(), 1);
    // The size is passed on to the object being shown: b grows from 20 to 40 wide.
    clip->setSize(40, 30);
    EXPECT_EQ(b->width(), 40);
    try {
        clip->stopAtFrame(Value("down"));
        FAIL() << "an unknown label was shown";
    } catch (const platform::core::ArgumentError& error) {
        // The text names "down" twice, once as the label and once as the scene.
        EXPECT_EQ(error.message(), "프레임 레이블 down이(가) 장면 down에 없습니다.");
    }
    // The clip has two frames, so 3 is the first number past the end.
    EXPECT_THROW(clip->stopAtFrame(Value(3)), platform::core::ArgumentError);
}

TEST_F(SkinnableComponentTest, StatesFromOneImageLoadItOnceAndComposeOneClip)
{
    auto path = writeImage("up.png", 32, 32, 0xFF3366CC);
    StyleManager::it().parse("Button { upSkin: Embed(source=" + path +
                             ", scaleGridLeft=4, scaleGridTop=4, scaleGridRight=28, scaleGridBottom=28);"
                             " overSkin: Embed(source=" + path + ") }");
    auto button = make<Button>();
    int skinChanges = 0;
    button->style()->addEventListener("skin_change", Function::of("count", [&] { ++skinChanges; }));
    button->width(100);
    button->height(40);
    holder->addChild(button);
    settle();
    auto clip = clipOf(*button);
    ASSERT_TRUE(clip);
    // Two states are given, yet the button changes skin once: it receives one clip with both
    // frames in it.
    EXPECT_EQ(skinChanges, 1);
    EXPECT_EQ(labelsOf(*clip), (std::vector<std::string>{"1:up", "2:over"}));
    EXPECT_EQ(clip->currentLabel(), "up");
    auto up = std::dynamic_pointer_cast<ScaleBitmap>(clip->getChildAt(0));
    ASSERT_TRUE(up);
    // The style gives edges and the rectangle a position and size: from 4 to 28 is 24 on both
    // axes.
    EXPECT_EQ(up->scale9Grid(), platform::display::Rectangle(4, 4, 24, 24));
    EXPECT_EQ(up->bitmapData()->width(), 100) << "the skin is stretched to the component";
    EXPECT_TRUE(button->hasEventListener(MouseEvent::ROLL_OVER)) << "a clip with an up frame gets the mouse handlers";

    button->stopAtFrame(Value("over"));
    auto over = std::dynamic_pointer_cast<ScaleBitmap>(clip->getChildAt(0));
    ASSERT_TRUE(over);
    // The variable up still holds the first frame's bitmap although the clip now shows the other,
    // so the two can be compared.
    EXPECT_NE(over->getOriginalBitmapData(), up->getOriginalBitmapData()) << "each frame has its own pixels";
    // The extra letter makes a path that was not loaded, which shows that the answer depends on
    // the source asked for.
    EXPECT_FALSE(SkinManager::it().checkLoaded(path + "x"));
    EXPECT_TRUE(SkinManager::it().checkLoaded(path));
}

TEST_F(SkinnableComponentTest, WithoutAnUpStateTheFirstGivenStateIsFrameOneAndNoHandlersAreAdded)
{
    auto path = writeImage("state.png", 8, 8, 0xFF00FF00);
    StyleManager::it().parse("Button { downSkin: Embed(source=" + path + "); overSkin: Embed(source=" + path + ") }");
    auto button = make<Button>();
    holder->addChild(button);
    settle();
    auto clip = clipOf(*button);
    ASSERT_TRUE(clip);
    // The style text names down before over, yet over is frame 1, so the frame order does not
    // follow the order of the text.
    EXPECT_EQ(labelsOf(*clip), (std::vector<std::string>{"1:over", "2:down"}));
    // Counterpart to the test above, where a clip with an up frame brings the ROLL_OVER handler
    // with it.
    EXPECT_FALSE(button->hasEventListener(MouseEvent::ROLL_OVER));
}

TEST_F(SkinnableComponentTest, MissingStatesFallBackToUp)
{
    auto button = make<Button>();
    auto clip = make<SkinClip>();
    clip->setFrame("up", block(5, 5));
    clip->setFrame("selected up", block(5, 5));
    clip->setFrame("over", block(5, 5));
    button->skin(clip);
    // Disabled before it is added, so the first validation already looks for a disabled frame,
    // which this clip lacks.
    button->enabled(false);
    holder->addChild(button);
    settle();
    EXPECT_EQ(clip->currentLabel(), "up") << "a disabled component whose skin has no disabled frame shows up";
    // The clip has no "selected over". The fallback stays within the selected states and takes
    // "selected up", neither plain "up" nor plain "over".
    button->stopAtFrame(Value("selected over"));
    EXPECT_EQ(clip->currentLabel(), "selected up");
    button->stopAtFrame(Value("over"));
    // The clip has three frames, so 9 fails. SkinClip itself throws on a bad number, but the
    // component swallows the failure and stays on "over".
    button->stopAtFrame(Value(9));
    EXPECT_EQ(clip->currentLabel(), "over") << "a frame number that fails is ignored";
}

TEST_F(SkinnableComponentTest, ChildIndexesCountAboveTheSkin)
{
    auto button = make<Button>();
    auto first = block(5, 5);
    button->addChild(first);
    auto clip = make<SkinClip>();
    clip->setFrame("up", block(5, 5));
    button->skin(clip);
    // The skin is a real child but is left out of these indexes: first keeps index 0 although the
    // clip lies beneath it. childList() shows both.
    EXPECT_EQ(button->numChildren(), 1);
    EXPECT_EQ(button->getChildAt(0), first);
    EXPECT_EQ(button->getChildIndex(first), 0);
    auto below = block(5, 5);
    // Index 0 means the place directly above the skin, not the bottom of the real child list.
    button->addChildAt(below, 0);
    EXPECT_EQ(button->getChildAt(0), below);
    EXPECT_EQ(button->childList().front(), clip) << "the skin stays the lowest child";
    EXPECT_EQ(button->children().size(), 2u);
    button->skin(nullptr);
    EXPECT_EQ(button->numChildren(), 2) << "no skin: nothing is added in its place";
    EXPECT_EQ(button->childList().front(), below);
}

TEST_F(SkinnableComponentTest, ASizeChangeShowsFrameOneAgainAtTheNextCommit)
{
    auto button = make<Button>();
    auto clip = make<SkinClip>();
    clip->setFrame("up", block(5, 5));
    clip->setFrame("over", block(5, 5));
    button->skin(clip);
    holder->addChild(button);
    settle();
    button->stopAtFrame(Value("over"));
    // The validation run by settle() takes up the new width and puts the clip back on frame 1, so
    // a state shown before a size change does not outlast it.
    button->width(80);
    settle();
    EXPECT_EQ(clip->currentLabel(), "up");
}

TEST_F(SkinnableComponentTest, GridThatDoesNotFitItsImageKeepsTheEarlierSkin)
{
    auto path = writeImage("small.png", 16, 16, 0xFFFF0000);
    auto button = make<Button>();
    auto earlier = make<SkinClip>();
    earlier->setFrame("up", block(5, 5));
    button->skin(earlier);
    // The right and bottom edges at 28 lie outside an image of 16 x 16, so no slicing is possible.
    StyleManager::it().parse("Button { upSkin: Embed(source=" + path +
                             ", scaleGridLeft=4, scaleGridTop=4, scaleGridRight=28, scaleGridBottom=28) }");
    holder->addChild(button);
    settle();
    // The failure only reaches the trace. The component keeps a usable skin instead of ending up
    // with none.
    EXPECT_EQ(button->skin(), earlier);
    EXPECT_TRUE(trace.contains("#001 - The _scale9Grid does not match the original BitmapData"));
}

TEST_F(SkinnableComponentTest, LoadedFilesMakeTheSkinAtOnceAndMissingFilesKeepWaiting)
{
    auto path = writeImage("ready.png", 8, 8, 0xFF0000FF);
    // Loads the file ahead of any component, so that the style below finds it ready.
    SkinManager::it().load(path);
    settle();
    ASSERT_TRUE(SkinManager::it().checkLoaded(path));
    StyleManager::it().parse("Button { upSkin: Embed(source=" + path + ") }");
    auto button = make<Button>();
    holder->addChild(button);
    // No frame is stepped between addChild() and this check, so the skin has to come from the
    // style resolution that adding sets off.
    EXPECT_TRUE(clipOf(*button)) << "ready within the style resolution";

    StyleManager::it().parse("Other { upSkin: Embed(source=" + (folder / "missing.png").string() + ") }");
    auto other = make<Button>();
    // The class name is still Button, whose image is already loaded. The named declaration has to
    // win over it, or the ready skin would show instead of none.
    other->setStyle("styleName", Value("Other"));
    holder->addChild(other);
    settle();
    EXPECT_FALSE(other->skin());
    // The load mark is still set after the error, so the component goes on waiting for its file.
    EXPECT_TRUE(other->style() && std::static_pointer_cast<components::styles::SkinStyle>(other->style())->loadSkin());
    EXPECT_TRUE(trace.contains("ioErrorHandler: "));
}

TEST_F(SkinnableComponentTest, FileArrivingAfterItsRecordWasDroppedIsIgnored)
{
    auto first = writeImage("first.png", 8, 8, 0xFF0000FF);
    auto second = writeImage("second.png", 8, 8, 0xFF00FF00);
    StyleManager::it().parse("Button { upSkin: Embed(source=" + first + ") }");
    auto button = make<Button>();
    holder->addChild(button);
    // Before the first file arrives, new skin values replace the record and start their own load.
    StyleManager::it().parse("Button { upSkin: Embed(source=" + second + ") }");
    // Sent by hand to make the button, which is already styled, resolve its styles again.
    StyleManager::it().dispatchEvent(make<components::events::StyleEvent>("css_load_complete", Value("")));
    settle();
    auto clip = clipOf(*button);
    ASSERT_TRUE(clip);
    auto shown = std::dynamic_pointer_cast<ScaleBitmap>(clip->getChildAt(0));
    ASSERT_TRUE(shown);
    // The first image is blue and the second green, so a green pixel shows that the dropped
    // record's file did not replace the skin.
    EXPECT_EQ(shown->getOriginalBitmapData()->getPixel32(0, 0), 0xFF00FF00u);
}

// A 40 x 40 red frame 10 wide around a blue centre, as a clip symbol (its art a child shape) and as a shape symbol.
TEST_F(SkinnableComponentTest, GridsFromStyleTextSliceMovieSymbolsAndVectorShapes)
{
    const std::string frameArt = R"([{"op": "beginFill", "color": "#ff0000"},
        {"op": "drawRect", "x": 0, "y": 0, "width": 40, "height": 40},
        {"op": "drawRect", "x": 10, "y": 10, "width": 20, "height": 20}, {"op": "endFill"},
        {"op": "beginFill", "color": "#0000ff"}, {"op": "drawRect", "x": 10, "y": 10, "width": 20, "height": 20},
        {"op": "endFill"}])";
    auto path = (folder / "skins.movie.json").string();
    std::ofstream(path) << R"({"format": "quillvane-movie", "version": 1, "frameRate": 24,
        "stage": {"width": 100, "height": 100}, "symbols": {
        "FrameClip": {"kind": "clip", "children": [{"symbol": {"kind": "shape", "graphics": )" + frameArt + R"(}}]},
        "FrameShape": {"kind": "shape", "graphics": )" + frameArt + "}}}";
    // The lines at 10 and 30 run along the colour borders of the art, so each slice has one
    // colour. The closing bracket at the end completes the Embed( opened in the style text.
    const std::string grid = ", scaleGridLeft=10, scaleGridTop=10, scaleGridRight=30, scaleGridBottom=30)";
    StyleManager::it().parse("Button { upSkin: Embed(source=" + path + ", symbol=FrameClip" + grid +
                             " } Panel { skin: Embed(source=" + path + ", symbol=FrameShape" + grid + " }");
    auto clipped = make<Button>();
    auto single = make<Panel>();
    // Places the second skin 100 down, clear of the first, which is 60 high. The probe loop at the
    // end uses the same offsets, 0 and 100.
    single->y(100);
    for (const auto& button : std::vector<std::shared_ptr<SkinnableComponent>>{clipped, single}) {
        button->width(120);
        button->height(60);
        holder->addChild(button);
    }
    settle();

    const platform::display::Rectangle expected(10, 10, 20, 20);
    auto clip = clipOf(*clipped);
    ASSERT_TRUE(clip);
    auto symbol = std::dynamic_pointer_cast<platform::display::MovieClip>(clip->getChildAt(0));
    ASSERT_TRUE(symbol) << "the up frame is the clip symbol itself";
    EXPECT_EQ(symbol->scale9Grid(), expected);
    EXPECT_FALSE(clip->scale9Grid()) << "the skin clip passes the grid on and keeps none of its own";
    auto holderOfShape = std::dynamic_pointer_cast<platform::display::Sprite>(single->skin());
    // The clip symbol above carries the grid itself, while for a shape symbol the grid sits on the
    // sprite wrapped around it.
    ASSERT_TRUE(holderOfShape) << "the shape is sliced inside a container of its own";
    EXPECT_EQ(holderOfShape->scale9Grid(), expected);

    auto renderer = make<platform::render::Renderer>();
    auto frame = make<platform::render::FrameBuffer>(200, 200);
    renderer->render(*stage, *frame);
    // Each skin is 120 x 60; plain scaling would make the side borders 30 wide and the others 15.
    const support::PixelProbe probes[] = {
        {"corner", 5, 5, 0xFFFF0000},       {"inside the corner", 15, 15, 0xFF0000FF},
        {"top edge", 60, 5, 0xFFFF0000},    {"left edge", 5, 30, 0xFFFF0000},
        {"centre", 60, 30, 0xFF0000FF},     {"next to the right edge", 105, 30, 0xFF0000FF},
        {"right edge", 115, 30, 0xFFFF0000}, {"bottom-right corner", 115, 55, 0xFFFF0000},
    };
    // The probes at x 15 and x 105 tell the two ways of scaling apart. Sliced borders cover 0 to
    // 10 and 110 to 120, so both points are blue; plain scaling would colour 0 to 30 and 90 to 120
    // red.
    for (int top : {0, 100}) {
        SCOPED_TRACE(top == 0 ? "clip symbol in a state frame" : "shape symbol as the single skin");
        support::expectPixels(*frame, probes, top);
    }
}
