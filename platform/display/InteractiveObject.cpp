/*
 * Both constructors only hand a display kind to DisplayObject; the public one passes Plain.
 */
#include "platform/display/InteractiveObject.h"

namespace platform::display {

InteractiveObject::InteractiveObject() : DisplayObject(DisplayKind::Plain) {}

InteractiveObject::InteractiveObject(DisplayKind kind) : DisplayObject(kind) {}

}  // namespace platform::display
