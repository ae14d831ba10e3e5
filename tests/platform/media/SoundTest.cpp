/*
 * Checks how sounds load, play, mix and end, using the fixture's null audio device, whose output
 * is captured, and a clock that moves only when a test advances it. A Sound comes from a constant
 * signal or from load, play returns a SoundChannel, and the channel's position and completion
 * event follow the clock. Constant samples make the expected output a simple product of sample
 * value, volume and pan. SoundMixer is shared by the whole process, so tests that run several
 * cases against its state reset it before each one.
 */
#include "platform/media/Sound.h"

#include "platform/core/Error.h"
#include "platform/media/SoundChannel.h"
#include "platform/media/SoundMixer.h"
#include "platform/events/IOErrorEvent.h"
#include "platform/events/ProgressEvent.h"
#include "platform/media/PcmBuffer.h"
#include "tests/platform/media/MediaFixture.h"
#include "tests/support/TempFolder.h"

#include <fstream>
#include <iterator>

#include <type_traits>

using platform::core::make;
using platform::events::Event;
using platform::media::Sound;
using platform::media::SoundChannel;
using platform::media::SoundMixer;
using platform::media::SoundTransform;

using SoundTest = support::MediaTest;

// Sounds and channels have identity and are shared through pointers, so copying them must not
// compile. A SoundTransform is a plain value that may be copied freely.
static_assert(!std::is_copy_constructible_v<Sound> && !std::is_move_constructible_v<Sound>);
static_assert(!std::is_copy_constructible_v<SoundChannel>);
static_assert(std::is_trivially_copyable_v<SoundTransform> && std::is_default_constructible_v<SoundTransform>);

TEST_F(SoundTest, PositionFollowsTheClockAndTheEndComesExactlyAtTheLength)
{
    auto sound = Sound::fromPcm(constant(1000));
    EXPECT_DOUBLE_EQ(sound->length(), 1000);
    auto channel = sound->play();
    recorder->listen(channel, Event::SOUND_COMPLETE, "channel");
    advance(250);
    EXPECT_DOUBLE_EQ(channel->position(), 250);
    // 250 + 749 = 999, one millisecond short of the end, so nothing may have been sent yet.
    advance(749);
    EXPECT_TRUE(recorder->entries().empty());
    advance(1);
    EXPECT_EQ(recorder->types(), std::vector<std::string>{Event::SOUND_COMPLETE});
    EXPECT_DOUBLE_EQ(channel->position(), 1000);
    EXPECT_FALSE(channel->isActive());
    // Far past the end, the count must still be one: completion is sent once and not repeated.
    advance(5000);
    EXPECT_EQ(recorder->entries().size(), 1u);
}

TEST_F(SoundTest, LoopsCountPlaysInAllAndEachPlayStartsAtTheStartPosition)
{
    struct Case {
        double startMs;
        int loops;
        int sourceRateHz;
        double probeMs;        // a moment while it plays
        double positionAtProbe;
        double endMs;          // when "soundComplete" comes
    };
    // The loop count is the total number of plays, and 0 or a negative count gives one play. With
    // start 400 and 2 loops each play lasts 600 ms, so the end comes at 1200; at 700 the second
    // play is 100 ms in, which is position 400 + 100 = 500. A negative start counts as 0. The
    // 22050 and 48000 Hz cases show that the source rate changes neither position nor length.
    const Case cases[] = {
        {0, 0, 44100, 500, 500, 1000},      {0, 1, 44100, 500, 500, 1000},
        {0, 3, 44100, 2500, 500, 3000},     {400, 2, 44100, 700, 500, 1200},
        {0, -4, 44100, 100, 100, 1000},     {0, 2, 22050, 1250, 250, 2000},
        {0, 2, 48000, 1250, 250, 2000},     {-50, 1, 44100, 100, 100, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "start " << c.startMs << " loops " << c.loops << " at " << c.sourceRateHz);
        platform::media::testing::resetSoundMixer();
        // The clock runs on from one case to the next, so the end is worked out relative to this
        // moment.
        double began = loop().nowMs();
        bool ended = false;
        auto channel = Sound::fromPcm(constant(1000, 0.5f, c.sourceRateHz))->play(c.startMs, c.loops);
        channel->addEventListener(Event::SOUND_COMPLETE,
                                  platform::core::Function::from([&](Event&) { ended = true; }));
        advance(c.probeMs);
        EXPECT_NEAR(channel->position(), c.positionAtProbe, 1e-6);
        // Stops half a millisecond before the end whatever the probe was. For three loops probed
        // at 2500 this advances 499.5, to 2999.5.
        advance(began + c.endMs - 0.5 - loop().nowMs());
        EXPECT_FALSE(ended);
        advance(0.5);
        EXPECT_TRUE(ended);
    }
}

TEST_F(SoundTest, CompletionNeverArrivesInsideTheCallThatStartedIt)
{
    struct Case {
        const char* what;
        std::function<std::shared_ptr<SoundChannel>()> play;
    };
    // None of these has a sample to play, so the end is due at once. The listener can be attached
    // only after play returns, and an event sent inside that call would be lost.
    const Case cases[] = {
        {"empty sound", [] { return Sound::fromPcm(constant(0))->play(); }},
        {"start past the end", [] { return Sound::fromPcm(constant(100))->play(500, 3); }},
        {"nothing loaded", [] { return make<Sound>()->play(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        recorder->clear();
        auto channel = c.play();
        recorder->listen(channel, Event::SOUND_COMPLETE, c.what);
        EXPECT_TRUE(recorder->entries().empty());
        stepFrames(1);
        EXPECT_EQ(recorder->entries().size(), 1u);
    }
}

TEST_F(SoundTest, ADroppedChannelHandleKeepsPlayingAndLetsGoAtTheEnd)
{
    // Weak pointers let the test watch both objects without keeping them alive; while the sound
    // plays, something else has to own them.
    std::weak_ptr<SoundChannel> weakChannel;
    std::weak_ptr<Sound> weakSound;
    {
        auto sound = Sound::fromPcm(constant(200));
        weakSound = sound;
        weakChannel = sound->play();
    }
    advance(100);
    ASSERT_FALSE(weakChannel.expired());
    EXPECT_DOUBLE_EQ(weakChannel.lock()->position(), 100);
    EXPECT_FLOAT_EQ(device()->capturedOutput().back(), 0.5f);
    advance(100);
    EXPECT_TRUE(weakChannel.expired());
    EXPECT_TRUE(weakSound.expired());
    EXPECT_EQ(SoundMixer::activeChannels(), 0);
}

TEST_F(SoundTest, VolumeAndPanOfChannelAndMixerScaleTheOutput)
{
    struct Case {
        SoundTransform channel;
        SoundTransform global;
        float left;
        float right;
    };
    // Channel and mixer volumes multiply: 0.5 * 0.5 * 0.5 gives 0.125. Pan lowers the side it
    // moves away from and leaves the other unchanged, so pan 1 silences the left and pan -0.5
    // halves the right. In the last case a negative volume comes out as silence.
    const Case cases[] = {
        {{1, 0}, {1, 0}, 0.5f, 0.5f},        {{0.5, 0}, {1, 0}, 0.25f, 0.25f},
        {{1, 0}, {0.5, 0}, 0.25f, 0.25f},    {{0.5, 0}, {0.5, 0}, 0.125f, 0.125f},
        {{1, 1}, {1, 0}, 0.0f, 0.5f},        {{1, -0.5}, {1, 0}, 0.5f, 0.25f},
        {{1, 0}, {1, 0.5}, 0.25f, 0.5f},     {{0, 0}, {1, 0}, 0.0f, 0.0f},
        {{-1, 7}, {1, 0}, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channel.toString() + " under " + c.global.toString());
        platform::media::testing::resetSoundMixer();
        // The reset brings in a fresh device, so capturing has to be switched on again for each
        // case.
        device()->captureOutput(true);
        SoundMixer::soundTransform(c.global);
        auto channel = Sound::fromPcm(constant(1000))->play(0, 1, c.channel);
        advance(10);
        const auto& out = device()->capturedOutput();
        ASSERT_GE(out.size(), 2u);
        // Output is interleaved stereo, so the last two samples are the left and right of the
        // newest frame. Reading from the end gives the state after the advance.
        EXPECT_FLOAT_EQ(out[out.size() - 2], c.left);
        EXPECT_FLOAT_EQ(out.back(), c.right);
    }
}

TEST_F(SoundTest, GlobalVolumeAndChannelTransformChangeWhatIsAlreadyPlaying)
{
    auto first = Sound::fromPcm(constant(1000, 0.25f))->play();
    auto second = Sound::fromPcm(constant(1000, 0.25f))->play();
    advance(10);
    // The two channels add up: 0.25 + 0.25 = 0.5. Halving the mixer volume gives 0.25, and muting
    // the first channel then leaves 0.25 * 0.5 = 0.125.
    EXPECT_FLOAT_EQ(device()->capturedOutput().back(), 0.5f);
    SoundMixer::soundTransform({0.5, 0});
    advance(10);
    EXPECT_FLOAT_EQ(device()->capturedOutput().back(), 0.25f);
    auto transform = first->soundTransform();
    transform.volume = 0;
    first->soundTransform(transform);
    advance(10);
    EXPECT_FLOAT_EQ(device()->capturedOutput().back(), 0.125f);
    // Each level keeps its own setting: the channel does not report the mixer's volume, nor the
    // mixer the channel's.
    EXPECT_EQ(first->soundTransform(), (SoundTransform{0, 0}));
    EXPECT_EQ(SoundMixer::soundTransform(), (SoundTransform{0.5, 0}));
}

TEST_F(SoundTest, StopAllSilencesEverythingWithoutCompletions)
{
    auto sound = Sound::fromPcm(constant(1000));
    auto a = sound->play();
    auto b = sound->play(300);
    // This fetcher drops its callbacks and never answers, so the channel played from that sound is
    // still waiting for data when stopAll is called.
    Sound::remoteFetcher([](const std::string&, platform::media::RemoteFetch) { return std::function<void()>(); });
    auto waiting = make<Sound>();
    waiting->load("https://example.invalid/never-answers.ogg");
    auto c = waiting->play();
    for (const auto& [channel, name] : {std::pair{a, "a"}, std::pair{b, "b"}, std::pair{c, "c"}}) {
        recorder->listen(channel, Event::SOUND_COMPLETE, name);
    }
    advance(100);
    SoundMixer::stopAll();
    EXPECT_EQ(SoundMixer::activeChannels(), 0);
    // The first 100 ms hold real sound; left in the buffer, they would fail the check for silence
    // below.
    device()->clearCapturedOutput();
    advance(2000);
    EXPECT_TRUE(recorder->entries().empty());
    EXPECT_DOUBLE_EQ(a->position(), 100);
    // Position includes the start offset: 300 + 100. stopAll leaves the positions where they were,
    // although 2000 ms have passed since.
    EXPECT_DOUBLE_EQ(b->position(), 400);
    for (float sample : device()->capturedOutput()) {
        ASSERT_EQ(sample, 0.0f);
    }
}

TEST_F(SoundTest, StoppedPositionResumesWhereItStopped)
{
    auto sound = Sound::fromPcm(constant(1000));
    auto channel = sound->play();
    advance(300);
    channel->stop();
    double paused = channel->position();
    advance(500);
    EXPECT_DOUBLE_EQ(channel->position(), paused);
    auto resumed = sound->play(paused);
    recorder->listen(resumed, Event::SOUND_COMPLETE, "resumed");
    // Resuming at 300 of 1000 leaves 700 ms, so the end comes on the last of 699 + 1.
    advance(699);
    EXPECT_TRUE(recorder->entries().empty());
    advance(1);
    EXPECT_EQ(recorder->entries().size(), 1u);
}

TEST_F(SoundTest, NoChannelBeyondTheLimit)
{
    auto sound = Sound::fromPcm(constant(1000));
    std::vector<std::shared_ptr<SoundChannel>> channels;
    for (int i = 0; i < SoundMixer::MaxChannels; ++i) {
        channels.push_back(sound->play());
        ASSERT_TRUE(channels.back());
    }
    // At the limit play returns null instead of throwing, so callers have to check the result.
    // Stopping a channel frees its place at once, with no turn of the loop in between.
    EXPECT_EQ(sound->play(), nullptr);
    channels.front()->stop();
    EXPECT_NE(sound->play(), nullptr);
}

namespace {

std::string writeTone(const support::TempFolder& folder, const std::string& name, double lengthMs)
{
    platform::media::PcmBuffer pcm;
    pcm.sampleRateHz = 8000;
    // At 8000 Hz one millisecond is 8 samples, so 500 ms makes 4000.
    pcm.samples.assign(static_cast<std::size_t>(lengthMs * 8), 0.25f);
    auto path = folder.file(name);
    platform::media::writeWavFile(path, pcm);
    return path;
}

}  // namespace

TEST_F(SoundTest, LoadingAFileSendsOpenProgressCompleteOnALaterTurnAndStartsWaitingChannels)
{
    support::TempFolder folder;
    auto path = writeTone(folder, "a b.wav", 500);
    // The same file is named twice, as a plain path and as a file URL in which %20 must be decoded
    // to the space in its name.
    for (const auto& url : {path, "file://" + folder.file("a%20b.wav")}) {
        SCOPED_TRACE(url);
        recorder->clear();
        auto sound = make<Sound>();
        for (const auto& type : {Event::OPEN, platform::events::ProgressEvent::PROGRESS, Event::COMPLETE}) {
            recorder->listen(sound, type, "sound");
        }
        sound->load(url);
        // Playing before the data has arrived gives a channel that waits at its start position.
        // Its time begins once the load completes, so 500 - 100 = 400 ms remain after that turn.
        auto channel = sound->play(100);
        recorder->listen(channel, Event::SOUND_COMPLETE, "channel");
        EXPECT_TRUE(recorder->entries().empty());
        EXPECT_TRUE(sound->isBuffering());
        EXPECT_DOUBLE_EQ(channel->position(), 100);
        stepFrames(1);
        EXPECT_EQ(recorder->types(), (std::vector<std::string>{Event::OPEN, "progress", Event::COMPLETE}));
        EXPECT_DOUBLE_EQ(sound->length(), 500);
        EXPECT_EQ(sound->bytesLoaded(), sound->bytesTotal());
        EXPECT_GT(sound->bytesTotal(), 0);
        advance(399);
        // The three entries are the load events; the completion of the channel would be the
        // fourth.
        EXPECT_EQ(recorder->entries().size(), 3u);
        advance(1);
        EXPECT_EQ(recorder->types().back(), Event::SOUND_COMPLETE);
        // A Sound takes one load in its life, and a further call throws even after the first has
        // succeeded.
        EXPECT_THROW(sound->load(url), platform::core::IllegalOperationError);
    }
}

TEST_F(SoundTest, AFailedLoadSendsIOErrorAndEndsTheChannelsThatWaited)
{
    support::TempFolder folder;
    std::ofstream(folder.file("noise.ogg")) << "not a sound at all";
    struct Case {
        std::string url;
        std::string tracePart;
    };
    // Each case gives listeners the same error text, with the URL as it was passed in. A more
    // exact reason goes to the trace, and an empty tracePart skips that check.
    const Case cases[] = {
        {folder.file("missing.wav"), ""},
        {folder.file("."), ""},  // a folder
        {folder.file("noise.ogg"), "Cannot decode sound"},
        {"http://127.0.0.1:9/a.mp3", "no remote fetcher"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        recorder->clear();
        auto sound = make<Sound>();
        std::string text;
        sound->addEventListener(platform::events::IOErrorEvent::IO_ERROR,
                                platform::core::Function::from([&](platform::events::IOErrorEvent& e) { text = e.text(); }));
        sound->load(c.url);
        recorder->listen(sound->play(), Event::SOUND_COMPLETE, "channel");
        stepFrames(1);
        EXPECT_EQ(text, "Error #2032: Stream Error. URL: " + c.url);
        // The recorder listens only to the channel, so the single entry is its completion: a
        // waiting channel ends when its load fails instead of hanging.
        EXPECT_EQ(recorder->entries().size(), 1u);
        EXPECT_FALSE(sound->isBuffering());
        if (!c.tracePart.empty()) {
            EXPECT_TRUE(trace.contains(c.tracePart));
        }
    }
}

TEST_F(SoundTest, RemoteUrlsGoThroughTheInstalledFetcherAndCloseCancelsIt)
{
    std::string asked;
    platform::media::RemoteFetch fetch;
    bool cancelled = false;
    Sound::remoteFetcher([&](const std::string& url, platform::media::RemoteFetch callbacks) {
        asked = url;
        // Keeps the callbacks of the latest load, so after the second load below fetch belongs to
        // the closed sound and no longer to the first.
        fetch = std::move(callbacks);
        return std::function<void()>([&] { cancelled = true; });
    });
    support::TempFolder folder;
    auto wav = writeTone(folder, "remote.wav", 200);
    std::ifstream file(wav, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};

    auto sound = make<Sound>();
    for (const auto& type : {Event::OPEN, platform::events::ProgressEvent::PROGRESS, Event::COMPLETE}) {
        recorder->listen(sound, type, "sound");
    }
    sound->load("https://cdn.example/remote.wav");
    EXPECT_EQ(asked, "https://cdn.example/remote.wav");
    auto channel = sound->play();
    fetch.progress(10, static_cast<double>(bytes.size()));
    EXPECT_DOUBLE_EQ(sound->bytesLoaded(), 10);
    // Unlike a file load, this takes effect inside the call, with no turn of the loop needed.
    // Completing adds no progress event of its own, so the one reported above stays the only one.
    fetch.complete(bytes);
    EXPECT_EQ(recorder->types(), (std::vector<std::string>{Event::OPEN, "progress", Event::COMPLETE}));
    EXPECT_TRUE(channel->isActive());
    EXPECT_DOUBLE_EQ(sound->length(), 200);

    auto closed = make<Sound>();
    closed->load("https://cdn.example/other.wav");
    auto waiting = closed->play();
    // Closing runs the cancel function that the fetcher returned and also ends the channel that
    // was waiting for data.
    closed->close();
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(waiting->isActive());
    fetch.complete(bytes);  // a late answer after close is ignored
    EXPECT_DOUBLE_EQ(closed->length(), 0);
}
