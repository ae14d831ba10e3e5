#pragma once

#include "platform/media/AudioDevice.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace platform::media {

// The machine's audio output through SDL: the mixer runs in SDL's audio callback on SDL's thread, and a poller
// on the main loop hands the voices that ended to the main thread (step 1 of the next tick).
// Closing the device (its destructor) stops the callback before the mixer goes.
class SdlAudioDevice final : public AudioDevice {
public:
    struct Options {
        int sampleRateHz = 44100;
        int bufferFrames = 1024;
        // An SDL audio driver to use ("dummy", "pulseaudio" ...); empty for SDL's own choice.
        std::string driver;
    };

    // Opens the default output; throws core::Error with SDL's description when there is none.
    [[nodiscard]] static std::shared_ptr<SdlAudioDevice> open(const Options& options);
    [[nodiscard]] static std::shared_ptr<SdlAudioDevice> open() { return open(Options{}); }

    // What the audio callback reads: the mixer, once the device object exists.
    struct CallbackSlot {
        std::atomic<Mixer*> mixer = nullptr;
    };
    // Only open() makes a device.
    SdlAudioDevice(std::uint32_t device, int sampleRateHz, std::unique_ptr<CallbackSlot> slot);
    ~SdlAudioDevice() override;

    void onMade() override;
    // The driver SDL chose.
    std::string driverName() const;

private:
    std::uint32_t m_device = 0;
    std::unique_ptr<CallbackSlot> m_slot;
    int m_poller = 0;
};

}  // namespace platform::media
