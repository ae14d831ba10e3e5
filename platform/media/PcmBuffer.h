#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::media {

// Decoded sound: interleaved float samples in -1..1, one or two channels, at the source's own rate.
// Decoded once per sound and shared read-only by every channel that plays it (and by the audio thread).
struct PcmBuffer {
    // The longest sound decoded: 8,388,608 frames (190 s at 44.1 kHz, 64 MB of stereo samples). A few kilobytes of
    // compressed silence can stand for hours, so longer sounds are refused rather than decoded.
    static constexpr std::int64_t MaxFrames = std::int64_t{1} << 23;

    int sampleRateHz = 44100;
    int channels = 1;
    std::vector<float> samples;

    std::int64_t frames() const { return channels > 0 ? static_cast<std::int64_t>(samples.size()) / channels : 0; }
    double lengthMs() const { return sampleRateHz > 0 ? static_cast<double>(frames()) * 1000.0 / sampleRateHz : 0; }
};

// Decoding with libsndfile: WAV, AIFF, FLAC, OGG/Vorbis and Opus, and MP3 where the library has it.
// Files with more than two channels keep their first two. Failures, and sounds longer than
// PcmBuffer::MaxFrames, throw core::IOError naming the source.
std::shared_ptr<const PcmBuffer> decodeSoundFile(const std::string& path);
// `name` only labels error messages.
std::shared_ptr<const PcmBuffer> decodeSoundBytes(const std::vector<std::uint8_t>& bytes, const std::string& name);
// Writes 16-bit PCM WAV (art generation, tests); throws core::IOError when the file cannot be written.
void writeWavFile(const std::string& path, const PcmBuffer& pcm);

}  // namespace platform::media
