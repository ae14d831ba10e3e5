/*
 * Exercises the advert banner from its network probe to the tap that opens a store page. An online
 * probe leads to the list request, the list to the image loads, and the last image to the
 * rotation; several tests break that chain at one point with a stopped probe, a held reply or a
 * bad document and check what is left. Waits on real transfers go through pumpUntil(), while
 * rotation and fades are moved by advance() and fade(). Where a late reply could still arrive, the
 * tests first let transfers and frames run out.
 */
#include "advertise/Banner.h"
#include "advertise/Data/ImgLoader.h"

#include "tests/advertise/AdTestSupport.h"

#include "runtime/managers/PauseManager.h"

#include "platform/core/Error.h"
#include "platform/display/Bitmap.h"

#include <gtest/gtest.h>

namespace advertise {
namespace {

using adtest::BannerTest;

TEST_F(BannerTest, ReadsTheListOnceLoadsEveryImageAndShowsEachCycleAfterTheIndexThatEndedTheLast)
{
    // "%ED%95%9C" is "한" percent-encoded; the name is CP949 bytes of "한글".
    servers.list({{"\xC7\xD1\xB1\xDB", "http://store.test/%ED%95%9C?id=0", servers.image(0)},
                  {"b", "https://store.test/1", servers.image(1)},
                  {"unsafe", "javascript:alert(1)", servers.image(9)},
                  {"local", "http://store.test/x", "file:///etc/passwd"},
                  {"c", "http://store.test/2", servers.image(2)}});
    auto banner = start();
    EXPECT_TRUE(trace.contains("디바이스 타입 : tablet"));
    ASSERT_TRUE(pumpUntil([&] { return banner->isImgLoadComplete(); }));

    EXPECT_EQ(servers.listForms(), std::vector<std::string>{"tablet/ko"});
    // Five entries were served. The third falls for its store address and the fourth for its image
    // address, so "c" moves up from index 4 to index 2.
    ASSERT_EQ(banner->appInfo().size(), 3u) << "entries that are no web addresses are left out";
    EXPECT_EQ(banner->appInfo()[0], (Banner::AppInfo{"한글", "http://store.test/한?id=0", servers.image(0)}));
    EXPECT_FALSE(platform::net::TextDecoding::useCodePage()) << "only the list is read in the code page";
    EXPECT_TRUE(trace.contains("베너 이미지 로드 완료되었습니다."));
    EXPECT_FALSE(banner->isListPending());

    // Three arrivals, each drawing 0.5 * count: the last draws 1, so the first cycle starts at 2.
    std::vector<int> order;
    // The first pass only lets the first image finish fading in; each later pass moves on by one,
    // wrapping from 2 to 0. fade() comes before the checks, which describe the layer once the
    // fades are over.
    for (int shown = 0; shown < 6; ++shown) {
        if (shown > 0) {
            advance(Banner::RotationDelayMs);
        }
        fade();
        order.push_back(banner->currentImgId());
        EXPECT_EQ(banner->bannerLayer()->numChildren(), 1) << "only the shown image stays in the layer";
        EXPECT_EQ(banner->currentImg()->alpha(), 1);
    }
    EXPECT_EQ(order, (std::vector<int>{2, 0, 1, 2, 0, 1}));
}

TEST_F(BannerTest, ATapOpensTheShownAppsStorePageWhileOnlineAndTheDefaultImageTakesNone)
{
    servers.list({{"a", "http://store.test/a", servers.image(0)}});
    auto banner = start();
    tap(1, 1);
    EXPECT_TRUE(opened.empty()) << "no advert shown yet";
    ASSERT_TRUE(pumpUntil([&] { return banner->isImgLoadComplete(); }));
    fade();
    tap(1, 1);
    EXPECT_EQ(opened, std::vector<std::string>{"http://store.test/a"});

    advance(Banner::RotationDelayMs);
    fade();
    EXPECT_EQ(banner->currentImgId(), 0) << "one image: every cycle shows it";
    EXPECT_EQ(banner->bannerLayer()->numChildren(), 1);

    goOffline(banner);
    fade();
    EXPECT_EQ(banner->bannerLayer()->alpha(), 0);
    EXPECT_FALSE(banner->isTimerRunning());
    tap(1, 1);
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(BannerTest, AnEmptyListCountsAsReadAndLeavesTheDefaultImageAlone)
{
    auto banner = start();
    ASSERT_TRUE(pumpUntil([&] { return banner->isXmlLoadComplete(); }));
    advance(Banner::RotationDelayMs);
    EXPECT_EQ(banner->imageCount(), 0u);
    EXPECT_EQ(banner->currentImg(), nullptr);
    EXPECT_EQ(banner->bannerLayer()->numChildren(), 0);
    EXPECT_EQ(banner->getChildAt(0), banner->defaultImage());
    tap(1, 1);
    EXPECT_TRUE(opened.empty());
}

TEST_F(BannerTest, OfflineAtTheStartAsksForNothingAndHidesTheLayer)
{
    servers.probe.stop();
    auto banner = start();
    // An empty request list proves nothing until the failed probe has been handled, so the wait
    // asks for both no running transfer and a stopped timer.
    ASSERT_TRUE(pumpUntil([&] { return platform::net::HttpClient::instance().activeTransfers() == 0 &&
                                       !banner->isTimerRunning(); }));
    fade();
    EXPECT_FALSE(banner->isNetWork());
    EXPECT_EQ(banner->bannerLayer()->alpha(), 0);
    EXPECT_FALSE(banner->isListPending());
    EXPECT_TRUE(servers.listForms().empty());
    EXPECT_TRUE(banner->defaultImage()->visible());
}

TEST_F(BannerTest, ASecondOnlineResultWhileTheListIsPendingReplacesTheRequest)
{
    servers.holdFirstList = true;
    servers.list({{"a", "http://store.test/a", servers.image(0)}, {"b", "http://store.test/b", servers.image(1)}});
    auto banner = start();
    // The handler notes the request before it waits, so a size of 1 means the first request has
    // arrived and its reply is held.
    ASSERT_TRUE(pumpUntil([&] { return servers.listForms().size() == 1; }));
    networkChanges();
    ASSERT_TRUE(pumpUntil([&] { return servers.listForms().size() == 2; }));
    servers.ads.gate.open();
    ASSERT_TRUE(pumpUntil([&] { return banner->isImgLoadComplete(); }));
    // The first request's reply was released too. Letting it run out gives it the chance to be
    // read, which would show as four apps instead of two.
    pumpUntil([] { return platform::net::HttpClient::instance().activeTransfers() == 0; });
    stepFrames(3);
    EXPECT_EQ(banner->appInfo().size(), 2u) << "one reply read, each app once";
    EXPECT_EQ(banner->imageCount(), 2u);
}

TEST_F(BannerTest, AReplyThatIsNoXmlLeavesTheListUnreadUntilTheNextOnlineResult)
{
    // Cut off inside a tag, so parsing fails; an empty but whole list would count as read.
    servers.listReply = "<list><broken";
    auto banner = start();
    ASSERT_TRUE(pumpUntil([&] { return trace.contains("DataLoader: the advert list is no XML document:"); }));
    EXPECT_FALSE(banner->isXmlLoadComplete());
    servers.list({{"a", "http://store.test/a", servers.image(0)}});
    networkChanges();
    ASSERT_TRUE(pumpUntil([&] { return banner->isImgLoadComplete(); }));
    EXPECT_EQ(servers.listForms().size(), 2u);
}

TEST_F(BannerTest, GoingOfflineWhileImagesLoadCancelsThePendingOneAndShowsALoadedImage)
{
    // Image 0 arrives and image 1 waits at the gate, which keeps the banner between its first and
    // last image.
    servers.heldImage = 1;
    servers.list({{"a", "http://store.test/a", servers.image(0)}, {"b", "http://store.test/b", servers.image(1)}});
    auto banner = start();
    ASSERT_TRUE(pumpUntil([&] { return banner->imageCount() == 1; }));
    EXPECT_EQ(banner->currentImg(), nullptr) << "rotation waits for the last image while online";
    goOffline(banner);
    EXPECT_EQ(banner->currentImgId(), 0);
    ASSERT_NE(banner->currentImg(), nullptr);
    servers.ads.gate.open();
    fade();
    pumpUntil([] { return platform::net::HttpClient::instance().activeTransfers() == 0; });
    stepFrames(3);
    EXPECT_EQ(banner->imageCount(), 1u) << "the cancelled image is not heard";
    EXPECT_EQ(banner->bannerLayer()->alpha(), 0);
    EXPECT_EQ(banner->currentImg()->alpha(), 1);
}

TEST_F(BannerTest, NoAddressShowsItsUserPasswordQueryOrFragmentInTheDebugOutputOrAnError)
{
    const std::string token = "tok-7f3a9c55e1";
    const std::string name = "Gildong-Hong-4821";
    auto withUser = [&](const std::string& url) { return "http://" + name + ":" + token + "@" + url.substr(7); };
    auto withQuery = [&](const std::string& url) { return url + "?token=" + token + "#" + name; };
    Banner::probeURL(withQuery(withUser(servers.probe.url("/"))));
    data::DataLoader::serverURL(withUser(servers.ads.url("")));
    // The first entry's image is no image; the second entry is left out (its store page is no web address).
    servers.list({{"a", withQuery("http://store.test/a"), withQuery(withUser(servers.ads.url("/page")))},
                  {"b", "mailto:" + name, withQuery(withUser(servers.image(0)))}});
    auto banner = start();
    ASSERT_TRUE(pumpUntil([&] { return trace.contains("ImgLoader: the advert is no image:"); }))
        << ::testing::PrintToString(trace.lines());
    EXPECT_TRUE(trace.contains("ImgLoader: the advert is no image: " + servers.ads.url("/page")));
    EXPECT_EQ(banner->appInfo().size(), 1u);
    // The log is copied before the refused load; the text of its error joins the copy, and one
    // loop checks both.
    std::vector<std::string> texts = trace.lines();
    try {
        platform::core::make<data::ImgLoader>()->load(withQuery("ftp://" + name + ":" + token + "@ads.test/a.png"));
        ADD_FAILURE() << "an ftp address is refused";
    } catch (const platform::core::ArgumentError& error) {
        texts.push_back(error.message());
    }
    for (const auto& text : texts) {
        EXPECT_EQ(text.find(token), std::string::npos) << text;
        EXPECT_EQ(text.find(name), std::string::npos) << text;
    }
}

TEST_F(BannerTest, TheDeviceKindFollowsTheSystemTextThenTheLandscapeWidthAndTheConstructorWins)
{
    struct Case {
        std::string os;
        bool landscape;
        int fullScreenWidth;
        std::string custom;
        std::string expected;
    };
    // Upright, the width of 1024 changes nothing and the text decides: "iPad" in it means tablet.
    // In landscape the width overrules the text, so "iPad OS" at 960 is a phone and "iPhone OS" at
    // 1024 a tablet. The limit depends on the system: at 800 Android is a tablet and Linux a
    // phone. The last row passes the kind itself.
    const std::vector<Case> cases = {
        {"iPhone OS 6.1", false, 1024, "", "phone"},
        {"iPhone OS 6.1 (iPad)", false, 1024, "", "tablet"},
        {"iPhone OS 6.1", true, 1024, "", "tablet"},
        {"iPad OS", true, 960, "", "phone"},
        {"Android 4.2", true, 800, "", "tablet"},
        {"Linux 6.1", true, 800, "", "phone"},
        {"Linux 6.1", true, 1024, "phone", "phone"},
    };
    // Offline, no case sends a list request that could outlive its banner.
    servers.probe.stop();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.os + " " + std::to_string(c.fullScreenWidth) + " " + c.custom);
        // Clears the landscape setting of the row before, so the rows do not depend on their
        // order.
        platform::system::testing::resetNativeApplication();
        if (c.landscape) {
            landscape();
        }
        platform::system::Capabilities::override({.os = c.os});
        stage->fullScreenSize(c.fullScreenWidth, 768);
        auto banner = start(c.custom);
        EXPECT_EQ(banner->deviceType(), c.expected);
        const bool phone = c.expected == "phone";
        // A phone shows the 320 wide image at twice its size, 640 across; a tablet shows the 728
        // wide one as it is.
        EXPECT_EQ(banner->defaultImage()->scaleX(), phone ? 2 : 1);
        EXPECT_EQ(banner->defaultImage()->bitmapData()->width(), phone ? 320 : 728);
        stage->removeChild(banner);
        banner->destroy();
    }
    EXPECT_THROW((void)platform::core::make<Banner>("watch"), platform::core::ArgumentError);
    // EXPECT_THROW checks only the type, so a second attempt catches the error to compare its
    // text.
    try {
        (void)platform::core::make<Banner>("watch");
    } catch (const platform::core::ArgumentError& error) {
        EXPECT_EQ(error.message(), "Banner: the device type must be \"phone\", \"tablet\" or empty, not \"watch\".");
    }
}

TEST_F(BannerTest, AConstructorPhoneAsksForPhoneAdvertsAndShowsThemAtTwiceTheirSize)
{
    landscape();
    servers.list({{"a", "http://store.test/a", servers.image(0)}});
    auto banner = start("phone");
    ASSERT_TRUE(pumpUntil([&] { return banner->isImgLoadComplete(); }));
    EXPECT_EQ(servers.listForms(), std::vector<std::string>{"phone/ko"});
    EXPECT_EQ(banner->currentImg()->scaleX(), 2);
}

TEST_F(BannerTest, PausedItIsDeafAndStillResumingAsksAgainAndDestroyedItIgnoresEverything)
{
    servers.list({{"a", "http://store.test/a", servers.image(0)}});
    auto banner = start();
    ASSERT_TRUE(pumpUntil([&] { return banner->isImgLoadComplete(); }));
    runtime::managers::PauseManager::regist(banner);

    // No frames are stepped between the pause and the checks, so a value still fading would fail
    // them.
    runtime::managers::PauseManager::pause();
    EXPECT_FALSE(banner->isTimerRunning());
    EXPECT_EQ(banner->bannerLayer()->alpha(), 1) << "set at once, online";
    EXPECT_EQ(banner->currentImg()->alpha(), 1);
    tap(1, 1);
    EXPECT_TRUE(opened.empty());

    runtime::managers::PauseManager::play();
    EXPECT_TRUE(banner->isTimerRunning());
    tap(1, 1);
    EXPECT_EQ(opened.size(), 1u);

    stage->removeChild(banner);
    banner->destroy();
    EXPECT_TRUE(banner->isDestroyed());
    EXPECT_EQ(banner->numChildren(), 0);
    // The test's own pointer keeps the destroyed banner in memory, so the manager, direct calls
    // and a network event can still be tried on it; the second destroy() must have no effect.
    runtime::managers::PauseManager::play();
    banner->pause();
    banner->destroy();
    networkChanges();
    stepFrames(3);
    EXPECT_FALSE(banner->isTimerRunning());
    // The manager's state is static and ~BannerTest() does not reset it, so it is cleared here for
    // the tests that follow.
    runtime::managers::testing::resetPauseManager();
}

}  // namespace
}  // namespace advertise
