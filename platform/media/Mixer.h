#pragma once

#include "platform/media/PcmBuffer.h"
#include "platform/media/SoundTransform.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace platform::media {

using VoiceId = std::uint64_t;

// What one play of a sound needs: the shared PCM, where each play starts, how many plays, the transform.
struct VoiceStart {
    std::shared_ptr<const PcmBuffer> pcm;
    std::int64_t startFrame = 0;
    int plays = 1;
    SoundTransform transform;
};

// Sums the playing voices into interleaved stereo float output at the device's rate (linear resampling).
// Shared by the main thread (start, stop, transforms, queries) and the audio thread (render): every member locks
// the one mutex, and render holds it only for one buffer. Voices that end move to the ended list with their PCM,
// so the PCM is released on the main thread by takeEnded, never inside the audio callback.
class Mixer final {
public:
    explicit Mixer(int outputRateHz);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    int outputRateHz() const { return m_outputRateHz; }

    VoiceId start(VoiceStart voice);
    // Removes the voice; a stopped voice is not reported as ended.
    void stop(VoiceId id);
    void stopAll();
    void transform(VoiceId id, const SoundTransform& value);
    void master(const SoundTransform& value);

    // The voice's place in its sound, in source frames; empty once it has ended or was stopped.
    std::optional<double> cursor(VoiceId id) const;
    bool isPlaying(VoiceId id) const;
    // Output frames until the first playing voice ends (at least 1; 0 when an end waits in the ended list),
    // empty when nothing plays.
    std::optional<std::int64_t> framesUntilFirstEnd() const;

    // Adds `frames` frames of every voice to `stereo` (2 floats a frame, cleared first).
    void render(float* stereo, int frames);
    // The voices that ended since the last call, in the order they ended.
    std::vector<VoiceId> takeEnded();

private:
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<const PcmBuffer> pcm;
        double cursor = 0;
        double step = 1;
        std::int64_t startFrame = 0;
        int playsLeft = 1;
        SoundTransform transform;
    };

    // Advances over a play's end; false when the voice has played its last play.
    static bool wrap(Voice& voice);
    void mixVoice(Voice& voice, float* stereo, int frames, bool& ended) const;

    const int m_outputRateHz;
    mutable std::mutex m_mutex;
    std::vector<Voice> m_voices;
    std::vector<Voice> m_ended;
    SoundTransform m_master;
    VoiceId m_nextId = 1;
};

}  // namespace platform::media
