/*
 * Tests the sound side from the file format up: wave files are written and read back, sounds are
 * made by key, narrations are made from text, and recorded speech is trimmed and levelled. These
 * stages share one form, a list of float samples at SampleRateHz, so most checks measure length,
 * peak or the step between samples. File tests work in a TempFolder of their own.
 */
#include "tests/support/TempFolder.h"
#include "art/model/SoundKeys.h"
#include "art/sound/Catalogue.h"
#include "art/sound/Speech.h"
#include "art/sound/Synth.h"
#include "art/sound/Wave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace art::sound {
namespace {

double seconds(const Samples& samples) { return double(samples.size()) / SampleRateHz; }

TEST(Wave, RoundTripsSixteenBitMonoSamples) {
    const Samples written = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 0.25f};
    const support::TempFolder folder{"qv-art-sound"};
    const auto file = folder / "roundtrip.wav";
    writeWave(file, written);
    // A 44-byte header plus two bytes per sample: six samples make 56 bytes.
    EXPECT_EQ(std::filesystem::file_size(file), 44u + 2 * written.size());
    const auto read = readWave(file);
    std::filesystem::remove(file);
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->size(), written.size());
    for (std::size_t i = 0; i < written.size(); ++i) {
        // The tolerance is two steps of a 16-bit sample, 2 / 32768, enough for rounding on the way
        // out and back.
        EXPECT_NEAR((*read)[i], written[i], 1.0 / 16384);
    }
}

TEST(Wave, ReadsNothingFromAFileThatIsNoWave) {
    const support::TempFolder folder{"qv-art-sound"};
    const auto file = folder / "junk.wav";
    // The right tags with no usable chunks behind them. The unnamed stream closes at the end of
    // this statement, so the text is on disk before readWave opens the file.
    std::ofstream(file) << "RIFF....WAVEjunk";
    EXPECT_FALSE(readWave(file).has_value());
    std::filesystem::remove(file);
    // The same call now covers a missing file, which must also give an empty result and not throw.
    EXPECT_FALSE(readWave(file).has_value());
}

TEST(Catalogue, GivesEveryNamedKeyAndLibrarySoundASoundOfItsKind) {
    std::vector<std::string> keys = model::namedSoundKeys();
    keys.insert(keys.end(), model::LibrarySounds.begin(), model::LibrarySounds.end());
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        const Samples samples = namedSound(key);
        const double length = seconds(samples);
        if (key == "main" || key.starts_with("bgm")) {
            EXPECT_GE(length, 10);
            EXPECT_LE(length, 20);
        } else if (key.starts_with("move") || key.starts_with("complete")) {
            // Exactly one second, so the sample count must equal SampleRateHz.
            EXPECT_DOUBLE_EQ(length, 1.0);
        } else if (key == "pencil") {
            EXPECT_NEAR(length, 0.3, 0.01);
        } else {
            EXPECT_GT(length, 0.05);
            EXPECT_LT(length, 1.0);
        }
        // Compares by magnitude, so the element found may be negative; the checks below take its
        // absolute value again.
        const float peak = *std::max_element(samples.begin(), samples.end(), [](float a, float b) { return std::abs(a) < std::abs(b); });
        EXPECT_GT(std::abs(peak), 0.3f);
        EXPECT_LE(std::abs(peak), 1.0f);
    }
    // A familiar prefix is not enough: a key outside the catalogue throws and does not fall back
    // to another sound.
    EXPECT_THROW(namedSound("bgm4"), std::invalid_argument);
}

TEST(Catalogue, LoopsJoinTheirEndToTheirStartWithoutAJump) {
    for (const std::string key : {"main", "bgm0", "bgm2", "bgm3", "move0", "complete0"}) {
        SCOPED_TRACE(key);
        const Samples loop = namedSound(key);
        float largestStep = 0;
        for (std::size_t i = 1; i < loop.size(); ++i) {
            largestStep = std::max(largestStep, std::abs(loop[i] - loop[i - 1]));
        }
        // The jump from last to first sample is measured against the loop's own largest step, so
        // the test suits quiet and loud loops alike without a fixed threshold.
        EXPECT_LE(std::abs(loop.front() - loop.back()), largestStep);
    }
}

TEST(Catalogue, ToneNarrationsGrowWithTheirText) {
    EXPECT_LT(seconds(toneNarration("눈", 1)), seconds(toneNarration("니은", 1)));
    EXPECT_LT(seconds(toneNarration("니은", 1)), seconds(toneNarration("눈, 니은", 1)));
}

TEST(Speech, TrimsSilenceAroundTheVoiceAndEvensItsLevel) {
    // One second of silence with a 4000-sample tone of peak 0.2 inside it. SampleRateHz must be at
    // least 12000 for the loop to stay within the buffer.
    Samples voice(SampleRateHz, 0.0f);
    for (std::size_t i = 8000; i < 12000; ++i) {
        voice[i] = 0.2f * float(std::sin(double(i) * 0.3));
    }
    const Samples trimmed = trimAndLevel(voice);
    const std::size_t margin = SampleRateHz / 50;
    // The voice keeps a margin of a fiftieth of a second on both sides. The slack of 4 samples
    // allows for the tone's edges, where the sine may be too close to zero to count as voice.
    EXPECT_NEAR(double(trimmed.size()), 4000.0 + 2 * margin, 4);
    const float peak = *std::max_element(trimmed.begin(), trimmed.end());
    // Levelling raises the peak from 0.2 to 0.8, a gain of about 4.
    EXPECT_NEAR(peak, 0.8f, 0.01f);
    EXPECT_EQ(trimAndLevel(Samples(100, 0.0f)).size(), 100u);  // silence is left as it is
}

}  // namespace
}  // namespace art::sound
