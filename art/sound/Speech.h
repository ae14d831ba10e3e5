#pragma once

#include "art/sound/Wave.h"

#include <filesystem>
#include <string>
#include <vector>

namespace art::sound {

struct SpeechJob {
    std::string text;
    std::filesystem::path file;
};

// Speaks Korean text into WAV files with the espeak-ng program, run directly (no shell) a few at a time. The
// voice's silence is trimmed and its level evened out, so every narration starts at once and sounds alike.
class Speaker {
public:
    explicit Speaker(std::filesystem::path program) : m_program(std::move(program)) {}

    // Writes every job's file; throws naming the text when the program fails or writes no sound.
    void speak(const std::vector<SpeechJob>& jobs) const;

private:
    std::filesystem::path m_program;
};

// Cuts leading and trailing near-silence (keeping a short margin) and normalises the peak.
Samples trimAndLevel(const Samples& voice);

}  // namespace art::sound
