#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/media/Mixer.h"
#include "platform/media/SoundTransform.h"

#include <memory>

namespace platform::media {

class Sound;
struct PcmBuffer;

// One play of a sound, made by Sound::play. While it waits for its sound's data or plays, SoundMixer keeps it
// alive; it keeps its sound alive for as long as it exists. "soundComplete" comes on a turn of the loop after
// the last play ends; a stopped channel sends nothing.
class SoundChannel final : public events::EventDispatcher {
public:
    // Only Sound makes channels.
    class Token {
        friend class Sound;
        Token() = default;
    };
    SoundChannel(const Token&, std::shared_ptr<Sound> sound, double startMs, int loops, SoundTransform transform);

    // Where in the sound the channel is, in ms: from the start position, back to it at each new play, the
    // sound's length once ended, and where it was when stopped.
    double position() const;
    SoundTransform soundTransform() const { return m_transform; }
    void soundTransform(const SoundTransform& value);
    void stop();
    // Waiting for data or playing.
    bool isActive() const { return m_state == State::Waiting || m_state == State::Playing; }

    std::string toString() const override;

private:
    friend class Sound;
    friend class SoundMixer;

    enum class State { Waiting, Playing, Stopped, Ended };

    // The sound's data has arrived: the voice starts.
    void begin(const std::shared_ptr<const PcmBuffer>& pcm);
    // The last play has ended (or the sound could not load): "soundComplete".
    void complete();
    VoiceId voice() const { return m_voice; }

    std::shared_ptr<Sound> m_sound;
    std::shared_ptr<const PcmBuffer> m_pcm;
    double m_startMs = 0;
    int m_loops = 0;
    SoundTransform m_transform;
    State m_state = State::Waiting;
    VoiceId m_voice = 0;
    double m_endPositionMs = 0;
};

}  // namespace platform::media
