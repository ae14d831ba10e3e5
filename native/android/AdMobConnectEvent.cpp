/*
 * Fills, copies and prints the connector's event. clone() hands on the type, the data and both
 * flags, so the copy carries everything the constructor was given.
 */
#include "native/android/AdMobConnectEvent.h"

#include <utility>

namespace native::android {

AdMobConnectEvent::AdMobConnectEvent(std::string type, platform::core::Value value, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable), data(std::move(value))
{
}

std::shared_ptr<platform::events::Event> AdMobConnectEvent::clone() const
{
    return platform::core::make<AdMobConnectEvent>(type(), data, bubbles(), cancelable());
}

std::string AdMobConnectEvent::toString() const
{
    return formatToString("AdMobConnectEvent", "data=" + data.toText());
}

}  // namespace native::android
