#include "platform/media/SoundMixer.h"

#include "platform/media/AudioDevice.h"
#include "platform/media/NullAudioDevice.h"
#include "platform/media/Sound.h"
#include "platform/media/SoundChannel.h"

#include <algorithm>

namespace platform::media {

namespace {

struct MixerState {
    std::shared_ptr<AudioDevice> device;
    SoundTransform transform;
    // Every channel that waits for data or plays: what keeps a channel alive whose handle was dropped.
    std::vector<std::shared_ptr<SoundChannel>> active;
};

MixerState& state()
{
    // Never destroyed: a player that statics keep until exit still stops its channel then.
    static auto* mixer = new MixerState();
    return *mixer;
}

}  // namespace

void SoundMixer::install(std::shared_ptr<AudioDevice> device)
{
    auto& mixer = state();
    mixer.device = std::move(device);
    mixer.device->mixer().master(mixer.transform);
    mixer.device->endedHandler(&SoundMixer::onVoiceEnded);
}

SoundTransform SoundMixer::soundTransform()
{
    return state().transform;
}

void SoundMixer::soundTransform(const SoundTransform& value)
{
    state().transform = value;
    audioDevice()->mixer().master(value);
}

void SoundMixer::stopAll()
{
    // Stopping edits the active list: walk a copy.
    auto active = state().active;
    for (const auto& channel : active) {
        channel->stop();
    }
}

std::shared_ptr<AudioDevice> SoundMixer::audioDevice()
{
    auto& mixer = state();
    if (!mixer.device) {
        install(core::make<NullAudioDevice>());
    }
    return mixer.device;
}

void SoundMixer::audioDevice(std::shared_ptr<AudioDevice> value)
{
    stopAll();
    install(value ? std::move(value) : core::make<NullAudioDevice>());
}

int SoundMixer::activeChannels()
{
    return static_cast<int>(state().active.size());
}

bool SoundMixer::hasRoom()
{
    return activeChannels() < MaxChannels;
}

void SoundMixer::activate(const std::shared_ptr<SoundChannel>& channel)
{
    state().active.push_back(channel);
}

void SoundMixer::deactivate(SoundChannel& channel)
{
    // The list may hold the last reference: release it after the erase has finished.
    std::shared_ptr<SoundChannel> released;
    auto& active = state().active;
    auto found = std::find_if(active.begin(), active.end(), [&](const auto& item) { return item.get() == &channel; });
    if (found != active.end()) {
        released = std::move(*found);
        active.erase(found);
    }
}

void SoundMixer::onVoiceEnded(VoiceId id)
{
    auto& active = state().active;
    auto found = std::find_if(active.begin(), active.end(), [id](const auto& item) { return item->voice() == id; });
    if (found != active.end()) {
        auto channel = *found;
        channel->complete();
    }
}

namespace testing {

void resetSoundMixer()
{
    SoundMixer::stopAll();
    auto& mixer = state();
    mixer.transform = {};
    mixer.active.clear();
    Sound::remoteFetcher(nullptr);
    SoundMixer::install(core::make<NullAudioDevice>());
}

}  // namespace testing

}  // namespace platform::media
