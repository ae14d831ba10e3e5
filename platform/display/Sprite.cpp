/*
 * Hands drag requests to the stage, which holds the one current drag; off the stage both calls do
 * nothing.
 */
#include "platform/display/Sprite.h"

#include "platform/display/Stage.h"

namespace platform::display {

Sprite::Sprite() = default;

void Sprite::startDrag(bool lockCenter, const std::optional<Rectangle>& bounds)
{
    if (auto theStage = stage()) {
        theStage->beginDrag(self<Sprite>(), lockCenter, bounds);
    }
}

void Sprite::stopDrag()
{
    if (auto theStage = stage()) {
        theStage->endDrag(*this);
    }
}

}  // namespace platform::display
