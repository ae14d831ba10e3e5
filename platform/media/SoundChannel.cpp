/*
 * Runs one play of a sound from waiting to its end. begin() turns a waiting channel into a mixer
 * voice, and from then on position, volume and pan go through that voice. stop() and complete()
 * are the two ways out: both store the final position, change the state and leave SoundMixer's
 * active list, but only complete() dispatches an event.
 */
#include "platform/media/SoundChannel.h"

#include "platform/core/Value.h"
#include "platform/media/AudioDevice.h"
#include "platform/media/PcmBuffer.h"
#include "platform/media/Sound.h"
#include "platform/media/SoundMixer.h"

#include <cmath>

namespace platform::media {

// A negative, infinite or NaN start becomes 0. m_startMs is declared before m_endPositionMs, so
// the latter copies the corrected value, and a waiting channel reports its start position.
SoundChannel::SoundChannel(const Token&, std::shared_ptr<Sound> sound, double startMs, int loops,
                           SoundTransform transform)
    : m_sound(std::move(sound)), m_startMs(std::isfinite(startMs) && startMs > 0 ? startMs : 0), m_loops(loops),
      m_transform(transform), m_endPositionMs(m_startMs)
{
}

double SoundChannel::position() const
{
    if (m_state != State::Playing) {
        return m_endPositionMs;
    }
    auto device = SoundMixer::audioDevice();
    device->update();
    auto cursor = device->mixer().cursor(m_voice);
    // No cursor: the voice has just ended and its notice waits for the next turn.
    double frames = cursor ? *cursor : static_cast<double>(m_pcm->frames());
    // The cursor counts frames of the source: 22,050 frames at 44,100 Hz are 500 ms.
    return frames * 1000.0 / m_pcm->sampleRateHz;
}

void SoundChannel::soundTransform(const SoundTransform& value)
{
    m_transform = value;
    if (m_state == State::Playing) {
        SoundMixer::audioDevice()->mixer().transform(m_voice, value);
    }
}

void SoundChannel::stop()
{
    if (!isActive()) {
        return;
    }
    // Read while the state is still Playing and the voice exists; after either changes, the live
    // cursor can no longer be had.
    m_endPositionMs = position();
    auto device = SoundMixer::audioDevice();
    if (m_state == State::Playing) {
        device->mixer().stop(m_voice);
        device->voicesChanged();
    } else {
        m_sound->forgetWaiting(*this);
    }
    m_state = State::Stopped;
    // Comes last, since the active list may hold the final reference and this object may be gone
    // when the call returns.
    SoundMixer::deactivate(*this);
}

std::string SoundChannel::toString() const
{
    return "[SoundChannel position=" + core::numberToText(position()) + "]";
}

void SoundChannel::begin(const std::shared_ptr<const PcmBuffer>& pcm)
{
    m_pcm = pcm;
    // 250 ms at 44,100 Hz gives frame 11,025; llround picks the nearest frame instead of cutting
    // off the fraction.
    auto startFrame = static_cast<std::int64_t>(std::llround(m_startMs * pcm->sampleRateHz / 1000.0));
    auto device = SoundMixer::audioDevice();
    device->update();
    m_voice = device->mixer().start(VoiceStart{pcm, startFrame, m_loops, m_transform});
    m_state = State::Playing;
    device->voicesChanged();
}

void SoundChannel::complete()
{
    if (!isActive()) {
        return;
    }
    // The active list may hold the last reference: keep the channel alive through its own notice.
    auto self = sharedOf(this);
    // Without PCM the play was empty, so the position stays at the start.
    m_endPositionMs = m_pcm ? m_pcm->lengthMs() : m_startMs;
    // Set before the event, so a listener that calls stop() changes nothing and position() gives
    // the end.
    m_state = State::Ended;
    SoundMixer::deactivate(*this);
    dispatchEvent(core::make<events::Event>(events::Event::SOUND_COMPLETE));
}

}  // namespace platform::media
