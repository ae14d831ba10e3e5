/*
 * Plays generated sounds through the sound loader into an audio device that captures its output,
 * and checks events, active channels and the level heard. A player opens on the first frame after
 * its construction, so most tests step one frame before they seek, pause or stop. Frames carry the
 * volume fades forward, while advance moves the clock by milliseconds. With full-scale samples the
 * last output value is the volume in force, which exposes fades and doubled channels. Several
 * tests also let go of their player to see what keeps it alive.
 */
#include "runtime/media/sound/SoundLoader.h"

#include "runtime/events/SoundEvent.h"

#include "tests/support/TempFolder.h"
#include "tests/runtime/RuntimeFixture.h"
#include "tests/support/EventRecorder.h"

#include "platform/events/Event.h"
#include "platform/media/NullAudioDevice.h"
#include "platform/media/PcmBuffer.h"
#include "platform/media/Sound.h"
#include "platform/media/SoundMixer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace runtime::media::sound {
namespace {

using platform::core::make;
using platform::media::SoundMixer;
using runtime::events::SoundEvent;

// A packaged sound of `ms` milliseconds whose every sample is 1, so the output level is the volume heard.
std::shared_ptr<platform::media::Sound> constantSound(int ms)
{
    auto pcm = std::make_shared<platform::media::PcmBuffer>();
    // At 1000 Hz with one channel a millisecond is one sample, so ms serves as the sample count
    // too: 2000 samples last 2000 ms.
    pcm->sampleRateHz = 1000;
    pcm->channels = 1;
    pcm->samples.assign(static_cast<std::size_t>(ms), 1.0f);
    return make<platform::media::Sound>(std::move(pcm));
}

// Records every sound event with its payload as "type=payload" ("type" alone for none).
class SoundEventLog final : public platform::core::Object {
public:
    void listen(const std::shared_ptr<SoundLoader>& player, std::vector<std::string> types)
    {
        for (const auto& type : types) {
            player->addEventListener(type, platform::core::Function::of(this, &SoundEventLog::onEvent));
        }
    }
    void onEvent(const std::shared_ptr<platform::events::Event>& event)
    {
        // Events of another class, and events with nullish data, are logged by type alone.
        auto sound = std::dynamic_pointer_cast<events::DataBaseEvent>(event);
        std::string entry = event->type();
        if (sound && !sound->data().isNullish()) {
            entry += "=" + sound->data().toText();
        }
        entries.push_back(entry);
    }
    int count(const std::string& type) const
    {
        // Compares whole entries, so only events logged without a payload are counted:
        // "SoundEvent.current_time=0" does not count for its type.
        return static_cast<int>(std::count(entries.begin(), entries.end(), type));
    }
    // The payload of the last event of the type, as a number.
    double last(const std::string& type) const
    {
        // Searches from the newest entry back. The "=" is part of the prefix, so a longer type
        // name that starts the same does not match. Without a match the result is -1.
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            if (it->rfind(type + "=", 0) == 0) {
                return std::stod(it->substr(type.size() + 1));
            }
        }
        return -1;
    }

    std::vector<std::string> entries;
};

class SoundLoaderTest : public runtime::testing::RuntimeTest {
protected:
    SoundLoaderTest()
    {
        // Relies on the mixer running on the null device. Capturing is switched on here, before a
        // test body creates its first player.
        device = std::dynamic_pointer_cast<platform::media::NullAudioDevice>(SoundMixer::audioDevice());
        device->captureOutput(true);
    }

    // The level of the last rendered output frame (left side).
    double level()
    {
        const auto& output = device->capturedOutput();
        // Output frames hold a left and a right value, so the last left value is second from the
        // end. Nothing captured yet reads as silence.
        return output.empty() ? 0 : output[output.size() - 2];
    }

    std::shared_ptr<platform::media::NullAudioDevice> device;
    std::shared_ptr<SoundEventLog> log = make<SoundEventLog>();
};

TEST_F(SoundLoaderTest, APackagedAutoPlayerStartsOnTheFirstFrameAfterItsConstruction)
{
    auto player = make<SoundLoader>(constantSound(2000), 0.5, true);
    log->listen(player, {SoundEvent::LOAD_COMPLETE});
    // Construction alone starts nothing, which leaves time to add listeners before load_complete
    // goes out on the first frame.
    EXPECT_FALSE(player->isPlay());
    EXPECT_TRUE(log->entries.empty());
    stepFrames(1);
    EXPECT_TRUE(player->isPlay());
    EXPECT_EQ(SoundMixer::activeChannels(), 1);
    EXPECT_EQ(log->entries, std::vector<std::string>{"SoundEvent.load_complete"});
    advance(100);
    EXPECT_FLOAT_EQ(level(), 0.5f);
}

TEST_F(SoundLoaderTest, AnAutoPlayerStoppedInItsFirstFrameNeverPlaysNorSendsAnything)
{
    auto player = make<SoundLoader>(constantSound(500), 0.5, true);
    log->listen(player, {SoundEvent::LOAD_COMPLETE, SoundEvent::CURRENT_TIME, SoundEvent::TOTAL_TIME_SETTED,
                         SoundEvent::PLAY_COMPLETE});
    // Called before the first frame, so the start still waiting there is cancelled. Sixty frames
    // would have been ample for the 500 ms sound to play through.
    player->stop();
    stepFrames(60);
    EXPECT_FALSE(player->isPlay());
    EXPECT_EQ(SoundMixer::activeChannels(), 0);
    EXPECT_TRUE(log->entries.empty());
}

TEST_F(SoundLoaderTest, ProgressTicksReportTheLengthAndPositionAndAskForARender)
{
    auto player = make<SoundLoader>(constantSound(2000));
    log->listen(player, {SoundEvent::TOTAL_TIME_SETTED, SoundEvent::CURRENT_TIME});
    stepFrames(1);  // opens: time events start before any play
    renders = 0;
    advance(300);
    EXPECT_EQ(log->entries, (std::vector<std::string>{"SoundEvent.setted_total_time=2000",
                                                      "SoundEvent.current_time=0"}));
    EXPECT_EQ(renders, 1);
    // Seeking also starts playback: 500 + 300 ms gives the position of about 800 expected below,
    // while time() returns the whole length of 2000.
    player->seek(500);
    advance(300);
    EXPECT_EQ(player->time(), 2000u);
    EXPECT_NEAR(log->last(SoundEvent::CURRENT_TIME), 800, 1);
}

TEST_F(SoundLoaderTest, ALoopingFadingPlayerFadesInOnceAndRestartsAtFullVolume)
{
    auto player = make<SoundLoader>(constantSound(1000), 0.4);
    log->listen(player, {SoundEvent::PLAY_COMPLETE});
    player->repeat(true);
    // The fade lasts 0.5 seconds, about 15 frames at 30 frames a second.
    player->setVolumeFade(true, 0.5);
    stepFrames(1);
    player->seek(0);
    // Three frames are about 100 ms into the fade, so the level lies strictly between silence and
    // 0.4.
    stepFrames(3);
    EXPECT_GT(level(), 0.0);
    EXPECT_LT(level(), 0.4);
    stepFrames(18);  // the fade ends; tweens move with frames
    EXPECT_FLOAT_EQ(level(), 0.4f);
    stepFrames(10);  // past the first loop's end
    EXPECT_EQ(log->count(SoundEvent::PLAY_COMPLETE), 1);
    // 31 frames, about 1033 ms, have passed, so the second round has only just begun. Full volume
    // this early shows that the restart did not fade in again.
    EXPECT_FLOAT_EQ(level(), 0.4f);
    stepFrames(30);
    EXPECT_EQ(log->count(SoundEvent::PLAY_COMPLETE), 2);
    EXPECT_EQ(SoundMixer::activeChannels(), 1);
    player->stop();
}

TEST_F(SoundLoaderTest, PlayAfterAFadedPauseResumesWhereTheFadeEndedWithANewFadeIn)
{
    auto player = make<SoundLoader>(constantSound(10000), 0.5);
    log->listen(player, {SoundEvent::CURRENT_TIME});
    player->setVolumeFade(true, 0.5);
    stepFrames(1);
    player->seek(0);
    advance(2000);
    player->pause();
    // The player counts as paused at once, although its channel goes on sounding until the fade
    // ends.
    EXPECT_FALSE(player->isPlay());
    stepFrames(30);  // one second of frames: the fade ends after half of it
    EXPECT_EQ(SoundMixer::activeChannels(), 0);
    // Emptied so that the last position read below was reported after the resume.
    log->entries.clear();
    player->play();
    stepFrames(1);
    EXPECT_LT(level(), 0.5);
    advance(300);
    // The sound ran for 2000 ms and then another 500 ms under the fade, so it resumes at 2500. One
    // frame of about 33 ms and the 300 ms advance are added to that.
    EXPECT_NEAR(log->last(SoundEvent::CURRENT_TIME), 2500 + 300 + 33, 40);
}

TEST_F(SoundLoaderTest, StopWithFadesOnAnUnplayedPlayerFadesAndThenLetsGoOfEverything)
{
    auto player = make<SoundLoader>(constantSound(1000));
    std::weak_ptr<SoundLoader> weak = player;
    log->listen(player, {SoundEvent::CURRENT_TIME, SoundEvent::TOTAL_TIME_SETTED});
    player->setVolumeFade(true, 0.5);
    stepFrames(1);
    // The player is open but has never played, so this fade has no channel to silence. It still
    // runs its full length before the player is released, and no time events are sent meanwhile.
    player->stop();
    player.reset();
    EXPECT_FALSE(weak.expired());  // its fade holds it
    stepFrames(30);
    EXPECT_TRUE(weak.expired());
    EXPECT_TRUE(log->entries.empty());
}

TEST_F(SoundLoaderTest, PlayAfterAnEndWithoutRepeatEndsAgainAtOnceAndSeekStartsOver)
{
    auto player = make<SoundLoader>(constantSound(500));
    log->listen(player, {SoundEvent::PLAY_COMPLETE});
    stepFrames(1);
    player->seek(0);
    advance(500);
    EXPECT_EQ(log->count(SoundEvent::PLAY_COMPLETE), 1);
    EXPECT_FALSE(player->isPlay());
    // The position is still at the end, so play completes again within 1 ms. Only seek(0) gives a
    // full 500 ms run, checked at 499 ms and again 1 ms later.
    player->play();
    advance(1);
    EXPECT_EQ(log->count(SoundEvent::PLAY_COMPLETE), 2);
    player->seek(0);
    advance(499);
    EXPECT_EQ(log->count(SoundEvent::PLAY_COMPLETE), 2);
    advance(1);
    EXPECT_EQ(log->count(SoundEvent::PLAY_COMPLETE), 3);
}

TEST_F(SoundLoaderTest, TwoSeeksInARowLeaveOneChannelPlaying)
{
    auto player = make<SoundLoader>(constantSound(1000));
    stepFrames(1);
    player->seek(0);
    // The second seek has to let go of the channel opened by the first, or both would be heard.
    player->seek(0);
    EXPECT_EQ(SoundMixer::activeChannels(), 1);
    advance(100);
    EXPECT_FLOAT_EQ(level(), 0.5f);  // one channel at 0.5, not two summed
}

TEST_F(SoundLoaderTest, APlayerItsOwnerLetsGoPlaysToItsEndAndThenLetsGo)
{
    auto player = make<SoundLoader>(constantSound(1000), 0.5, true);
    std::weak_ptr<SoundLoader> weak = player;
    // Released before its first frame, the player is kept alive by its pending start and after
    // that by its playback. One frame after the end it is gone.
    player.reset();
    stepFrames(1);
    ASSERT_FALSE(weak.expired());
    EXPECT_EQ(SoundMixer::activeChannels(), 1);
    advance(1000);
    stepFrames(1);
    EXPECT_TRUE(weak.expired());
}

TEST_F(SoundLoaderTest, TheChannelsEndUnderAStopFadeOnlyCompletesTheStop)
{
    auto player = make<SoundLoader>(constantSound(1000));
    log->listen(player, {SoundEvent::PLAY_COMPLETE});
    player->repeat(true);
    player->setVolumeFade(true, 0.5);
    stepFrames(1);
    player->seek(0);
    advance(800);
    player->stop();
    // The sound ends at 1000 ms, but the fade begun at 800 would run to 1300. With repeat on, an
    // end normally restarts the sound and sends PLAY_COMPLETE; under a stop it does neither.
    advance(300);  // the sound ends 200 ms into the stop's fade
    EXPECT_EQ(SoundMixer::activeChannels(), 0);
    advance(2000);
    EXPECT_EQ(SoundMixer::activeChannels(), 0);
    EXPECT_EQ(log->count(SoundEvent::PLAY_COMPLETE), 0);
}

TEST_F(SoundLoaderTest, ALoopWhoseChannelEndsUnderAPauseFadeResumesFromItsStartWithAFadeIn)
{
    auto player = make<SoundLoader>(constantSound(1000));
    log->listen(player, {SoundEvent::PLAY_COMPLETE, SoundEvent::CURRENT_TIME});
    player->repeat(true);
    player->setVolumeFade(true, 0.5);
    stepFrames(1);
    player->seek(0);
    advance(800);
    player->pause();
    advance(300);  // the sound ends 200 ms into the pause's fade
    stepFrames(30);
    EXPECT_EQ(SoundMixer::activeChannels(), 0);
    // The channel ended while pausing, so there is no position to go back to and playback begins
    // at 0. The position expected below is therefore one frame plus 300 ms.
    player->play();
    stepFrames(1);
    EXPECT_TRUE(player->isPlay());
    EXPECT_GT(level(), 0);
    // 0.25 is half of the player's volume of 0.5.
    EXPECT_LT(level(), 0.25);  // fading in, not restarted at full volume
    advance(300);
    EXPECT_EQ(log->count(SoundEvent::PLAY_COMPLETE), 0);
    EXPECT_NEAR(log->last(SoundEvent::CURRENT_TIME), 300 + 33, 40);
    player->stop();
}

TEST_F(SoundLoaderTest, SeekingDuringTheEndFadeLetsTheNextEndFadeFinishThePlayThrough)
{
    auto player = make<SoundLoader>(constantSound(3000));
    log->listen(player, {SoundEvent::PLAY_COMPLETE});
    player->setVolumeFade(true, 0.5, true);  // the end fade may start 800 ms before the end
    stepFrames(1);
    player->seek(0);
    advance(2500);  // the end fade has begun
    // At 2500 ms the end fade is under way, its earliest start being 3000 - 800 = 2200. Seeking
    // must drop that fade without completing the play-through, so the single PLAY_COMPLETE comes
    // from the second run.
    player->seek(0);
    advance(3000);
    stepFrames(40);
    EXPECT_EQ(log->count(SoundEvent::PLAY_COMPLETE), 1);
    EXPECT_FALSE(player->isPlay());
}

TEST_F(SoundLoaderTest, AStreamedSoundOpensThenPlaysAndAMissingOneIsLogged)
{
    support::TempFolder folder;
    auto path = folder / "runtime-sound-loader-test.wav";
    platform::media::PcmBuffer pcm;
    pcm.sampleRateHz = 8000;
    // 800 samples at 8000 Hz last 100 ms, which the advance below covers.
    pcm.samples.assign(800, 0.25f);
    platform::media::writeWavFile(path.string(), pcm);
    auto player = make<SoundLoader>(path.string(), 0.5, true);
    log->listen(player, {SoundEvent::LOAD_COMPLETE, SoundEvent::PLAY_COMPLETE});
    stepFrames(5);
    EXPECT_EQ(log->count(SoundEvent::LOAD_COMPLETE), 1);
    advance(100);
    EXPECT_EQ(log->count(SoundEvent::PLAY_COMPLETE), 1);

    // The folder exists but the file does not, so opening fails. The failure shows up as a trace
    // line and not as an exception.
    auto missing = make<SoundLoader>((path.parent_path() / "no-such-sound.wav").string());
    stepFrames(5);
    EXPECT_TRUE(trace.contains("IO Error : "));
}

}  // namespace
}  // namespace runtime::media::sound
