/*
 * Decodes sound files or encoded bytes into interleaved float PCM through libsndfile, and writes
 * PCM out as 16-bit WAV. The two decoders differ only in how they open the sound; readAll() then
 * checks the header and copies the frames block by block. For bytes, the memory callbacks act as
 * the file and share one MemoryReader as their position.
 */
#include "platform/media/PcmBuffer.h"

#include "platform/core/Error.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>

namespace platform::media {

namespace {

// Lets the handle close the file when an exception leaves a function; unique_ptr does not call it
// for a failed, null open.
struct SndfileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SndfileHandle = std::unique_ptr<SNDFILE, SndfileCloser>;

// Read position over a byte buffer for libsndfile's virtual I/O.
struct MemoryReader {
    const std::vector<std::uint8_t>* bytes = nullptr;
    sf_count_t offset = 0;
};

sf_count_t memoryLength(void* user)
{
    return static_cast<sf_count_t>(static_cast<MemoryReader*>(user)->bytes->size());
}

sf_count_t memorySeek(sf_count_t offset, int whence, void* user)
{
    auto* reader = static_cast<MemoryReader*>(user);
    sf_count_t size = memoryLength(user);
    sf_count_t base = whence == SEEK_SET ? 0 : (whence == SEEK_CUR ? reader->offset : size);
    // Keeps the offset within 0 and size, which memoryRead() relies on for a count that is not
    // negative. In 100 bytes, SEEK_END with -10 gives 90, and with +5 stays at 100.
    reader->offset = std::clamp<sf_count_t>(base + offset, 0, size);
    return reader->offset;
}

sf_count_t memoryRead(void* out, sf_count_t count, void* user)
{
    auto* reader = static_cast<MemoryReader*>(user);
    sf_count_t available = memoryLength(user) - reader->offset;
    sf_count_t taken = std::clamp<sf_count_t>(count, 0, available);
    if (taken > 0) {
        std::memcpy(out, reader->bytes->data() + reader->offset, static_cast<std::size_t>(taken));
    }
    reader->offset += taken;
    return taken;
}

sf_count_t memoryWrite(const void*, sf_count_t, void*)
{
    return 0;
}

sf_count_t memoryTell(void* user)
{
    return static_cast<MemoryReader*>(user)->offset;
}

std::shared_ptr<const PcmBuffer> readAll(SNDFILE* file, const SF_INFO& info, const std::string& name)
{
    // Checked before the channel count sizes the block below.
    if (info.channels < 1 || info.samplerate < 1) {
        throw core::IOError("Cannot decode sound " + name + ": it declares " + std::to_string(info.channels) +
                            " channels at " + std::to_string(info.samplerate) + " Hz");
    }
    auto pcm = std::make_shared<PcmBuffer>();
    pcm->sampleRateHz = info.samplerate;
    // Channels past the second are dropped, not mixed in: a six-channel sound keeps its first two.
    pcm->channels = std::min(info.channels, 2);
    // The block still needs room for every declared channel, since sf_readf_float counts whole
    // frames.
    std::vector<float> block(static_cast<std::size_t>(4096 * info.channels));
    while (true) {
        sf_count_t got = sf_readf_float(file, block.data(), 4096);
        if (got <= 0) {
            break;
        }
        if (pcm->frames() + got > PcmBuffer::MaxFrames) {
            throw core::IOError("Cannot decode sound " + name + ": it is longer than " +
                                std::to_string(PcmBuffer::MaxFrames) + " frames");
        }
        for (sf_count_t frame = 0; frame < got; ++frame) {
            const float* source = block.data() + frame * info.channels;
            pcm->samples.insert(pcm->samples.end(), source, source + pcm->channels);
        }
    }
    // A read of 0 frames can mean the end or a failure, and only sf_error tells them apart.
    if (sf_error(file) != SF_ERR_NO_ERROR) {
        throw core::IOError("Cannot decode sound " + name + ": " + sf_strerror(file));
    }
    return pcm;
}

}  // namespace

std::shared_ptr<const PcmBuffer> decodeSoundFile(const std::string& path)
{
    SF_INFO info{};
    SndfileHandle file(sf_open(path.c_str(), SFM_READ, &info));
    if (!file) {
        // No handle exists after a failed open, so the null argument asks for the library's last
        // open error.
        throw core::IOError("Cannot open sound file " + path + ": " + sf_strerror(nullptr));
    }
    return readAll(file.get(), info, path);
}

std::shared_ptr<const PcmBuffer> decodeSoundBytes(const std::vector<std::uint8_t>& bytes, const std::string& name)
{
    SF_VIRTUAL_IO io{memoryLength, memorySeek, memoryRead, memoryWrite, memoryTell};
    // Declared before the handle and so destroyed after it, because the callbacks use this pointer
    // as long as the file is open.
    MemoryReader reader{&bytes, 0};
    SF_INFO info{};
    SndfileHandle file(sf_open_virtual(&io, SFM_READ, &info, &reader));
    if (!file) {
        throw core::IOError("Cannot decode sound " + name + " (" + std::to_string(bytes.size()) +
                            " bytes): " + sf_strerror(nullptr));
    }
    return readAll(file.get(), info, name);
}

void writeWavFile(const std::string& path, const PcmBuffer& pcm)
{
    SF_INFO info{};
    info.samplerate = pcm.sampleRateHz;
    info.channels = pcm.channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SndfileHandle file(sf_open(path.c_str(), SFM_WRITE, &info));
    if (!file) {
        throw core::IOError("Cannot write sound file " + path + ": " + sf_strerror(nullptr));
    }
    // Without clipping, samples beyond full scale would wrap around in the 16-bit conversion and
    // be heard as loud clicks.
    sf_command(file.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
    sf_count_t written = sf_writef_float(file.get(), pcm.samples.data(), pcm.frames());
    if (written != pcm.frames()) {
        throw core::IOError("Cannot write sound file " + path + ": " + sf_strerror(file.get()));
    }
}

}  // namespace platform::media
