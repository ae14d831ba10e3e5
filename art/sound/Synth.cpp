/*
 * Computes the app's sounds sample by sample from sine waves and seeded noise, with no recorded
 * input. Each generator sizes a silent buffer, adds notes or filtered noise into it, and ends with
 * normalize, so the layers may sum past 1 on the way. Melodic sounds go through midiToHz and
 * addPluck; the others shape noise or a swept tone directly. Randomness comes from a local Noise
 * with a given or fixed seed, so equal arguments repeat the same sound.
 */
#include "art/sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art::sound {

namespace {

constexpr double Tau = 2 * std::numbers::pi;

std::size_t samplesFor(double seconds) { return std::size_t(std::lround(seconds * SampleRateHz)); }

// A plucked, marimba-like note added at start (seconds); with wrap the tail continues at the buffer's start.
void addPluck(Samples& out, double start, double frequency, double seconds, double amplitude, bool wrap) {
    const std::size_t first = samplesFor(start);
    const std::size_t count = samplesFor(seconds);
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t at = first + i;
        if (at >= out.size()) {
            if (!wrap) {
                break;
            }
            at %= out.size();
        }
        const double t = double(i) / SampleRateHz;
        // The 4 ms ramp avoids a click at the start. The decay reaches exp(-5), about 0.7% of full
        // level, at the note's end, so stopping there is barely heard.
        const double attack = std::min(1.0, t / 0.004);
        const double decay = std::exp(-t * 5.0 / seconds);
        // The overtones at two and four times the pitch die away faster than the fundamental,
        // which gives a bright strike and a mellow tail.
        const double wave = std::sin(Tau * frequency * t) + 0.28 * std::sin(Tau * 2 * frequency * t) * std::exp(-t * 6) +
                            0.08 * std::sin(Tau * 4 * frequency * t) * std::exp(-t * 12);
        out[at] += float(amplitude * attack * decay * wave);
    }
}

void normalize(Samples& samples, double peak) {
    float loudest = 0;
    for (float s : samples) {
        loudest = std::max(loudest, std::abs(s));
    }
    // A silent buffer stays as it is, which avoids dividing by zero.
    if (loudest > 0) {
        const float gain = float(peak / loudest);
        for (float& s : samples) {
            s *= gain;
        }
    }
}

void fadeEdges(Samples& samples, double seconds) {
    // Capped at half the buffer so the two fades never overlap. The outermost samples become
    // exactly 0; 0.005 s fades 110 samples at each end.
    const std::size_t n = std::min(samples.size() / 2, samplesFor(seconds));
    for (std::size_t i = 0; i < n; ++i) {
        const float k = float(i) / float(n);
        samples[i] *= k;
        samples[samples.size() - 1 - i] *= k;
    }
}

}  // namespace

// A non-zero state never becomes zero under these shifts, and the constructor replaces seed 0 with
// 1, since zero would repeat forever. Changing the shifts or their order changes every sound built
// on noise.
float Noise::next() {
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return float(m_state) / 2147483648.0f - 1.0f;
}

// Note 69 is 440 Hz and 12 notes make an octave, so 57 gives 220 Hz and 81 gives 880 Hz.
double midiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12); }

Samples pencilScratch() {
    Samples out(samplesFor(0.3));
    Noise noise(7);
    double low = 0, band = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / SampleRateHz;
        // A state-variable band-pass around 3 kHz, rubbed by a 24 Hz wobble like graphite on paper.
        const double f = 2 * std::sin(std::numbers::pi * 3000 / SampleRateHz);
        // high is the noise left after removing the low part and some of the band; the 0.5 is the
        // damping, and a smaller value would ring more. The order of the three updates matters, as
        // low uses the band just computed.
        const double high = noise.next() - low - 0.5 * band;
        band += f * high;
        low += f * band;
        const double rub = 0.55 + 0.45 * std::sin(Tau * 24 * t);
        out[i] = float(band * rub);
    }
    // Faded before normalize so that the peak is measured on the final shape and comes out at 0.6.
    fadeEdges(out, 0.03);
    normalize(out, 0.6);
    return out;
}

Samples whoosh(double seconds, std::uint32_t seed) {
    Samples out(samplesFor(seconds));
    Noise noise(seed);
    double low = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double phase = double(i) / double(out.size());
        // The low-pass opens from 300 Hz to 2800 Hz halfway and closes again. Its step k goes from
        // about 0.08 to 0.55, so the noise brightens as the volume arch below reaches its top.
        const double cutoff = 300 + 2500 * std::sin(std::numbers::pi * phase);
        const double k = 1 - std::exp(-Tau * cutoff / SampleRateHz);
        low += k * (noise.next() - low);
        out[i] = float(low * std::sin(std::numbers::pi * phase));
    }
    normalize(out, 0.7);
    return out;
}

Samples chime(const std::vector<int>& midiNotes, double stepSeconds, double tailSeconds) {
    Samples out(samplesFor(stepSeconds * double(midiNotes.size()) + tailSeconds));
    for (std::size_t i = 0; i < midiNotes.size(); ++i) {
        // With steps shorter than 0.2 s the last note outlasts the buffer: three notes at 0.1 s
        // with a 0.6 s tail fill 0.9 s, but the last would end at 1.0 s. The edge fade below
        // softens that cut.
        addPluck(out, stepSeconds * double(i), midiToHz(midiNotes[i]), tailSeconds + 0.2, 0.5, false);
    }
    fadeEdges(out, 0.01);
    normalize(out, 0.7);
    return out;
}

Samples blip(double frequencyHz, double seconds) {
    Samples out(samplesFor(seconds));
    addPluck(out, 0, frequencyHz, seconds, 0.6, false);
    fadeEdges(out, 0.005);
    normalize(out, 0.6);
    return out;
}

Samples loopPattern(const std::vector<int>& midiNotes, double seconds, bool sparkle) {
    Samples out(samplesFor(seconds));
    const double step = seconds / double(midiNotes.size());
    for (std::size_t i = 0; i < midiNotes.size(); ++i) {
        // Notes ring for 2.5 steps, so the last ones spill over into the start. There is no edge
        // fade here or in musicLoop, because it would leave a dip at each repeat.
        addPluck(out, step * double(i), midiToHz(midiNotes[i]), step * 2.5, 0.5, true);
        if (sparkle) {
            addPluck(out, step * (double(i) + 0.5), midiToHz(midiNotes[i] + 12), step * 1.5, 0.2, true);
        }
    }
    normalize(out, 0.6);
    return out;
}

Samples musicLoop(std::uint32_t seed, double beatsPerMinute, int bars, int rootMidi) {
    // At 120 beats per minute a beat is 0.5 s, so eight bars of four beats last 16 s. Eight bars
    // also complete one round of the chords.
    const double beat = 60.0 / beatsPerMinute;
    Samples out(samplesFor(beat * 4 * bars));
    // I - V - vi - IV, two bars each, in a major key; the melody walks the pentatonic scale over it.
    const int chordRoots[] = {0, 7, 9, 5};
    const int pentatonic[] = {0, 2, 4, 7, 9, 12, 14, 16};
    Noise choice(seed);
    int position = 2;
    for (int bar = 0; bar < bars; ++bar) {
        const int chord = chordRoots[(bar / 2) % 4];
        const double barStart = beat * 4 * bar;
        // Bass notes fall on beats one and three, the root and then its fifth; the chord sounds on
        // beats two and four. With rootMidi 60, bar index 2 has chord 7, so its bass plays 55 and
        // then 62.
        addPluck(out, barStart, midiToHz(rootMidi - 12 + chord), beat * 2, 0.35, true);
        addPluck(out, barStart + beat * 2, midiToHz(rootMidi - 12 + chord + 7), beat * 2, 0.25, true);
        for (int third : {0, 4, 7}) {
            const int interval = chord == 9 && third == 4 ? 3 : third;  // the vi chord is minor
            addPluck(out, barStart + beat, midiToHz(rootMidi + chord + interval), beat * 1.5, 0.08, true);
            addPluck(out, barStart + beat * 3, midiToHz(rootMidi + chord + interval), beat * 1.5, 0.08, true);
        }
        for (int eighth = 0; eighth < 8; ++eighth) {
            // Drawn before the skip, so each bar uses exactly eight values. The same value also
            // steers the melody: an off-beat that plays has r of at most 0.2, so it can hold or
            // step down but never up.
            const float r = choice.next();
            if (eighth % 2 == 1 && r > 0.2f) {
                continue;  // mostly quarter notes, now and then an eighth
            }
            // The clamp keeps position a valid index into the eight pentatonic entries. It carries
            // over between bars, so the tune continues across them.
            position = std::clamp(position + (r > 0.3f ? 1 : r < -0.3f ? -1 : 0), 0, 7);
            // Step 6 is even and so never skipped, which guarantees that each four-bar phrase gets
            // its root note.
            const bool lastOfPhrase = eighth == 6 && bar % 4 == 3;
            const int note = lastOfPhrase ? 0 : pentatonic[position];
            addPluck(out, barStart + beat * 0.5 * eighth, midiToHz(rootMidi + 12 + note), beat * 1.2, 0.3, true);
        }
    }
    normalize(out, 0.55);
    return out;
}

Samples dogBark() {
    Samples out(samplesFor(0.6));
    Noise noise(11);
    for (int bark = 0; bark < 2; ++bark) {
        const std::size_t start = samplesFor(0.3 * bark);
        const std::size_t length = samplesFor(0.16);
        double phase = 0;
        for (std::size_t i = 0; i < length && start + i < out.size(); ++i) {
            const double t = double(i) / SampleRateHz;
            const double pitch = 420 - 900 * t;
            // The pitch falls from 420 to about 276 Hz within a bark, so phase is accumulated per
            // sample; multiplying the current pitch by t would bend the sweep wrongly.
            phase += Tau * pitch / SampleRateHz;
            const double body = std::sin(phase) + 0.5 * std::sin(2 * phase) + 0.3 * std::sin(3 * phase);
            const double envelope = std::min(1.0, t / 0.01) * std::exp(-t * 14);
            out[start + i] += float(envelope * (body + 0.25 * noise.next()));
        }
    }
    normalize(out, 0.7);
    return out;
}

Samples pigOink() {
    Samples out(samplesFor(0.55));
    Noise noise(13);
    for (int oink = 0; oink < 2; ++oink) {
        const std::size_t start = samplesFor(0.27 * oink);
        const std::size_t length = samplesFor(0.22);
        double phase = 0;
        for (std::size_t i = 0; i < length && start + i < out.size(); ++i) {
            const double t = double(i) / SampleRateHz;
            const double pitch = 180 + 60 * std::sin(Tau * 18 * t);
            phase += Tau * pitch / SampleRateHz;
            // A buzzy, nasal tone: a clipped sine with a rasp of noise.
            const double buzz = std::tanh(4 * std::sin(phase)) * 0.7 + 0.3 * noise.next();
            // A half-sine arch over each oink, so it starts at zero and fades out without a click.
            const double envelope = std::sin(std::numbers::pi * double(i) / double(length));
            out[start + i] += float(envelope * buzz);
        }
    }
    normalize(out, 0.65);
    return out;
}

Samples narrationTones(int syllables, int pitchMidi) {
    const double step = 0.22;
    // Three syllables give 1.11 s. The last note starts at 0.54 s and ends at 0.94 s, so none is
    // cut off; zero syllables give 0.45 s of silence.
    Samples out(samplesFor(0.15 + step * syllables + 0.3));
    for (int i = 0; i < syllables; ++i) {
        addPluck(out, 0.1 + step * i, midiToHz(pitchMidi + (i % 2 == 0 ? 0 : 4)), 0.4, 0.5, false);
    }
    normalize(out, 0.6);
    return out;
}

}  // namespace art::sound
