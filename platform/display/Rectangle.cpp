#include "platform/display/Rectangle.h"

#include "platform/core/Value.h"

namespace platform::display {

std::string Rectangle::toString() const
{
    return "(x=" + core::numberToText(x) + ", y=" + core::numberToText(y) + ", w=" + core::numberToText(width) +
           ", h=" + core::numberToText(height) + ")";
}

}  // namespace platform::display
