/*
 * Tags the object with the kind that Stage's hit test reads.
 */
#include "platform/display/Shape.h"

namespace platform::display {

Shape::Shape() : DisplayObject(DisplayKind::Shape) {}

}  // namespace platform::display
