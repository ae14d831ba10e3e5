/*
 * Converts between float samples and 16-bit mono WAV files. writeWave builds the whole file in
 * memory with the little-endian put helpers and writes it in one go. readWave loads the whole
 * file, walks its chunks with the get helpers, and accepts only the one format that writeWave
 * produces.
 */
#include "art/sound/Wave.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace art::sound {

namespace {

// Lowest byte first, whatever the machine's own order: 22050 is 0x5622 and becomes 22 56 00 00.
void put32(std::vector<char>& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(char((value >> (8 * i)) & 0xff));
    }
}

void put16(std::vector<char>& out, std::uint16_t value) {
    out.push_back(char(value & 0xff));
    out.push_back(char(value >> 8));
}

// Reads from the highest byte down. The cast to uint8_t stops a negative char from spreading its
// sign into the other bytes. Callers must check that four bytes exist at the position.
std::uint32_t get32(const std::vector<char>& in, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | std::uint8_t(in[at + std::size_t(i)]);
    }
    return value;
}

std::uint16_t get16(const std::vector<char>& in, std::size_t at) {
    return std::uint16_t(std::uint8_t(in[at]) | (std::uint8_t(in[at + 1]) << 8));
}

}  // namespace

void writeWave(const std::filesystem::path& file, const Samples& samples) {
    const auto dataBytes = std::uint32_t(samples.size() * 2);
    std::vector<char> out;
    out.reserve(44 + dataBytes);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own 8 leading bytes: 44 header bytes less 8 is 36.
    put32(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, SampleRateHz);
    put32(out, SampleRateHz * 2);
    put16(out, 2);
    put16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put32(out, dataBytes);
    for (float sample : samples) {
        // Scaling by 32767 keeps 1.0 inside int16_t, where 32768 would not fit. readWave divides
        // by 32768, so 1.0 comes back as about 0.99997.
        const auto value = std::int16_t(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
        put16(out, std::uint16_t(value));
    }
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(out.data(), std::streamsize(out.size()));
    if (!stream) {
        throw std::runtime_error("cannot write the sound file " + file.string());
    }
}

std::optional<Samples> readWave(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    const std::vector<char> in((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    // A file that can't be opened yields no bytes and so also ends here.
    if (in.size() < 12 || std::memcmp(in.data(), "RIFF", 4) != 0 || std::memcmp(in.data() + 8, "WAVE", 4) != 0) {
        return std::nullopt;
    }
    bool formatOk = false;
    for (std::size_t at = 12; at + 8 <= in.size();) {
        const std::uint32_t size = get32(in, at + 4);
        const std::size_t body = at + 8;
        // formatOk must be set before the data chunk is accepted, so a data chunk ahead of "fmt "
        // is skipped like an unknown one.
        if (std::memcmp(in.data() + at, "fmt ", 4) == 0 && body + 16 <= in.size()) {
            formatOk = get16(in, body) == 1 && get16(in, body + 2) == 1 && get32(in, body + 4) == SampleRateHz &&
                       get16(in, body + 14) == 16;
        } else if (std::memcmp(in.data() + at, "data", 4) == 0 && formatOk) {
            // espeak-ng streams its output, so the data size in the header may be a placeholder.
            const std::size_t end = std::min<std::size_t>(in.size(), size == 0 || size == 0xffffffffu ? in.size() : body + size);
            Samples samples;
            // An odd last byte is ignored, and end never passes the file's end even if the header
            // claims more.
            for (std::size_t i = body; i + 1 < end; i += 2) {
                samples.push_back(float(std::int16_t(get16(in, i))) / 32768.0f);
            }
            return samples;
        }
        // Chunks are padded to an even length: one of 5 bytes with its body at 20 is followed by
        // the next at 26.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

}  // namespace art::sound
