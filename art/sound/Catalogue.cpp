/*
 * Generates the app's sounds by key and stands in tones for spoken narration. namedSound finds a
 * recipe in a fixed table and runs it, so each call synthesizes the sound again. Narration keys
 * have no recipe; their text goes through toneNarration, which turns the syllable count and the
 * content number into arguments for narrationTones.
 */
#include "art/sound/Catalogue.h"

#include "art/sound/Synth.h"

#include <functional>
#include <map>
#include <stdexcept>

namespace art::sound {

namespace {

// The table stores functions rather than samples, so building it synthesizes nothing. It covers
// every key of namedSoundKeys() and both names in LibrarySounds; a key added there needs a recipe
// here, or namedSound throws.
const std::map<std::string, std::function<Samples()>>& recipes() {
    static const std::map<std::string, std::function<Samples()>> all = {
        {"main", [] { return musicLoop(101, 112, 8, 60); }},
        {"bgm0", [] { return musicLoop(202, 100, 8, 62); }},
        {"bgm1", [] { return musicLoop(303, 96, 6, 65); }},
        {"bgm2", [] { return musicLoop(404, 120, 8, 67); }},
        {"bgm3", [] { return musicLoop(505, 108, 8, 64); }},
        {"infoShow", [] { return chime({72, 76, 79, 84}, 0.08, 0.5); }},
        {"infoHide", [] { return chime({84, 79, 76, 72}, 0.07, 0.4); }},
        {"btMain", [] { return blip(880, 0.12); }},
        {"close0", [] { return blip(660, 0.12); }},
        {"close1", [] { return blip(550, 0.14); }},
        {"slide0", [] { return whoosh(0.55, 21); }},
        {"slide1", [] { return whoosh(0.45, 22); }},
        {"arrow0", [] { return blip(740, 0.1); }},
        {"arrow1", [] { return blip(620, 0.1); }},
        {"btTab", [] { return blip(990, 0.1); }},
        {"zoomOut0", [] { return chime({79, 74, 67}, 0.06, 0.3); }},
        {"zoomOut1", [] { return chime({76, 72, 64}, 0.06, 0.3); }},
        {"pencil", [] { return pencilScratch(); }},
        {"move0", [] { return loopPattern({72, 76, 79, 76}, 1.0, false); }},
        {"move1", [] { return loopPattern({74, 77, 81, 77}, 1.0, false); }},
        {"move2", [] { return loopPattern({67, 72, 76, 72}, 1.0, false); }},
        {"move3", [] { return loopPattern({69, 72, 77, 72}, 1.0, false); }},
        {"move4", [] { return loopPattern({71, 74, 79, 74}, 1.0, false); }},
        {"move5", [] { return loopPattern({64, 67, 72, 67}, 1.0, false); }},
        {"complete0", [] { return loopPattern({84, 88, 91, 96, 91, 88}, 1.0, true); }},
        {"complete1", [] { return loopPattern({79, 83, 86, 91, 86, 83}, 1.0, true); }},
        {"complete2", [] { return loopPattern({81, 84, 88, 93, 88, 84}, 1.0, true); }},
        {"complete3", [] { return loopPattern({76, 79, 84, 88, 84, 79}, 1.0, true); }},
        {"DogSound", [] { return dogBark(); }},
        {"PigSound", [] { return pigOink(); }},
    };
    return all;
}

// Hangul syllables are three bytes each in UTF-8 and start with 0xEA..0xED; a comma or blank is a short rest.
int syllables(const std::string& text) {
    // Counts only first bytes, since the following bytes of a UTF-8 character lie in 0x80..0xBF
    // and never match. "나비, 니은" gives 2 + 1 + 2 = 5: the comma adds one and the blank nothing.
    int count = 0;
    // The unsigned type matters: where char is signed, bytes above 0x7F would be negative and no
    // syllable would be counted.
    for (unsigned char c : text) {
        if (c >= 0xea && c <= 0xed) {
            ++count;
        } else if (c == ',') {
            ++count;
        }
    }
    // Text with neither syllables nor commas, including empty text, still counts as one, so
    // narrationTones is never asked for zero.
    return count > 0 ? count : 1;
}

}  // namespace

Samples namedSound(const std::string& key) {
    const auto found = recipes().find(key);
    if (found == recipes().end()) {
        // An unknown key is reported by an exception that names it, not by an empty sound.
        throw std::invalid_argument("no generated sound for the key " + key);
    }
    return found->second();
}

Samples toneNarration(const std::string& text, int content) {
    // The operators apply from left to right, so content 8 gives 60 + 1 * 2 = 62. Contents 0 to 13
    // stay within 60 to 72, and contents seven apart, such as 1 and 8, share a value.
    return narrationTones(syllables(text), 60 + content % 7 * 2);
}

}  // namespace art::sound
