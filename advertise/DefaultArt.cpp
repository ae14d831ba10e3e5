/*
 * Draws the default strips by code, a coloured background with one horizontal band, as new pixels
 * on each call.
 */
#include "advertise/DefaultArt.h"

#include "platform/display/BitmapData.h"

namespace advertise {

namespace {

constexpr std::uint32_t Background = 0xFF2E7D5B;
constexpr std::uint32_t Band = 0xFFF4E7B0;

std::shared_ptr<platform::display::BitmapData> strip(int width, int height)
{
    auto pixels = platform::core::make<platform::display::BitmapData>(width, height, false, Background);
    // The band's margins follow the height: 90 gives an inset of 18 and a 692 x 18 band at (18,
    // 36).
    const double inset = height / 5.0;
    pixels->fillRect({inset, inset * 2, width - inset * 2, inset}, Band);
    return pixels;
}

}  // namespace

std::shared_ptr<platform::display::BitmapData> DefaultArt::tabletAdDefault()
{
    return strip(TabletWidth, TabletHeight);
}

std::shared_ptr<platform::display::BitmapData> DefaultArt::phoneAdDefault()
{
    return strip(PhoneWidth, PhoneHeight);
}

}  // namespace advertise
