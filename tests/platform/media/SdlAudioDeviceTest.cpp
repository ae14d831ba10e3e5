#include "platform/media/SdlAudioDevice.h"

#include "platform/media/Sound.h"
#include "platform/media/SoundChannel.h"
#include "tests/platform/media/MediaFixture.h"

#include <cstdlib>
#include <string>

using platform::media::SdlAudioDevice;
using platform::media::Sound;
using platform::media::SoundMixer;

using SdlAudioDeviceTest = support::MediaTest;

// SDL's dummy driver runs the real callback on SDL's thread without a sound card. Nothing here waits for it:
// the test checks that the device opens, carries channels and closes cleanly while the callback may be running.
TEST_F(SdlAudioDeviceTest, PlaysThroughTheDummyDriverAndHandsBackToTheNullDevice)
{
    auto device = SdlAudioDevice::open({.sampleRateHz = 22050, .bufferFrames = 512, .driver = "dummy"});
    EXPECT_EQ(device->driverName(), "dummy");
    EXPECT_GT(device->sampleRateHz(), 0);
    SoundMixer::audioDevice(device);
    auto channel = Sound::fromPcm(constant(60000))->play(250);
    ASSERT_TRUE(channel);
    EXPECT_TRUE(channel->isActive());
    EXPECT_GE(channel->position(), 250);
    stepFrames(2);
    channel->stop();
    EXPECT_FALSE(device->mixer().framesUntilFirstEnd().has_value());
    auto playing = Sound::fromPcm(constant(60000))->play();
    SoundMixer::audioDevice(nullptr);
    EXPECT_FALSE(playing->isActive());
    EXPECT_TRUE(std::dynamic_pointer_cast<platform::media::NullAudioDevice>(SoundMixer::audioDevice()));
}

TEST_F(SdlAudioDeviceTest, AnUnknownDriverIsAnErrorWithSdlsReason)
{
    // The variable would choose SDL's driver in place of the one asked for.
    std::string chosen = std::getenv("SDL_AUDIODRIVER") != nullptr ? std::getenv("SDL_AUDIODRIVER") : "";
    unsetenv("SDL_AUDIODRIVER");
    try {
        (void)SdlAudioDevice::open({.driver = "no-such-driver"});
        ADD_FAILURE() << "opened";
    } catch (const platform::core::Error& error) {
        EXPECT_EQ(error.message().rfind("SdlAudioDevice::open: cannot start SDL audio with the driver no-such-driver: ", 0),
                  0u)
            << error.message();
    }
    if (!chosen.empty()) {
        setenv("SDL_AUDIODRIVER", chosen.c_str(), 1);
    }
}
