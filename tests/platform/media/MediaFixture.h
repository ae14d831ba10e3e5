#pragma once

#include "platform/media/NullAudioDevice.h"
#include "platform/media/PcmBuffer.h"
#include "platform/media/SoundMixer.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/LoopFixture.h"

#include <memory>

namespace support {

// A fresh loop and a fresh null audio device, capturing its output.
class MediaTest : public LoopTest {
protected:
    MediaTest()
    {
        platform::media::testing::resetSoundMixer();
        device()->captureOutput(true);
    }
    ~MediaTest() override { platform::media::testing::resetSoundMixer(); }

    static std::shared_ptr<platform::media::NullAudioDevice> device()
    {
        return std::dynamic_pointer_cast<platform::media::NullAudioDevice>(platform::media::SoundMixer::audioDevice());
    }

    // A constant signal (easy to read back through the mixer) of the given length.
    static std::shared_ptr<platform::media::PcmBuffer> constant(double lengthMs, float value = 0.5f,
                                                                int rateHz = 44100, int channels = 1)
    {
        auto pcm = std::make_shared<platform::media::PcmBuffer>();
        pcm->sampleRateHz = rateHz;
        pcm->channels = channels;
        pcm->samples.assign(static_cast<std::size_t>(lengthMs * rateHz / 1000.0) * channels, value);
        return pcm;
    }

    std::shared_ptr<EventRecorder> recorder = platform::core::make<EventRecorder>();
};

}  // namespace support
