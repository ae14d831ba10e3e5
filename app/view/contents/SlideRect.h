#pragma once

#include "platform/display/Rectangle.h"

namespace app::view::contents {

// The rectangle of the app's slides and their snapshots: 1152 wide from x = -64 when the screen's width over its
// height exceeds 1.4 (the phone layout), else 1024 wide from x = 0; 768 high. Read from the stage each call.
platform::display::Rectangle slideRect();
bool isPhoneScreen();

}  // namespace app::view::contents
