#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace platform::display {

// A display object that only draws its recorded Graphics; it takes no pointer events of its own (its
// container does).
class Shape : public DisplayObject {
public:
    Shape();

    Graphics& graphics() { return ownGraphics(); }
};

}  // namespace platform::display
