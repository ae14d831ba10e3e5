#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace art::sound {

constexpr int SampleRateHz = 22050;

// Mono samples in -1..1 at SampleRateHz.
using Samples = std::vector<float>;

// Writes 16-bit PCM mono WAV; the same samples always give the same bytes.
void writeWave(const std::filesystem::path& file, const Samples& samples);

// Reads a 16-bit PCM mono WAV at SampleRateHz (what espeak-ng writes); empty when the file is anything else.
std::optional<Samples> readWave(const std::filesystem::path& file);

}  // namespace art::sound
