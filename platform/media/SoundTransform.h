#pragma once

#include <string>

namespace platform::media {

// Volume (0 silent .. 1 full) and pan (-1 left .. 0 centre .. 1 right) of one channel or of the whole mixer.
// Pan attenuates the opposite side only: at pan 0.5 the left side plays at half, the right at full.
struct SoundTransform {
    double volume = 1;
    double pan = 0;

    constexpr double leftGain() const { return clampedVolume() * (pan > 0 ? 1 - clampedPan() : 1); }
    constexpr double rightGain() const { return clampedVolume() * (pan < 0 ? 1 + clampedPan() : 1); }
    std::string toString() const;

    bool operator==(const SoundTransform&) const = default;

private:
    constexpr double clampedVolume() const { return volume < 0 ? 0 : volume; }
    constexpr double clampedPan() const { return pan < -1 ? -1 : (pan > 1 ? 1 : pan); }
};

}  // namespace platform::media
