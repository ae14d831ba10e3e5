/*
 * Checks the background music by the level that reaches a captured null audio device. A run goes
 * from silence to one track, through a cross-fade to another and back to silence, with samples
 * taken in the middle and after the end of each later fade.
 */
#include "app/model/ContentSoundProxy.h"

#include "tests/app/AppFixture.h"

#include "platform/media/NullAudioDevice.h"
#include "platform/media/SoundMixer.h"

#include <gtest/gtest.h>

using app::model::ContentSoundProxy;
using platform::media::SoundMixer;

namespace {

// The three tracks as constant levels 1, 0.5 and 0.25 (bgm0, bgm2, bgm3), so the output level says which tracks
// play and how loud.
class ContentSoundProxyTest : public app::testing::AppTest {
protected:
    ContentSoundProxyTest()
    {
        app::assets::Asset::it().source([](const std::string& key) {
            auto pcm = std::make_shared<platform::media::PcmBuffer>();
            pcm->sampleRateHz = 1000;
            pcm->samples.assign(20000, key == "bgm0" ? 1.0f : key == "bgm2" ? 0.5f : 0.25f);
            return pcm;
        });
        device = std::dynamic_pointer_cast<platform::media::NullAudioDevice>(SoundMixer::audioDevice());
        device->captureOutput(true);
    }

    // The level of the latest output, or 0 while nothing has been captured.
    double level()
    {
        const auto& output = device->capturedOutput();
        return output.empty() ? 0 : output[output.size() - 2];
    }
    // The settled level of a track by proxy index, not by key number: 0, 1 and 2 stand for bgm0,
    // bgm2 and bgm3 and give 0.4, 0.2 and 0.1.
    static double track(int index) { return 0.4 * (index == 0 ? 1.0 : index == 1 ? 0.5 : 0.25); }

    std::shared_ptr<platform::media::NullAudioDevice> device;
};

TEST_F(ContentSoundProxyTest, EachPlayCrossFadesToAnotherTrackAndPauseFadesOut)
{
    auto proxy = platform::core::make<ContentSoundProxy>();
    proxy->pause();  // nothing plays: nothing happens
    EXPECT_EQ(SoundMixer::activeChannels(), 0);

    proxy->play();
    const int first = proxy->index();
    // Long enough for the fade-in to finish, so the level can be compared exactly.
    stepSeconds(1.6);
    EXPECT_EQ(SoundMixer::activeChannels(), 1);
    EXPECT_NEAR(level(), track(first), 1e-6);

    proxy->play();
    const int second = proxy->index();
    EXPECT_NE(second, first);
    stepSeconds(0.75);
    EXPECT_EQ(SoundMixer::activeChannels(), 2) << "the old track fades out while the new one fades in";
    EXPECT_GT(level(), 0.1 * std::min(track(first), track(second)));
    // Below the sum of both full levels, so the tracks cannot both be at full volume. With 0.4 and
    // 0.2 the level must lie between 0.02 and 0.59.
    EXPECT_LT(level(), track(first) + track(second) - 0.01);
    stepSeconds(0.9);
    EXPECT_EQ(SoundMixer::activeChannels(), 1);
    EXPECT_NEAR(level(), track(second), 1e-6);

    proxy->pause();
    stepSeconds(0.75);
    EXPECT_GT(level(), 0);
    EXPECT_LT(level(), track(second));
    stepSeconds(0.9);
    EXPECT_EQ(SoundMixer::activeChannels(), 0);
    EXPECT_NEAR(level(), 0, 1e-6);
}

}  // namespace
