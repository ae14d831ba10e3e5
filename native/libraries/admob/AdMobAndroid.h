#pragma once

#include "native/interfaces/EventSource.h"
#include "native/interfaces/IAdMob.h"

#include <memory>
#include <optional>
#include <string>

namespace native::libraries::admob {

// The banner advert on Android, over AdMobConnector; placed in stage pixels of the full screen. It turns the
// connector's events into AdMobEvents. Before initializie it has no size: it keeps a position but shows nothing.
class AdMobAndroid final : public interfaces::EventSource<interfaces::IAdMob> {
public:
    std::optional<platform::display::Rectangle> getBounds() override;
    void hide() override;
    void initializie(const std::string& adUnitID, const data::AdMobSize& size, bool testMode = true) override;
    void position(const platform::display::Point& value) override;
    const platform::display::Point& position() const { return m_position; }
    void setLayout(const std::string& horizontal = runtime::types::Align::HORIZONTAL_CENTER,
                   const std::string& vertical = runtime::types::Align::VERTICAL_MIDDLE) override;
    void show() override;
    void dispose() override;

    std::string toString() const override { return "[object AdMobAndroid]"; }

private:
    void onConnectEvent(const std::shared_ptr<platform::events::Event>& event);

    std::optional<platform::display::Rectangle> m_size;
    platform::display::Point m_position;
};

}  // namespace native::libraries::admob
