/*
 * Shows the Android banner by sending its rectangle to AdMobConnector, and raises the connector's
 * events again as AdMobEvents. The size comes from initializie, the position from position() or
 * setLayout(); each of these calls ends in show(), which does nothing without a size. Both values
 * stay stored while the banner is hidden.
 */
#include "native/libraries/admob/AdMobAndroid.h"

#include "native/android/AdMobConnectEvent.h"
#include "native/android/AdMobConnector.h"
#include "native/libraries/admob/BannerPlacement.h"
#include "native/libraries/admob/events/AdMobEvent.h"

#include "runtime/core/ApplicationConfig.h"

#include "platform/core/Trace.h"

namespace native::libraries::admob {

using android::AdMobConnectEvent;
using android::AdMobConnector;
using platform::core::Function;
using platform::display::Point;
using platform::display::Rectangle;

// Answers from the stored size and position, so a hidden banner has bounds too.
std::optional<Rectangle> AdMobAndroid::getBounds()
{
    if (!m_size) {
        return std::nullopt;
    }
    return BannerPlacement::designBounds(runtime::core::ApplicationConfig::fullScreenRect(), *m_size, m_position);
}

void AdMobAndroid::hide()
{
    AdMobConnector::hide();
}

void AdMobAndroid::initializie(const std::string& adUnitID, const data::AdMobSize& size, bool testMode)
{
    // The size is stored before show() needs it, and the listeners are added before initialize, so
    // that an event raised during that call is heard.
    m_size = size.size();
    auto listener = Function::of(this, &AdMobAndroid::onConnectEvent);
    for (const auto* type : {&AdMobConnectEvent::CLICKED, &AdMobConnectEvent::ERROR, &AdMobConnectEvent::RECEIVED}) {
        AdMobConnector::addEventListener(*type, listener);
    }
    AdMobConnector::initialize(adUnitID, static_cast<std::int32_t>(size.sizeID()), testMode);
    show();
}

void AdMobAndroid::position(const Point& value)
{
    m_position = BannerPlacement::wholePixels(value);
    // Moving also shows, so a banner hidden before comes back.
    show();
}

void AdMobAndroid::setLayout(const std::string& horizontal, const std::string& vertical)
{
    // The alignment is worked out once, from the size known now, and kept as a plain position: a
    // 640x100 banner on a 1280x720 screen, right and bottom, gives (640, 620).
    Rectangle size = m_size.value_or(Rectangle());
    position(BannerPlacement::layout(runtime::core::ApplicationConfig::fullScreenRect(), size, horizontal, vertical));
}

void AdMobAndroid::show()
{
    if (!m_size) {
        return;
    }
    AdMobConnector::show(Rectangle(m_position.x, m_position.y, m_size->width, m_size->height));
}

void AdMobAndroid::dispose()
{
    AdMobConnector::dispose();
}

void AdMobAndroid::onConnectEvent(const std::shared_ptr<platform::events::Event>& event)
{
    platform::core::trace(toString(), "AdMob State Change :", event->type());
    if (event->type() == AdMobConnectEvent::CLICKED) {
        dispatchEvent(platform::core::make<events::AdMobEvent>(events::AdMobEvent::CLICKED));
    } else if (event->type() == AdMobConnectEvent::ERROR) {
        dispatchEvent(platform::core::make<events::AdMobEvent>(events::AdMobEvent::ERROR));
    } else if (event->type() == AdMobConnectEvent::RECEIVED) {
        dispatchEvent(platform::core::make<events::AdMobEvent>(events::AdMobEvent::RECEIVED));
    }
}

}  // namespace native::libraries::admob
