#pragma once

#include "platform/core/Object.h"
#include "platform/media/Mixer.h"

#include <functional>
#include <memory>

namespace platform::media {

// An output for the mixer: the SDL device in the window host, the null device in tests and the headless host.
// Ends of voices reach the ended handler on the main thread, in a turn of the loop of their own.
// The device is held by SoundMixer; it holds no channel, only the mixer's voices (with their PCM).
class AudioDevice : public core::Object {
public:
    using EndedHandler = std::function<void(VoiceId)>;

    Mixer& mixer() { return m_mixer; }
    int sampleRateHz() const { return m_mixer.outputRateHz(); }

    // Brings the mixer up to the present before a position is read (the null device renders the time that has
    // passed on the loop's clock); the SDL device mixes on its own thread and needs nothing.
    virtual void update() {}
    // Called after voices start or stop, so a device that watches for ends can look again.
    virtual void voicesChanged() {}

    void endedHandler(EndedHandler handler) { m_endedHandler = std::move(handler); }

protected:
    explicit AudioDevice(int sampleRateHz) : m_mixer(sampleRateHz) {}

    // Hands the mixer's ended voices to the handler; main thread only.
    void deliverEnded();

private:
    Mixer m_mixer;
    EndedHandler m_endedHandler;
};

}  // namespace platform::media
