#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace support {

// GIF files for tests and fuzz seeds: frames of colour indices over one 4-colour global table (black, orange,
// green, white), each frame after a graphic control extension (0.1 s; index 0 transparent when asked), packed
// with a real LZW table so that decoders build and widen their tables. Header-only: no library needed.
struct GifFrame {
    int width = 1;
    int height = 1;
    std::vector<std::uint8_t> indices;  // row by row, each 0 .. 3
    bool interlaced = false;            // the rows then go in the four passes' order
};

inline std::string gifOf(int screenWidth, int screenHeight, const std::vector<GifFrame>& frames,
                         bool transparentZero = true)
{
    std::string gif = "GIF89a";
    auto put16 = [&gif](int value) {
        gif += static_cast<char>(value & 0xFF);
        gif += static_cast<char>((value >> 8) & 0xFF);
    };
    put16(screenWidth);
    put16(screenHeight);
    gif += std::string("\x91\x00\x00", 3);
    gif += std::string("\x00\x00\x00\xFF\x80\x20\x20\xC0\x40\xFF\xFF\xFF", 12);
    for (const auto& frame : frames) {
        gif += std::string("\x21\xF9\x04", 3) + (transparentZero ? '\x05' : '\x04') + std::string("\x0A\x00\x00\x00", 4);
        gif += '\x2C';
        put16(0);
        put16(0);
        put16(frame.width);
        put16(frame.height);
        gif += frame.interlaced ? '\x40' : '\x00';
        std::vector<std::uint8_t> order = frame.indices;
        if (frame.interlaced) {
            order.clear();
            for (auto [start, step] : {std::pair{0, 8}, std::pair{4, 8}, std::pair{2, 4}, std::pair{1, 2}}) {
                for (int row = start; row < frame.height; row += step) {
                    order.insert(order.end(), frame.indices.begin() + row * frame.width,
                                 frame.indices.begin() + (row + 1) * frame.width);
                }
            }
        }
        // LZW with a minimum code size of 2: codes grow from 3 bits, and a full table starts over with a clear.
        const int clear = 4;
        std::string data;
        std::uint32_t bits = 0;
        int count = 0;
        int width = 3;
        auto emit = [&](int code) {
            bits |= static_cast<std::uint32_t>(code) << count;
            count += width;
            while (count >= 8) {
                data += static_cast<char>(bits & 0xFF);
                bits >>= 8;
                count -= 8;
            }
        };
        std::map<std::pair<int, int>, int> table;
        int next = clear + 2;
        emit(clear);
        int prefix = order.empty() ? -1 : order[0];
        for (std::size_t i = 1; i < order.size(); ++i) {
            const auto found = table.find({prefix, order[i]});
            if (found != table.end()) {
                prefix = found->second;
                continue;
            }
            emit(prefix);
            if (next < 4096) {
                table[{prefix, order[i]}] = next++;
                if (next > (1 << width) && width < 12) {
                    ++width;
                }
            } else {
                emit(clear);
                table.clear();
                next = clear + 2;
                width = 3;
            }
            prefix = order[i];
        }
        if (prefix >= 0) {
            emit(prefix);
        }
        emit(clear + 1);
        if (count > 0) {
            data += static_cast<char>(bits & 0xFF);
        }
        gif += '\x02';
        for (std::size_t at = 0; at < data.size(); at += 255) {
            const std::string block = data.substr(at, 255);
            gif += static_cast<char>(block.size());
            gif += block;
        }
        gif += '\x00';
    }
    gif += '\x3B';
    return gif;
}

}  // namespace support
