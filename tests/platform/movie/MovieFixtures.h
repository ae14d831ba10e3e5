#pragma once

#include "platform/core/Object.h"
#include "platform/movie/MovieFile.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace moviefixtures {

// A whole movie file around the given members (each ends with a comma) and symbols object.
inline std::string movieText(const std::string& symbols, const std::string& members = "")
{
    return R"({"format": "quillvane-movie", "version": 1, "frameRate": 24, "stage": {"width": 1024, "height": 768}, )" +
           members + R"("symbols": )" + symbols + "}";
}

inline std::shared_ptr<platform::movie::MovieFile> movie(const std::string& symbols, const std::string& members = "")
{
    return platform::core::make<platform::movie::MovieFile>(movieText(symbols, members), "test.movie.json");
}

inline void writeFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// A mono 16-bit PCM WAV of `samples` samples at 8000 Hz.
inline std::string wavBytes(int samples)
{
    auto u32 = [](std::uint32_t v) {
        return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                           static_cast<char>((v >> 16) & 0xFF), static_cast<char>((v >> 24) & 0xFF)};
    };
    auto u16 = [](std::uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; };
    const std::uint32_t dataSize = static_cast<std::uint32_t>(samples) * 2;
    std::string wav = "RIFF" + u32(36 + dataSize) + "WAVE" + "fmt " + u32(16) + u16(1) + u16(1) + u32(8000) +
                      u32(16000) + u16(2) + u16(16) + "data" + u32(dataSize);
    for (int i = 0; i < samples; ++i) {
        wav += u16(static_cast<std::uint16_t>((i % 16) * 1000));
    }
    return wav;
}

}  // namespace moviefixtures
