/*
 * Drives the banner through one extension context: initializie creates it and sends its settings,
 * position() and setLayout() store a place and end in show(), and dropBanner takes it down. Named
 * calls pass through callBanner, which skips them while there is no context. m_shown records the
 * last hide or show, so that hide is not sent twice in a row.
 */
#include "native/libraries/admob/AdMobIOS.h"

#include "native/libraries/admob/BannerPlacement.h"

#include "runtime/core/ApplicationConfig.h"
#include "runtime/types/DeviceType.h"

#include "platform/core/Trace.h"
#include "platform/system/ExtensionContext.h"

#include <algorithm>

namespace native::libraries::admob {

using platform::core::Value;
using platform::display::Point;
using platform::display::Rectangle;
using runtime::core::ApplicationConfig;

namespace {

Value pointValue(double x, double y)
{
    return Value::record({{"x", x}, {"y", y}});
}

}  // namespace

AdMobIOS::~AdMobIOS()
{
    // An owner released without dispose() still gives up its native context here.
    if (m_banner) {
        m_banner->dispose();
    }
}

Rectangle AdMobIOS::screen()
{
    Rectangle full = ApplicationConfig::fullScreenRect();
    bool landscape = ApplicationConfig::isLandscape();
    // An iPad with a 2048x1536 full screen in landscape gives 1024x768. A device that fails either
    // test gets the 480x320 frame, whatever its real size.
    if (std::max(full.width, full.height) >= 1024 && runtime::types::DeviceType::isIPad()) {
        return landscape ? Rectangle(0, 0, 1024, 768) : Rectangle(0, 0, 768, 1024);
    }
    return landscape ? Rectangle(0, 0, 480, 320) : Rectangle(0, 0, 320, 480);
}

std::optional<Rectangle> AdMobIOS::getBounds()
{
    if (!m_size) {
        return std::nullopt;
    }
    return BannerPlacement::designBounds(screen(), *m_size, m_position);
}

void AdMobIOS::hide()
{
    if (!m_shown || !m_banner) {
        return;
    }
    callBanner("hide");
    m_shown = false;
}

void AdMobIOS::initializie(const std::string& adUnitID, const data::AdMobSize& size, bool testMode)
{
    // A banner made before is taken down, so that no banner object is left on screen without an owner.
    dropBanner();
    // The size is kept even when no context can be made, so getBounds() still answers then.
    m_size = size.size();
    m_banner = platform::system::ExtensionContext::createExtensionContext(BANNER_EXTENSION_ID, "banner");
    if (!m_banner) {
        platform::core::trace("AdMobIOS: no banner extension", BANNER_EXTENSION_ID, "- no banner is shown");
        return;
    }
    Rectangle bannerSize = m_size.value_or(Rectangle());
    callBanner("adUnitID", {adUnitID});
    callBanner("testMode", {testMode});
    callBanner("size", {pointValue(bannerSize.width, bannerSize.height)});
    show();
}

void AdMobIOS::position(const Point& value)
{
    m_position = BannerPlacement::wholePixels(value);
    show();
}

void AdMobIOS::setLayout(const std::string& horizontal, const std::string& vertical)
{
    position(BannerPlacement::layout(screen(), m_size.value_or(Rectangle()), horizontal, vertical));
}

void AdMobIOS::show()
{
    if (!m_banner) {
        return;
    }
    // A shown banner is taken off first, so a move is sent as hide, position, show. m_shown starts
    // as true, so the first show sends a hide too.
    hide();
    callBanner("position", {pointValue(m_position.x, m_position.y)});
    callBanner("show");
    m_shown = true;
}

void AdMobIOS::dispose()
{
    hide();
    dropBanner();
}

void AdMobIOS::callBanner(const std::string& name, const platform::core::Arguments& args)
{
    if (m_banner) {
        m_banner->callOrLog("AdMobIOS", name, args);
    }
}

void AdMobIOS::dropBanner()
{
    if (m_banner) {
        // hide needs m_banner, so it runs before the reset.
        hide();
        m_banner->dispose();
        m_banner.reset();
    }
}

}  // namespace native::libraries::admob
