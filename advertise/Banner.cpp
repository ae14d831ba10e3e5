/*
 * Runs a rotating advert strip driven by a network probe. Once on the stage, init() shows the
 * default image, starts the timer and pings; an HTTP status report then reaches networkChk(),
 * which asks for the list if it is missing, or else for the next missing image. List and images
 * fill m_appInfo and m_imgData in the same order, so one index serves both. imgTransition(),
 * called by the timer and the loading steps, takes the next index from m_imgDataId and fades that
 * image in. pause() cancels loads under way, and resume() relies on a new ping to restart them.
 */
#include "advertise/Banner.h"

#include "advertise/Data/DataLoader.h"
#include "advertise/Data/ImgLoader.h"
#include "advertise/DefaultArt.h"
#include "advertise/Event/ImgEvent.h"
#include "advertise/Event/InfoEvent.h"
#include "advertise/Event/NetSenser.h"
#include "advertise/type/DeviceType.h"

#include "runtime/core/ApplicationConfig.h"
#include "runtime/net/XmlDocument.h"

#include "platform/core/Error.h"
#include "platform/core/TextCodec.h"
#include "platform/core/Trace.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/events/Event.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/TimerEvent.h"
#include "platform/loop/MainLoop.h"
#include "platform/loop/Timer.h"
#include "platform/net/Browser.h"
#include "platform/net/HttpClient.h"
#include "platform/system/Capabilities.h"
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace advertise {

using platform::core::Function;
using platform::core::make;
using platform::display::Bitmap;
using platform::display::DisplayObject;
using platform::events::Event;
using platform::events::MouseEvent;
using platform::events::TimerEvent;
using type::DeviceType;

namespace {

std::string& probeSlot()
{
    static std::string url = Banner::DefaultProbeURL;
    return url;
}

std::string lowerCase(std::string text)
{
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char may hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::shared_ptr<platform::tween::PropertyTween> fadeTo(const std::shared_ptr<DisplayObject>& target, double alpha,
                                                       platform::tween::TweenCallback onComplete = {})
{
    return platform::tween::Tween::to(target, {platform::tween::prop(&DisplayObject::alpha, &DisplayObject::alpha, alpha)},
                                      {.duration = Banner::FadeSeconds,
                                       .ease = platform::tween::Ease::CubicInOut,
                                       .onComplete = std::move(onComplete)});
}

void stopTween(std::weak_ptr<platform::tween::PropertyTween>& tween)
{
    if (auto running = tween.lock()) {
        running->stop();
    }
    tween.reset();
}

}  // namespace

Banner::Banner(std::string customDeviceType) : m_customDeviceType(std::move(customDeviceType))
{
    if (!m_customDeviceType.empty() && m_customDeviceType != DeviceType::PHONE &&
        m_customDeviceType != DeviceType::TABLET) {
        throw platform::core::ArgumentError("Banner: the device type must be \"" + DeviceType::PHONE + "\", \"" +
                                            DeviceType::TABLET + "\" or empty, not \"" + m_customDeviceType + "\".");
    }
    // Stays in force when no test in chooseDeviceType() matches, as on Android or in portrait on a
    // desktop system.
    m_deviceType = DeviceType::TABLET;
}

Banner::~Banner()
{
    // A running timer holds itself; a banner let go without destroy() must not leave it ticking.
    if (m_timer) {
        m_timer->stop();
    }
}

void Banner::onMade()
{
    Sprite::onMade();
    m_timer = make<platform::loop::Timer>(RotationDelayMs, 0);
    m_banner = make<platform::display::Sprite>();
    m_imgLoader = make<data::ImgLoader>();
    if (stage()) {
        init();
    } else {
        addEventListener(Event::ADDED_TO_STAGE, Function::of(this, &Banner::onAddedToStage));
    }
}

const std::string& Banner::probeURL()
{
    return probeSlot();
}

void Banner::probeURL(const std::string& value)
{
    probeSlot() = value;
}

bool Banner::isTimerRunning() const
{
    return m_timer && m_timer->running();
}

void Banner::onAddedToStage(Event& /*event*/)
{
    // The start runs once: a banner that comes back onto the stage keeps going as it was.
    removeEventListener(Event::ADDED_TO_STAGE, Function::of(this, &Banner::onAddedToStage));
    if (!m_started && !m_destroyed) {
        init();
    }
}

void Banner::init()
{
    m_started = true;
    m_language = platform::system::Capabilities::language();
    if (m_language.empty()) {
        m_language = "en";
    }
    chooseDeviceType();
    platform::core::trace("디바이스 타입 : " + m_deviceType);
    if (!m_customDeviceType.empty()) {
        m_deviceType = m_customDeviceType;
    }
    showDefaultImage();
    // Added after the default image so that adverts cover it; with this layer at alpha 0 the
    // default shows.
    addChild(m_banner);
    listenForUse(true);
    m_timer->start();
    m_netSenser = make<event::NetSenser>(probeURL(), Function::of(this, &Banner::networkChk));
    m_netSenser->ping();
}

// Later tests overrule earlier ones. An iPhone running a landscape application 1136 wide is PHONE
// by name, then TABLET by width, because 1136 >= 1024. Android skips the width test and keeps
// TABLET from the constructor.
void Banner::chooseDeviceType()
{
    const std::string os = platform::system::Capabilities::os();
    if (os.find("iPhone") != std::string::npos) {
        m_deviceType = DeviceType::PHONE;
    }
    if (os.find("iPad") != std::string::npos) {
        m_deviceType = DeviceType::TABLET;
    }
    if (!lowerCase(os).starts_with("android") && runtime::core::ApplicationConfig::isLandscape()) {
        m_deviceType = stage()->fullScreenWidth() >= 1024 ? DeviceType::TABLET : DeviceType::PHONE;
    }
}

void Banner::showDefaultImage()
{
    const bool phone = m_deviceType == DeviceType::PHONE;
    auto pixels = phone ? DefaultArt::phoneAdDefault() : DefaultArt::tabletAdDefault();
    m_defaultImage = make<Bitmap>(pixels, platform::display::PixelSnapping::AUTO, true);
    if (phone) {
        m_defaultImage->scaleX(2);
        m_defaultImage->scaleY(2);
    }
    addChild(m_defaultImage);
}

// Removal works because a Function built again from the same object and method counts as the same
// listener; for that reason a resume() with no pause() before it adds nothing twice.
void Banner::listenForUse(bool on)
{
    auto tap = Function::of(this, &Banner::getUrl);
    auto tick = Function::of(this, &Banner::onTimer);
    if (on) {
        m_banner->addEventListener(MouseEvent::CLICK, tap);
        m_timer->addEventListener(TimerEvent::TIMER, tick);
    } else {
        m_banner->removeEventListener(MouseEvent::CLICK, tap);
        m_timer->removeEventListener(TimerEvent::TIMER, tick);
    }
}

void Banner::play()
{
    resume();
}

void Banner::pause()
{
    if (!m_started || m_destroyed) {
        return;
    }
    listenForUse(false);
    m_timer->stop();
    m_netSenser->pause();
    // No image loads while the list is missing, so one branch is enough. What is cancelled here is
    // asked for again by networkChk() after resume() pings.
    if (!m_isXmlLoadComplete) {
        cancelList();
    } else if (!m_isImgLoadComplete && m_appInfo.size() > m_imgData.size()) {
        cancelImage();
    }
    stopTween(m_twBanner);
    // The stopped fade may have been part way, so the layer jumps to the alpha it was heading for;
    // imgTransitionComplete() does the same for the image.
    m_banner->alpha(m_isNetWork ? 1 : 0);
    imgTransitionComplete();
}

void Banner::resume()
{
    if (!m_started || m_destroyed) {
        return;
    }
    listenForUse(true);
    // Started before the connection is known; an offline report stops it again in networkChk().
    m_timer->start();
    m_netSenser->resume();
    m_netSenser->ping();
}

void Banner::destroy()
{
    if (m_destroyed) {
        return;
    }
    if (m_started) {
        // pause() must come first: it uses the timer, layer and probe released below, and it
        // returns at once when m_destroyed is set, so that flag is raised last.
        pause();
        m_netSenser->destroy();
    }
    removeEventListener(Event::ADDED_TO_STAGE, Function::of(this, &Banner::onAddedToStage));
    cancelList();
    if (m_imgLoader) {
        m_imgLoader->destroy();
    }
    stopTween(m_twBanner);
    stopTween(m_twCurrentTransition);
    if (m_timer) {
        m_timer->stop();
    }
    removeChildren();
    m_netSenser.reset();
    m_xml.reset();
    m_appInfo.clear();
    m_imgLoader.reset();
    m_imgData.clear();
    m_imgDataId.clear();
    m_language.clear();
    m_deviceType.clear();
    m_customDeviceType.clear();
    m_banner.reset();
    m_defaultImage.reset();
    m_timer.reset();
    m_currentImg.reset();
    m_finalNum = 0;
    m_startNum = 0;
    m_currentImgId = 0;
    m_destroyed = true;
}

void Banner::networkChk(const platform::core::Value& result)
{
    // A record of another type, such as the probe's ERROR, leaves the last known network state as
    // it was.
    if (m_destroyed || result.get("type").toText() != event::NetSenser::HTTP_STATUS) {
        return;
    }
    m_isNetWork = result.get("status").toText() == event::NetSenser::ONLINE;
    if (m_isNetWork) {
        m_timer->start();
    } else {
        m_timer->stop();
    }
    // These two calls check what is still missing, so a repeated report picks up an interrupted
    // load and asks for nothing already held.
    xmlLoad();
    imgLoadCommand();
    bannerVisible();
}

void Banner::xmlLoad()
{
    if (m_isXmlLoadComplete) {
        return;
    }
    cancelList();
    if (m_isNetWork) {
        m_load = make<data::DataLoader>(m_deviceType, m_language);
        m_load->addEventListener(event::InfoEvent::DATA_LOAD_COMPLETE, Function::of(this, &Banner::dataLoadComplete));
        addChild(m_load);
    }
}

void Banner::cancelList()
{
    if (!m_load) {
        return;
    }
    // Emptying m_load first makes a nested call return at once, while the local pointer keeps the
    // loader alive until it is off the display list.
    auto load = std::move(m_load);
    load->removeEventListener(event::InfoEvent::DATA_LOAD_COMPLETE, Function::of(this, &Banner::dataLoadComplete));
    load->destroy();
    if (load->parent().get() == this) {
        removeChild(load);
    }
}

void Banner::dataLoadComplete(event::InfoEvent& event)
{
    // Set for good: xmlLoad() sends no further request, even if readList() keeps no entry.
    m_isXmlLoadComplete = true;
    m_xml = event.xml();
    cancelList();
    readList(*m_xml);
    imgLoadCommand();
}

void Banner::readList(const runtime::net::XmlDocument& xml)
{
    const auto* root = xml.root();
    if (!root) {
        return;
    }
    for (const auto& entry : root->children) {
        AppInfo info;
        info.name = entry.attribute("name").value_or("");
        if (const auto* store = entry.child("app_store_url")) {
            // Decoded first, so the address check below sees the same text that is later opened.
            info.app_store_url = platform::core::percentDecode(store->text);
        }
        if (const auto* image = entry.child("image_url")) {
            info.image_url = platform::core::percentDecode(image->text);
        }
        // The list comes from outside: only web addresses are loaded or opened.
        if (!platform::net::HttpClient::canFetch(info.image_url) || !platform::net::isBrowsableURL(info.app_store_url)) {
            platform::core::trace("Banner: an advert without an http or https image and store page is left out:",
                                  info.name);
            continue;
        }
        // Entries left out leave no gap, so an app's index here is also its image's index in
        // m_imgData.
        m_appInfo.push_back(std::move(info));
    }
}

void Banner::imgLoadCommand()
{
    if (!m_isXmlLoadComplete || m_isImgLoadComplete || m_appInfo.size() <= m_imgData.size() || !m_imgLoader) {
        return;
    }
    if (m_isNetWork) {
        m_imgLoader->addEventListener(event::ImgEvent::IMAGE_LOAD_COMPLETE, Function::of(this, &Banner::imgLoadComplete));
        // The number of images held is the index of the next one: with 3 apps and 1 image this
        // loads entry 1. An image that never reports back leaves the count unchanged, so the next
        // online report asks for it again.
        m_imgLoader->load(m_appInfo[m_imgData.size()].image_url);
    } else {
        cancelImage();
        imgTransition();
    }
}

void Banner::cancelImage()
{
    if (m_imgLoader) {
        m_imgLoader->unLoad();
        m_imgLoader->removeEventListener(event::ImgEvent::IMAGE_LOAD_COMPLETE,
                                         Function::of(this, &Banner::imgLoadComplete));
    }
}

void Banner::imgLoadComplete(event::ImgEvent& event)
{
    m_imgLoader->removeEventListener(event::ImgEvent::IMAGE_LOAD_COMPLETE, Function::of(this, &Banner::imgLoadComplete));
    auto img = event.img();
    if (m_deviceType == DeviceType::PHONE) {
        img->scaleX(2);
        img->scaleY(2);
    }
    m_imgData.push_back(img);
    const auto count = static_cast<int>(m_imgData.size());
    // With 4 images and random() at 0.6, floor(2.4) gives 2; min() keeps the index in range should
    // random() return 1. randomId() starts its next round at the image after this one.
    m_finalNum = std::min(count - 1, static_cast<int>(std::floor(platform::loop::MainLoop::instance().random() * count)));
    if (m_appInfo.size() > m_imgData.size()) {
        imgLoadCommand();
        return;
    }
    platform::core::trace("베너 이미지 로드 완료되었습니다.");
    m_isImgLoadComplete = true;
    imgTransition();
    // Let go on a later turn: this handler runs inside the loader's own notice.
    auto loader = std::move(m_imgLoader);
    loader->destroy();
    platform::loop::MainLoop::instance().post([loader] {});
}

void Banner::onTimer(Event& /*event*/)
{
    imgTransition();
}

void Banner::imgTransition()
{
    if (m_imgData.empty()) {
        return;
    }
    // Refilled only when empty, so images arriving during a round wait for the next one.
    if (m_imgDataId.empty()) {
        randomId();
    }
    // The last index of a round is remembered so that the next round can follow on: with 4 images,
    // 3, 0, 1, 2 ends on 2 and 3 comes next, unless an arriving image picks a new number first.
    if (m_imgDataId.size() == 1) {
        m_finalNum = m_imgDataId.front();
    }
    m_currentImgId = m_imgDataId.front();
    m_imgDataId.pop_front();
    // A fade still running belongs to the image before: its end must not cut this one's fade short.
    stopTween(m_twCurrentTransition);
    m_currentImg = m_imgData[static_cast<std::size_t>(m_currentImgId)];
    m_currentImg->alpha(0);
    m_banner->addChild(m_currentImg);
    m_twCurrentTransition = fadeTo(m_currentImg, 1, Function::of(this, &Banner::imgTransitionComplete));
}

// Queues each index once, starting after m_finalNum and wrapping round: with 4 images, m_finalNum
// 2 gives 3, 0, 1, 2 and m_finalNum 3 gives 0, 1, 2, 3. It draws no random number itself;
// imgLoadComplete() does that. The queue must be empty on entry.
void Banner::randomId()
{
    const int count = static_cast<int>(m_imgData.size());
    const int start = m_finalNum >= count - 1 ? 0 : m_finalNum + 1;
    m_finalNum = start;
    m_startNum = start;
    for (int i = start; i < count; ++i) {
        m_imgDataId.push_back(i);
    }
    for (int i = 0; i < start; ++i) {
        m_imgDataId.push_back(i);
    }
}

// Runs at the end of a fade and also from pause(), which may cut one short, so it sets the final
// alpha itself.
void Banner::imgTransitionComplete()
{
    if (!m_currentImg) {
        return;
    }
    m_currentImg->alpha(1);
    // Only the shown image stays; normally that takes off the one image it faded in over.
    while (m_banner->numChildren() > 1) {
        m_banner->removeChildAt(0);
    }
    stopTween(m_twCurrentTransition);
}

// Only the image layer fades, so going offline uncovers the default image beneath. Stopping the
// earlier fade keeps two of them from pulling alpha in opposite directions.
void Banner::bannerVisible()
{
    stopTween(m_twBanner);
    m_twBanner = fadeTo(m_banner, m_isNetWork ? 1 : 0);
}

void Banner::getUrl(Event& /*event*/)
{
    // The range test also covers the time before the list arrives: m_currentImgId is 0 and
    // m_appInfo is empty, so 0 >= 0 returns.
    if (!m_isNetWork || m_currentImgId < 0 || static_cast<std::size_t>(m_currentImgId) >= m_appInfo.size()) {
        return;
    }
    platform::net::navigateToURL(platform::net::URLRequest(m_appInfo[static_cast<std::size_t>(m_currentImgId)].app_store_url),
                                 "_blank");
}

namespace testing {

void resetBannerSettings()
{
    probeSlot() = Banner::DefaultProbeURL;
    data::testing::resetDataLoader();
}

}  // namespace testing

}  // namespace advertise
