#include "native/libraries/admob/AdMobAndroid.h"
#include "native/libraries/admob/AdMobDebug.h"
#include "native/libraries/admob/AdMobIOS.h"
#include "native/libraries/admob/data/AdMobSize.h"
#include "native/libraries/admob/events/AdMobEvent.h"

#include "native/android/AdMobConnector.h"

#include "tests/native/NativeFixture.h"

#include <gtest/gtest.h>

namespace native::libraries::admob {
namespace {

using data::AdMobSize;
using nativetest::Call;
using platform::core::Arguments;
using platform::core::make;
using platform::core::Value;
using platform::display::Point;
using platform::display::Rectangle;

constexpr const char* Android = "Linux 3.4 Android";
constexpr const char* IPhone = "iPhone OS 6.1 iPhone4,1";

class AdMobTest : public nativetest::NativeTest {
protected:
    std::shared_ptr<AdMobAndroid> androidBanner(int width = 800, int height = 480)
    {
        system(Android);
        screen(width, height);
        registerSide(android::AdMobConnector::EXTENSION_ID, script);
        return make<AdMobAndroid>();
    }

    std::shared_ptr<AdMobIOS> iosBanner()
    {
        system(IPhone);
        screen(960, 640);
        registerSide(AdMobIOS::BANNER_EXTENSION_ID, script);
        return make<AdMobIOS>();
    }

    nativetest::NativeScript script;
};

TEST_F(AdMobTest, FixedSizesFollowTheAndroidShorterSideAndUnknownNamesHaveNoSize)
{
    struct Case {
        const char* os;
        int width;
        int height;
        Rectangle banner;
    };
    const Case cases[] = {
        {Android, 1280, 720, {0, 0, 640, 100}}, {Android, 800, 480, {0, 0, 480, 75}},
        {Android, 1280, 800, {0, 0, 320, 50}},  {IPhone, 960, 640, {0, 0, 320, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.os) + " " + std::to_string(c.height));
        reset();
        system(c.os);
        screen(c.width, c.height);
        EXPECT_EQ(AdMobSize::BANNER().size(), c.banner);
        EXPECT_EQ(AdMobSize::BANNER().sizeID(), 0u);
    }
    EXPECT_EQ(AdMobSize::IAB_MRECT().sizeID(), 3u);
    EXPECT_EQ(AdMobSize("160x600", 1).size(), std::nullopt);
}

TEST_F(AdMobTest, SmartBannerOnAnAndroidPhoneIsFullWidthAndLowInLandscape)
{
    system(Android);
    screen(800, 480);
    auto smart = AdMobSize::SMART_BANNER();
    EXPECT_EQ(smart.size(), Rectangle(0, 0, 1024, 48));
    EXPECT_EQ(smart.sizeID(), 5u);
    reset();
    system("iPhone OS 6.1 iPad2,1");
    screen(1024, 768);
    EXPECT_EQ(AdMobSize::SMART_BANNER().size(), Rectangle(0, 0, 1024, 90));
}

TEST_F(AdMobTest, AndroidInitialisesTheConnectorAndShowsAtTheOrigin)
{
    auto banner = androidBanner();
    banner->initializie("unit-1", AdMobSize::BANNER(), false);
    EXPECT_EQ(script.calls, (std::vector<Call>{{"initialize", {"unit-1", 0, false}}, {"show", {0, 0, 480, 75}}}));
}

TEST_F(AdMobTest, LayoutWordsPlaceTheBannerAndOtherWordsLeaveZero)
{
    auto banner = androidBanner();
    banner->initializie("unit", AdMobSize::BANNER());
    struct Case {
        const char* horizontal;
        const char* vertical;
        Point expected;
    };
    const Case cases[] = {
        {"left", "top", {0, 0}},       {"right", "bottom", {320, 405}}, {"center", "middle", {160, 202}},
        {"both", "middle", {0, 202}},  {"center", "sideways", {160, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.horizontal) + " " + c.vertical);
        banner->setLayout(c.horizontal, c.vertical);
        EXPECT_EQ(banner->position(), c.expected);
        EXPECT_EQ(script.calls.back(), (Call{"show", {c.expected.x, c.expected.y, 480, 75}}));
    }
    banner->setLayout();
    EXPECT_EQ(banner->position(), Point(160, 202));
}

TEST_F(AdMobTest, PositionDropsFractionsAndShowsAgain)
{
    auto banner = androidBanner();
    banner->initializie("unit", AdMobSize::BANNER());
    banner->position(Point(10.7, 20.2));
    EXPECT_EQ(script.calls.back(), (Call{"show", {10, 20, 480, 75}}));
    banner->position(Point(-40, 5));
    EXPECT_EQ(banner->position(), Point(0, 5));
}

TEST_F(AdMobTest, AndroidTurnsConnectorCodesIntoAdvertEventsOncePerInitialisation)
{
    auto banner = androidBanner();
    banner->addEventListener(events::AdMobEvent::CLICKED, heard->listener());
    banner->addEventListener(events::AdMobEvent::ERROR, heard->listener());
    banner->addEventListener(events::AdMobEvent::RECEIVED, heard->listener());
    banner->initializie("unit", AdMobSize::BANNER());
    banner->initializie("unit", AdMobSize::BANNER());
    for (const char* code : {"AD_CLICKED", "AD_ERROR", "AD_RECEIVED", "AD_UNKNOWN"}) {
        sendStatus(script, code, "");
    }
    EXPECT_EQ(heard->types(), (std::vector<std::string>{"AdMobEvent.clicked", "AdMobEvent.error",
                                                        "AdMobEvent.received"}));
    EXPECT_TRUE(trace.contains("[object AdMobAndroid] AdMob State Change : AdMobConnectEvent.clicked"));

    banner->dispose();
    EXPECT_EQ(script.contexts, 1);
    banner->show();  // a new connector with a new context, which the banner does not listen to
    sendStatus(script, "AD_CLICKED", "");
    EXPECT_EQ(heard->events.size(), 3u);
    banner->initializie("unit", AdMobSize::BANNER());
    sendStatus(script, "AD_CLICKED", "");
    EXPECT_EQ(heard->events.size(), 4u);
}

TEST_F(AdMobTest, AndroidWithoutTheExtensionCallsNothingAndSaysSo)
{
    system(Android);
    screen(800, 480);
    auto banner = make<AdMobAndroid>();
    banner->initializie("unit", AdMobSize::BANNER());
    banner->hide();
    EXPECT_TRUE(trace.contains("AdMobConnector: no native side for kr.quillvane.extension.AdMob"));
}

TEST_F(AdMobTest, IosHidesTheNewBannerFirstThenPlacesAndShowsIt)
{
    auto banner = iosBanner();
    banner->hide();
    banner->dispose();
    EXPECT_EQ(script.contexts, 0);

    banner->initializie("unit", AdMobSize::BANNER(), true);
    Value size = script.last("size")->front();
    EXPECT_EQ(size.get("x").toNumber(), 320);
    EXPECT_EQ(size.get("y").toNumber(), 50);
    EXPECT_EQ(script.names(), (std::vector<std::string>{"adUnitID", "testMode", "size", "hide", "position", "show"}));
    EXPECT_TRUE(banner->isShown());

    script.calls.clear();
    banner->setLayout();
    Value position = script.last("position")->front();
    EXPECT_EQ(position.get("x").toNumber(), 80);  // centred on a 480 x 320 point screen
    EXPECT_EQ(position.get("y").toNumber(), 135);
    banner->dispose();
    banner->hide();
    EXPECT_EQ(script.names(), (std::vector<std::string>{"hide", "position", "show", "hide"}));
}

TEST_F(AdMobTest, BoundsAreInDesignUnits)
{
    auto banner = iosBanner();
    EXPECT_EQ(banner->getBounds(), std::nullopt);
    banner->initializie("unit", AdMobSize::BANNER());
    banner->position(Point(80, 32));
    auto bounds = banner->getBounds();
    ASSERT_TRUE(bounds);
    double scale = 320.0 / 768.0;
    double offset = (480 - 1366 * scale) / 2;
    EXPECT_NEAR(bounds->width, 320 / scale, 1e-9);
    EXPECT_NEAR(bounds->height, 50 / scale, 1e-9);
    EXPECT_NEAR(bounds->x, (80 - offset) / scale, 1e-9);
    EXPECT_NEAR(bounds->y, 32 / scale, 1e-9);
}

TEST_F(AdMobTest, DebugVariantDoesNothingAndIsNoEventSource)
{
    auto banner = make<AdMobDebug>();
    banner->addEventListener(events::AdMobEvent::CLICKED, heard->listener());
    banner->initializie("unit", AdMobSize::BANNER());
    EXPECT_FALSE(banner->hasEventListener(events::AdMobEvent::CLICKED));
    EXPECT_FALSE(banner->dispatchEvent(make<events::AdMobEvent>(events::AdMobEvent::CLICKED)));
    EXPECT_EQ(banner->getBounds(), std::nullopt);
    EXPECT_TRUE(heard->events.empty());
}

}  // namespace
}  // namespace native::libraries::admob
