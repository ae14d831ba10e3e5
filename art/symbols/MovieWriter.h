#pragma once

#include <string>
#include <vector>

namespace art::symbols {

// A sound symbol of the movie: its linkage name and its file beside the movie.
struct SoundSymbol {
    std::string name;
    std::string file;
};

constexpr int FrameRate = 24;

// The text of the app's movie file: every clip, shape, text and sound symbol, with sorted keys and rounded numbers,
// so the same generator always writes the same bytes.
std::string movieText(const std::vector<SoundSymbol>& sounds);

}  // namespace art::symbols
