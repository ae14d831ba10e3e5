/*
 * Picks the slide rectangle by aspect ratio: a 2000 by 1000 screen gives 2, so the wide one; a
 * zero height takes the narrow one.
 */
#include "app/view/contents/SlideRect.h"

#include "runtime/core/ApplicationConfig.h"

namespace app::view::contents {

bool isPhoneScreen()
{
    auto full = runtime::core::ApplicationConfig::fullScreenRect();
    return full.height > 0 && full.width / full.height > 1.4;
}

platform::display::Rectangle slideRect()
{
    return isPhoneScreen() ? platform::display::Rectangle{-64, 0, 1152, 768}
                           : platform::display::Rectangle{0, 0, 1024, 768};
}

}  // namespace app::view::contents
