/*
 * Turns alignment words into a banner position, cuts positions to whole pixels and converts a
 * placed banner into design units. No state is kept here, but designBounds reads the application's
 * design format and orientation.
 */
#include "native/libraries/admob/BannerPlacement.h"

#include "runtime/core/ApplicationConfig.h"
#include "runtime/types/Align.h"

#include <cmath>

namespace native::libraries::admob {

using platform::display::Point;
using platform::display::Rectangle;
using runtime::types::Align;

Point BannerPlacement::layout(const Rectangle& screen, const Rectangle& size, const std::string& horizontal,
                              const std::string& vertical)
{
    Point point;
    if (horizontal == Align::HORIZONTAL_LEFT) {
        point.x = 0;
    } else if (horizontal == Align::HORIZONTAL_RIGHT) {
        point.x = screen.width - size.width;
    } else if (horizontal == Align::HORIZONTAL_CENTER) {
        // Negative when the banner is wider than the screen: 468 on 320 gives -74, which
        // wholePixels turns into 0.
        point.x = (screen.width - size.width) / 2;
    }
    if (vertical == Align::VERTICAL_TOP) {
        point.y = 0;
    } else if (vertical == Align::VERTICAL_BOTTOM) {
        point.y = screen.height - size.height;
    } else if (vertical == Align::VERTICAL_MIDDLE) {
        point.y = (screen.height - size.height) / 2;
    }
    return point;
}

Point BannerPlacement::wholePixels(const Point& value)
{
    auto whole = [](double coordinate) { return std::isfinite(coordinate) && coordinate > 0 ? std::floor(coordinate) : 0.0; };
    return {whole(value.x), whole(value.y)};
}

Rectangle BannerPlacement::designBounds(const Rectangle& screen, const Rectangle& size, const Point& position)
{
    Rectangle design = runtime::core::ApplicationConfig::designFormatRect();
    bool landscape = runtime::core::ApplicationConfig::isLandscape();
    // The design fills the screen's height in landscape, its width in portrait, and is centred on
    // the other axis. For example, a 1000x600 design on a 1024x768 landscape screen gives scale
    // 1.28 and offsetX -128, so x = 0 on screen is 100 in the design.
    double scale = landscape ? screen.height / design.height : screen.width / design.width;
    // The negated test also catches NaN, as from 0 / 0.
    if (!(scale > 0) || !std::isfinite(scale)) {
        return {0, 0, 0, 0};
    }
    double offsetX = landscape ? (screen.width - design.width * scale) / 2 : 0;
    double offsetY = landscape ? 0 : (screen.height - design.height * scale) / 2;
    return {(position.x - offsetX) / scale, (position.y - offsetY) / scale, size.width / scale, size.height / scale};
}

}  // namespace native::libraries::admob
