#pragma once

#include "art/model/Stroke.h"

#include <string>
#include <vector>

namespace art::model {

// Where the letters stand on the 1024 x 768 stage: clear of the home button (top left), the tab bar (x > 860) and
// the bottom bar (y > 668); the word text goes beneath the letter.
struct LetterBox {
    static constexpr double Left = 170;
    static constexpr double Top = 78;
    static constexpr double Size = 480;
    static constexpr Point centre() { return {Left + Size / 2, Top + Size / 2}; }
};

// One of the 14 basic consonants: its glyph, its name as spoken, and its strokes in writing order.
struct Letter {
    std::string glyph;
    std::string name;
    std::vector<Stroke> strokes;
};

// The 14 consonants in teaching order, content 0 to 13.
const std::vector<Letter>& letters();

}  // namespace art::model
