/*
 * Carries an event type and a free data value, which is null unless the sender gives one.
 * Listeners register by the type's text, so senders and listeners should both use the constants
 * here.
 */
#pragma once

#include "platform/core/Value.h"
#include "platform/events/Event.h"

#include <memory>
#include <string>

namespace native::android {

// What the Android banner-advert extension reports through the connector.
class AdMobConnectEvent final : public platform::events::Event {
public:
    static inline const std::string RECEIVED = "AdMobConnectEvent.received";
    static inline const std::string CLICKED = "AdMobConnectEvent.clicked";
    static inline const std::string ERROR = "AdMobConnectEvent.error";

    explicit AdMobConnectEvent(std::string type, platform::core::Value data = nullptr, bool bubbles = false,
                               bool cancelable = false);

    // AdMobConnector raises its events without giving data, so its listeners find null here.
    platform::core::Value data;

    [[nodiscard]] std::shared_ptr<platform::events::Event> clone() const override;
    std::string toString() const override;
};

}  // namespace native::android
