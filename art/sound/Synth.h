#pragma once

#include "art/sound/Wave.h"

#include <cstdint>
#include <string>
#include <vector>

namespace art::sound {

// A small deterministic noise source (xorshift), the same on every machine and library.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : m_state(seed ? seed : 1) {}
    float next();  // -1..1

private:
    std::uint32_t m_state;
};

// The generated sounds of the app. Loops (music, the tracing loops) wrap their note tails around to the start,
// so they play seamlessly when repeated.
Samples pencilScratch();
Samples whoosh(double seconds, std::uint32_t seed);
Samples chime(const std::vector<int>& midiNotes, double stepSeconds, double tailSeconds);
Samples blip(double frequencyHz, double seconds);
Samples loopPattern(const std::vector<int>& midiNotes, double seconds, bool sparkle);
Samples musicLoop(std::uint32_t seed, double beatsPerMinute, int bars, int rootMidi);
Samples dogBark();
Samples pigOink();

// A stand-in narration when no speech synthesiser is installed: a soft sung phrase, one note per syllable.
Samples narrationTones(int syllables, int pitchMidi);

double midiToHz(double midi);

}  // namespace art::sound
