/*
 * Formats a transform as text, showing volume and pan as stored, before any clamping.
 */
#include "platform/media/SoundTransform.h"

#include "platform/core/Value.h"

namespace platform::media {

std::string SoundTransform::toString() const
{
    return "[SoundTransform volume=" + core::numberToText(volume) + " pan=" + core::numberToText(pan) + "]";
}

}  // namespace platform::media
