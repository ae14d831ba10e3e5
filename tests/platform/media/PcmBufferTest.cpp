/*
 * Checks the sound decoder against WAV files that the tests write themselves, so no recorded
 * samples are needed. A PcmBuffer goes through writeWavFile into a temporary folder, comes back
 * through decodeSoundFile or decodeSoundBytes, and is compared by rate, channels, frames and
 * samples. The remaining tests cover unreadable input, the length limit and the cut to two
 * channels.
 */
#include "platform/media/PcmBuffer.h"

#include "platform/core/Error.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

using platform::core::IOError;
using platform::media::decodeSoundBytes;
using platform::media::decodeSoundFile;
using platform::media::PcmBuffer;
using platform::media::writeWavFile;

namespace {

PcmBuffer sine(int rateHz, int channels, int frames)
{
    PcmBuffer pcm;
    pcm.sampleRateHz = rateHz;
    pcm.channels = channels;
    for (int i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) {
            // Samples are interleaved, one per channel for each frame. Adding c shifts the phase,
            // so the two channels differ and a swap between them would show up in the comparison.
            pcm.samples.push_back(static_cast<float>(0.5 * std::sin(i * 0.05 + c)));
        }
    }
    return pcm;
}

std::vector<std::uint8_t> bytesOf(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(PcmBuffer, AWavWrittenHereDecodesToTheSameSamplesFromFileAndFromBytes)
{
    support::TempFolder folder;
    struct Case {
        int rateHz;
        int channels;
        int frames;
        double lengthMs;
    };
    // The length is frames / rate * 1000: 22050 / 44100 gives 500 ms and 2205 / 22050 gives 100
    // ms. The last case is a valid file with no frames, which must decode to an empty buffer and
    // not fail.
    const Case cases[] = {{44100, 1, 22050, 500}, {22050, 2, 2205, 100}, {8000, 1, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rateHz << " Hz, " << c.channels << " channels");
        auto written = sine(c.rateHz, c.channels, c.frames);
        auto path = folder.file("tone-" + std::to_string(c.rateHz) + ".wav");
        writeWavFile(path, written);
        for (const auto& pcm : {decodeSoundFile(path), decodeSoundBytes(bytesOf(path), path)}) {
            EXPECT_EQ(pcm->sampleRateHz, c.rateHz);
            EXPECT_EQ(pcm->channels, c.channels);
            EXPECT_EQ(pcm->frames(), c.frames);
            EXPECT_DOUBLE_EQ(pcm->lengthMs(), c.lengthMs);
            // The odd step of 97 keeps the loop short and still visits both channels of stereo
            // data: index 0 is in the first, 97 in the second. The tolerance allows for rounding
            // in the stored samples.
            for (std::size_t i = 0; i < pcm->samples.size(); i += 97) {
                ASSERT_NEAR(pcm->samples[i], written.samples[i], 1.0 / 16384) << "sample " << i;
            }
        }
    }
}

TEST(PcmBuffer, UnreadableInputIsAnIOErrorNamingTheSource)
{
    support::TempFolder folder;
    auto wav = folder.file("good.wav");
    writeWavFile(wav, sine(8000, 1, 800));
    auto truncated = bytesOf(wav);
    // Twenty bytes hold the 12-byte RIFF header and one 8-byte chunk header, so the data ends
    // before the content of the first chunk.
    truncated.resize(20);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        {"nothing", {}},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}},
        {"cut header", truncated},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            (void)decodeSoundBytes(c.bytes, c.what);
            ADD_FAILURE() << "decoded";
        } catch (const IOError& error) {
            // rfind with position 0 can match only at the start, so this is a prefix test; the
            // rest of the message is left open.
            EXPECT_EQ(error.message().rfind(std::string("Cannot decode sound ") + c.what, 0), 0u) << error.message();
        }
    }
    EXPECT_THROW((void)decodeSoundFile(folder.file("missing.wav")), IOError);
    EXPECT_THROW(writeWavFile(folder.file("no/such/folder.wav"), sine(8000, 1, 8)), IOError);
}

TEST(PcmBuffer, ASoundLongerThanTheLimitIsRefusedAndOneAtTheLimitDecodes)
{
    support::TempFolder folder;
    for (const std::int64_t frames : {PcmBuffer::MaxFrames, PcmBuffer::MaxFrames + 1}) {
        SCOPED_TRACE(frames);
        PcmBuffer pcm;
        pcm.sampleRateHz = 44100;
        // The channel count keeps its default, which has to be 1 for the number of samples to
        // equal the number of frames.
        pcm.samples.assign(static_cast<std::size_t>(frames), 0.0f);
        const auto wav = folder.file("long.wav");
        writeWavFile(wav, pcm);
        if (frames == PcmBuffer::MaxFrames) {
            EXPECT_EQ(decodeSoundFile(wav)->frames(), frames);
            continue;
        }
        try {
            (void)decodeSoundFile(wav);
            ADD_FAILURE() << "decoded";
        } catch (const IOError& error) {
            // The limit is spelled out as a number here, so a change to MaxFrames needs a change
            // to this text as well.
            EXPECT_EQ(error.message(), "Cannot decode sound " + wav + ": it is longer than 8388608 frames");
        }
    }
}

TEST(PcmBuffer, FilesWithMoreThanTwoChannelsKeepTheFirstTwo)
{
    support::TempFolder folder;
    PcmBuffer four;
    four.sampleRateHz = 8000;
    four.channels = 4;
    // Two frames of four channels: 0.1 to 0.4, then 0.5 to 0.8. Keeping the first two channels of
    // each frame leaves 0.1, 0.2, 0.5, 0.6.
    four.samples = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f};
    auto path = folder.file("four.wav");
    writeWavFile(path, four);
    auto pcm = decodeSoundFile(path);
    ASSERT_EQ(pcm->channels, 2);
    ASSERT_EQ(pcm->frames(), 2);
    const float expected[] = {0.1f, 0.2f, 0.5f, 0.6f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(pcm->samples[i], expected[i], 1.0 / 16384);
    }
}
