#pragma once

#include "platform/media/Mixer.h"
#include "platform/media/SoundTransform.h"

#include <memory>
#include <vector>

namespace platform::media {

class AudioDevice;
class SoundChannel;

namespace testing {
// Stops every channel, installs a fresh null device at full volume and removes the remote fetcher
// (call after resetting the main loop).
void resetSoundMixer();
}  // namespace testing

// The global mixer: one transform over everything that plays, stopAll, and the audio device in use.
// It keeps every active channel alive (waiting for its data or playing) until the channel ends or stops,
// so a channel plays on when its owner drops the handle.
class SoundMixer final {
public:
    // At most this many channels are active at once; Sound::play gives no channel beyond it.
    static constexpr int MaxChannels = 32;

    static SoundTransform soundTransform();
    // Takes effect at the next mixed buffer for every channel, those already playing included.
    static void soundTransform(const SoundTransform& value);
    // Stops every channel at once; stopped channels send no "soundComplete".
    static void stopAll();

    static std::shared_ptr<AudioDevice> audioDevice();
    // Stops every channel, then plays through the given device from now on; null installs a null device.
    static void audioDevice(std::shared_ptr<AudioDevice> value);
    static int activeChannels();

private:
    friend class Sound;
    friend class SoundChannel;
    friend void testing::resetSoundMixer();

    static void install(std::shared_ptr<AudioDevice> device);
    static bool hasRoom();
    static void activate(const std::shared_ptr<SoundChannel>& channel);
    static void deactivate(SoundChannel& channel);
    static void onVoiceEnded(VoiceId id);
};

}  // namespace platform::media
