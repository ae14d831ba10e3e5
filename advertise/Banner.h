#pragma once

#include "runtime/interfaces/IPausable.h"

#include "platform/core/Value.h"
#include "platform/display/Sprite.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace platform::display {
class Bitmap;
}
namespace platform::events {
class Event;
}
namespace platform::loop {
class Timer;
}
namespace platform::tween {
class PropertyTween;
}
namespace runtime::net {
class XmlDocument;
}

namespace advertise {

namespace data {
class DataLoader;
class ImgLoader;
}  // namespace data
namespace event {
class ImgEvent;
class InfoEvent;
class NetSenser;
}  // namespace event

// The house-advert banner: once on the stage it asks the advert server for the maker's apps, loads their images
// one at a time and shows a new one every 45 s over a default image; a tap opens the shown app's store page.
// Its own probe decides whether it is online. The host owns it, registers it with the pause registry and calls
// destroy() after taking it off the display list; after destroy() it does nothing.
class Banner final : public platform::display::Sprite, public runtime::interfaces::IPausable {
public:
    // One app of the list. Entries whose image or store page is not an http or https address are left out.
    struct AppInfo {
        std::string name;
        std::string app_store_url;
        std::string image_url;
        bool operator==(const AppInfo&) const = default;
    };

    static constexpr double RotationDelayMs = 45000;
    static constexpr double FadeSeconds = 0.3;
    static inline const std::string DefaultProbeURL = "http://www.quillvane.kr";

    // customDeviceType: "phone", "tablet", or empty to let the device decide; anything else throws ArgumentError.
    explicit Banner(std::string customDeviceType = {});
    ~Banner() override;
    void onMade() override;

    void play() override;
    void pause() override;
    void resume() override;
    void destroy();

    // The address the banner's probe asks: a setting, read when a banner starts.
    static const std::string& probeURL();
    static void probeURL(const std::string& value);

    bool isStarted() const { return m_started; }
    bool isDestroyed() const { return m_destroyed; }
    const std::string& deviceType() const { return m_deviceType; }
    const std::string& language() const { return m_language; }
    bool isNetWork() const { return m_isNetWork; }
    bool isXmlLoadComplete() const { return m_isXmlLoadComplete; }
    bool isImgLoadComplete() const { return m_isImgLoadComplete; }
    const std::vector<AppInfo>& appInfo() const { return m_appInfo; }
    std::size_t imageCount() const { return m_imgData.size(); }
    int currentImgId() const { return m_currentImgId; }
    const std::shared_ptr<platform::display::Bitmap>& currentImg() const { return m_currentImg; }
    // The image layer above the default image.
    const std::shared_ptr<platform::display::Sprite>& bannerLayer() const { return m_banner; }
    const std::shared_ptr<platform::display::Bitmap>& defaultImage() const { return m_defaultImage; }
    bool isListPending() const { return m_load != nullptr; }
    bool isTimerRunning() const;

private:
    void onAddedToStage(platform::events::Event& event);
    void init();
    void chooseDeviceType();
    void showDefaultImage();
    void listenForUse(bool on);

    void networkChk(const platform::core::Value& result);
    void xmlLoad();
    void cancelList();
    void dataLoadComplete(event::InfoEvent& event);
    void readList(const runtime::net::XmlDocument& xml);
    void imgLoadCommand();
    void cancelImage();
    void imgLoadComplete(event::ImgEvent& event);
    void onTimer(platform::events::Event& event);
    void imgTransition();
    void randomId();
    void imgTransitionComplete();
    void bannerVisible();
    void getUrl(platform::events::Event& event);

    std::string m_customDeviceType;
    std::string m_deviceType;
    std::string m_language;
    std::shared_ptr<event::NetSenser> m_netSenser;
    bool m_isNetWork = false;
    std::shared_ptr<data::DataLoader> m_load;
    std::shared_ptr<runtime::net::XmlDocument> m_xml;
    bool m_isXmlLoadComplete = false;
    std::vector<AppInfo> m_appInfo;
    std::shared_ptr<data::ImgLoader> m_imgLoader;
    std::vector<std::shared_ptr<platform::display::Bitmap>> m_imgData;
    bool m_isImgLoadComplete = false;
    std::deque<int> m_imgDataId;
    int m_finalNum = 0;
    int m_startNum = 0;
    int m_currentImgId = 0;
    std::shared_ptr<platform::display::Bitmap> m_currentImg;
    std::shared_ptr<platform::loop::Timer> m_timer;
    // The running fades, held by the tween engine while they run; weak here, since a running fade holds this
    // banner through its completion call.
    std::weak_ptr<platform::tween::PropertyTween> m_twBanner;
    std::weak_ptr<platform::tween::PropertyTween> m_twCurrentTransition;
    std::shared_ptr<platform::display::Sprite> m_banner;
    std::shared_ptr<platform::display::Bitmap> m_defaultImage;
    bool m_started = false;
    bool m_destroyed = false;
};

namespace testing {
// Puts the probe and advert server addresses back to their defaults.
void resetBannerSettings();
}  // namespace testing

}  // namespace advertise
