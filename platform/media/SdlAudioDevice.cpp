/*
 * Connects the mixer to an SDL output device. open() starts SDL's audio subsystem, opens the
 * device paused and builds the object, whose constructor publishes the mixer through an atomic
 * slot. onMade() then registers the main loop poller and unpauses, after which SDL's thread pulls
 * samples through mixInto. The slot is the state that callback and object share, so it has to
 * outlive the open device.
 */
#include "platform/media/SdlAudioDevice.h"

#include "platform/core/Error.h"
#include "platform/loop/MainLoop.h"

#include <SDL.h>

#include <algorithm>

namespace platform::media {

namespace {

void mixInto(void* user, Uint8* stream, int length)
{
    auto* out = reinterpret_cast<float*>(stream);
    // A frame is two floats, one per side, so 8192 bytes make 1024 frames.
    int frames = length / static_cast<int>(2 * sizeof(float));
    Mixer* mixer = static_cast<SdlAudioDevice::CallbackSlot*>(user)->mixer.load();
    // The slot is null until the constructor has run; the buffer is then filled with silence,
    // since SDL plays whatever it holds.
    if (mixer == nullptr) {
        std::fill(out, out + 2 * frames, 0.0f);
        return;
    }
    mixer->render(out, frames);
    // Voices added together can pass full scale: a sum of 1.4 goes out as 1.0.
    for (int i = 0; i < 2 * frames; ++i) {
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
    }
}

bool startAudio(const std::string& driver)
{
    if (driver.empty()) {
        return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    }
    SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.c_str());
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

}  // namespace

std::shared_ptr<SdlAudioDevice> SdlAudioDevice::open(const Options& options)
{
    if (!startAudio(options.driver)) {
        throw core::Error("SdlAudioDevice::open: cannot start SDL audio" +
                          (options.driver.empty() ? std::string() : " with the driver " + options.driver) + ": " +
                          SDL_GetError());
    }
    auto slot = std::make_unique<CallbackSlot>();
    SDL_AudioSpec wanted{};
    wanted.freq = options.sampleRateHz;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    // The clamp keeps the value within Uint16, so the cast cannot wrap.
    wanted.samples = static_cast<Uint16>(std::clamp(options.bufferFrames, 64, 8192));
    wanted.callback = &mixInto;
    // Moving the unique_ptr later leaves the slot at the same heap address, so this raw pointer
    // stays good.
    wanted.userdata = slot.get();
    SDL_AudioSpec obtained{};
    // Opened paused: the callback starts once the device object is complete.
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        // Copied before the subsystem quits, as later SDL calls may replace the error text.
        std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw core::Error("SdlAudioDevice::open: cannot open an audio output at " +
                          std::to_string(options.sampleRateHz) + " Hz: " + reason);
    }
    // SDL may open at another rate than the one asked for, so the object is given the obtained
    // one.
    return core::make<SdlAudioDevice>(device, obtained.freq, std::move(slot));
}

SdlAudioDevice::SdlAudioDevice(std::uint32_t device, int sampleRateHz, std::unique_ptr<CallbackSlot> slot)
    : AudioDevice(sampleRateHz), m_device(device), m_slot(std::move(slot))
{
    m_slot->mixer.store(&mixer());
}

SdlAudioDevice::~SdlAudioDevice()
{
    if (m_poller != 0) {
        loop::MainLoop::instance().removePoller(m_poller);
    }
    // Closing waits for a running callback to return, so neither the slot nor the mixer is in use after it.
    SDL_CloseAudioDevice(m_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::onMade()
{
    AudioDevice::onMade();
    // A weak reference, so the poller does not keep the device alive and its destructor can run.
    auto weak = weakOf(this);
    m_poller = loop::MainLoop::instance().addPoller([weak] {
        if (auto device = weak.lock()) {
            device->deliverEnded();
        }
    });
    SDL_PauseAudioDevice(m_device, 0);
}

std::string SdlAudioDevice::driverName() const
{
    const char* name = SDL_GetCurrentAudioDriver();
    return name != nullptr ? name : "";
}

}  // namespace platform::media
