#pragma once

#include <memory>
#include <string>

namespace platform::display {
class BitmapData;
}

namespace advertise {

// The two default images the banner shows before (or without) adverts, drawn by code: a tablet strip of
// 728 x 90 and a phone strip of 320 x 50, which the banner shows at twice its size.
struct DefaultArt final {
    static constexpr int TabletWidth = 728;
    static constexpr int TabletHeight = 90;
    static constexpr int PhoneWidth = 320;
    static constexpr int PhoneHeight = 50;

    static std::shared_ptr<platform::display::BitmapData> tabletAdDefault();
    static std::shared_ptr<platform::display::BitmapData> phoneAdDefault();
};

}  // namespace advertise
