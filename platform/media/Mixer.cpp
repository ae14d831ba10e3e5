/*
 * Resamples and sums the voices, and moves each one from the playing list to the ended list when
 * its last play runs out. A voice keeps a fractional cursor in source frames, which grows by its
 * step for each output frame; wrap() turns an overrun into the next play or the end. Both start()
 * and render() go through wrap(), so a voice in m_voices has its cursor inside its PCM whenever
 * the lock is free.
 */
#include "platform/media/Mixer.h"

#include "platform/core/Error.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform::media {

Mixer::Mixer(int outputRateHz) : m_outputRateHz(outputRateHz)
{
    if (outputRateHz <= 0) {
        throw core::ArgumentError("Mixer needs an output rate above 0 Hz, not " + std::to_string(outputRateHz));
    }
}

VoiceId Mixer::start(VoiceStart start)
{
    Voice voice;
    voice.pcm = std::move(start.pcm);
    // Source frames per output frame: 22050 Hz PCM on a 44100 Hz output gives 0.5, so each source
    // frame spans two output frames.
    voice.step = static_cast<double>(voice.pcm->sampleRateHz) / m_outputRateHz;
    voice.startFrame = std::clamp<std::int64_t>(start.startFrame, 0, voice.pcm->frames());
    voice.cursor = static_cast<double>(voice.startFrame);
    voice.playsLeft = std::max(start.plays, 1);
    voice.transform = start.transform;
    std::lock_guard lock(m_mutex);
    voice.id = m_nextId++;
    VoiceId id = voice.id;
    // Empty PCM, or a start at or past the end, leaves nothing to mix. Such a voice goes straight
    // to the ended list, so its end is still reported and mixVoice() never indexes past the
    // samples.
    if (wrap(voice)) {
        m_voices.push_back(std::move(voice));
    } else {
        m_ended.push_back(std::move(voice));
    }
    return id;
}

void Mixer::stop(VoiceId id)
{
    std::lock_guard lock(m_mutex);
    auto found = std::find_if(m_voices.begin(), m_voices.end(), [id](const Voice& voice) { return voice.id == id; });
    if (found != m_voices.end()) {
        m_voices.erase(found);
    }
    // Covers a voice that ended in render() but has not been collected by takeEnded() yet.
    std::erase_if(m_ended, [id](const Voice& voice) { return voice.id == id; });
}

void Mixer::stopAll()
{
    std::lock_guard lock(m_mutex);
    m_voices.clear();
    m_ended.clear();
}

void Mixer::transform(VoiceId id, const SoundTransform& value)
{
    std::lock_guard lock(m_mutex);
    for (auto& voice : m_voices) {
        if (voice.id == id) {
            voice.transform = value;
        }
    }
}

void Mixer::master(const SoundTransform& value)
{
    std::lock_guard lock(m_mutex);
    m_master = value;
}

std::optional<double> Mixer::cursor(VoiceId id) const
{
    std::lock_guard lock(m_mutex);
    for (const auto& voice : m_voices) {
        if (voice.id == id) {
            return voice.cursor;
        }
    }
    return std::nullopt;
}

bool Mixer::isPlaying(VoiceId id) const
{
    return cursor(id).has_value();
}

std::optional<std::int64_t> Mixer::framesUntilFirstEnd() const
{
    std::lock_guard lock(m_mutex);
    if (!m_ended.empty()) {
        return 0;
    }
    std::optional<std::int64_t> first;
    for (const auto& voice : m_voices) {
        double frames = static_cast<double>(voice.pcm->frames());
        // The rest of this play plus the later plays, each from startFrame. With 100 frames,
        // startFrame 20, cursor 60 and 3 plays left: 40 + 2 * 80 = 200 source frames, or 400
        // output frames at step 0.5.
        double remaining = (frames - voice.cursor) + (voice.playsLeft - 1) * (frames - voice.startFrame);
        double output = std::ceil(remaining / voice.step - 1e-9);
        // The cap comes before the cast, because converting a double outside the integer's range
        // is undefined. Half the maximum leaves callers room to add a frame count.
        auto whole = output >= static_cast<double>(std::numeric_limits<std::int64_t>::max() / 2)
                         ? std::numeric_limits<std::int64_t>::max() / 2
                         : std::max<std::int64_t>(1, static_cast<std::int64_t>(output));
        if (!first || whole < *first) {
            first = whole;
        }
    }
    return first;
}

void Mixer::render(float* stereo, int frames)
{
    std::fill(stereo, stereo + 2 * static_cast<std::ptrdiff_t>(frames), 0.0f);
    std::lock_guard lock(m_mutex);
    // The index moves on only when the voice stays, since erasing shifts the next voice into the
    // same slot.
    for (std::size_t i = 0; i < m_voices.size();) {
        bool ended = false;
        mixVoice(m_voices[i], stereo, frames, ended);
        if (ended) {
            m_ended.push_back(std::move(m_voices[i]));
            m_voices.erase(m_voices.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    auto left = static_cast<float>(m_master.leftGain());
    auto right = static_cast<float>(m_master.rightGain());
    for (int frame = 0; frame < frames; ++frame) {
        stereo[2 * frame] *= left;
        stereo[2 * frame + 1] *= right;
    }
}

std::vector<VoiceId> Mixer::takeEnded()
{
    // Swapped out under the lock but destroyed after it is released, so freeing PCM does not keep
    // render() waiting.
    std::vector<Voice> ended;
    {
        std::lock_guard lock(m_mutex);
        ended.swap(m_ended);
    }
    std::vector<VoiceId> ids;
    for (const auto& voice : ended) {
        ids.push_back(voice.id);
    }
    return ids;
}

bool Mixer::wrap(Voice& voice)
{
    // The tolerance keeps rounding in the summed steps from pushing an end one output frame late.
    auto frames = static_cast<double>(voice.pcm->frames()) - 1e-6;
    // A loop, because one large step can pass the end of several short plays. With 100 frames,
    // startFrame 20 and cursor 100.5, the next play begins at 20.5: carrying the overrun keeps
    // repeats from drifting. The tolerance can make the overrun slightly negative, and the max()
    // then holds the cursor at startFrame.
    while (voice.cursor >= frames) {
        if (voice.playsLeft <= 1 || voice.startFrame >= voice.pcm->frames()) {
            voice.cursor = static_cast<double>(voice.pcm->frames());
            return false;
        }
        --voice.playsLeft;
        voice.cursor = std::max(static_cast<double>(voice.startFrame),
                                static_cast<double>(voice.startFrame) + (voice.cursor - static_cast<double>(voice.pcm->frames())));
    }
    return true;
}

void Mixer::mixVoice(Voice& voice, float* stereo, int frames, bool& ended) const
{
    const PcmBuffer& pcm = *voice.pcm;
    const std::int64_t last = pcm.frames() - 1;
    auto left = static_cast<float>(voice.transform.leftGain());
    auto right = static_cast<float>(voice.transform.rightGain());
    for (int frame = 0; frame < frames; ++frame) {
        auto index = static_cast<std::int64_t>(voice.cursor);
        // The last frame blends with itself instead of reading past the buffer. Elsewhere a cursor
        // of 10.25 takes 75% of frame 10 and 25% of frame 11.
        auto next = std::min(index + 1, last);
        auto fraction = static_cast<float>(voice.cursor - static_cast<double>(index));
        float sampleLeft = 0;
        float sampleRight = 0;
        if (pcm.channels == 1) {
            sampleLeft = pcm.samples[index] + (pcm.samples[next] - pcm.samples[index]) * fraction;
            sampleRight = sampleLeft;
        } else {
            const float* a = pcm.samples.data() + 2 * index;
            const float* b = pcm.samples.data() + 2 * next;
            sampleLeft = a[0] + (b[0] - a[0]) * fraction;
            sampleRight = a[1] + (b[1] - a[1]) * fraction;
        }
        stereo[2 * frame] += sampleLeft * left;
        stereo[2 * frame + 1] += sampleRight * right;
        voice.cursor += voice.step;
        if (!wrap(voice)) {
            ended = true;
            return;
        }
    }
}

}  // namespace platform::media
