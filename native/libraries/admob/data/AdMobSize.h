#pragma once

#include "platform/display/Rectangle.h"

#include <cstdint>
#include <optional>
#include <string>

namespace native::libraries::admob::data {

// One banner size kind: its name, pixel rate and the id the Android native side knows it by. A plain value;
// each static getter builds a new one, reading the screen when it is built.
class AdMobSize {
public:
    AdMobSize(std::string sizeName, double rate);

    static AdMobSize BANNER();
    static AdMobSize IAB_BANNER();
    static AdMobSize IAB_LEADERBOARD();
    static AdMobSize IAB_MRECT();
    static AdMobSize SMART_BANNER();

    // A new rectangle at the origin for the four fixed names and the smart banner; none for any other name.
    std::optional<platform::display::Rectangle> size() const;
    std::uint32_t sizeID() const { return m_sizeID; }
    const std::string& sizeName() const { return m_sizeName; }
    double rate() const { return m_rate; }

    // The rate of the fixed sizes on this device: 1, except on Android, where the screen's shorter side decides.
    static double pixelRate();

    bool operator==(const AdMobSize&) const = default;

private:
    static AdMobSize fixed(const std::string& sizeName, std::uint32_t sizeID);

    std::string m_sizeName;
    double m_rate = 1;
    std::uint32_t m_sizeID = 0;
    std::optional<platform::display::Rectangle> m_smartRect;
};

}  // namespace native::libraries::admob::data
