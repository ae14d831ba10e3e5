/*
 * Drains the mixer's ended voices, dropping their ids when no handler is set.
 */
#include "platform/media/AudioDevice.h"

namespace platform::media {

void AudioDevice::deliverEnded()
{
    for (VoiceId id : m_mixer.takeEnded()) {
        if (m_endedHandler) {
            m_endedHandler(id);
        }
    }
}

}  // namespace platform::media
