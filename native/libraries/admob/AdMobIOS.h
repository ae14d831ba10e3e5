#pragma once

#include "native/interfaces/EventSource.h"
#include "native/interfaces/IAdMob.h"

#include <memory>
#include <optional>
#include <string>

namespace platform::system {
class ExtensionContext;
}

namespace native::libraries::admob {

// The banner advert on iOS (and on every platform that is no Android and no desktop debugger), over the
// published iOS banner extension, reached through the native bridge as BANNER_EXTENSION_ID: each banner object
// is one context ("banner") of it. Placed in points of a fixed screen. Reports no events. Without the extension
// no banner object exists and every call does nothing.
class AdMobIOS final : public interfaces::EventSource<interfaces::IAdMob> {
public:
    static inline const std::string BANNER_EXTENSION_ID = "kr.quillvane.bridge.AdMobIOSBanner";

    ~AdMobIOS() override;

    std::optional<platform::display::Rectangle> getBounds() override;
    void hide() override;
    void initializie(const std::string& adUnitID, const data::AdMobSize& size, bool testMode = true) override;
    void position(const platform::display::Point& value) override;
    const platform::display::Point& position() const { return m_position; }
    void setLayout(const std::string& horizontal = runtime::types::Align::HORIZONTAL_CENTER,
                   const std::string& vertical = runtime::types::Align::VERTICAL_MIDDLE) override;
    void show() override;
    void dispose() override;

    bool isShown() const { return m_shown; }
    // The screen banners are placed on, in points.
    static platform::display::Rectangle screen();

private:
    void callBanner(const std::string& name, const platform::core::Arguments& args = {});
    void dropBanner();

    std::optional<platform::display::Rectangle> m_size;
    platform::display::Point m_position;
    std::shared_ptr<platform::system::ExtensionContext> m_banner;
    bool m_shown = true;
};

}  // namespace native::libraries::admob
