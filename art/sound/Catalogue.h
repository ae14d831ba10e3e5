#pragma once

#include "art/sound/Wave.h"

#include <string>

namespace art::sound {

// The generated sound of a named catalogue key or of a library sound (DogSound, PigSound); throws for any other.
Samples namedSound(const std::string& key);

// The stand-in narration used when no speech synthesiser is installed: one tone per syllable of the text,
// pitched by content, so its length depends on the key.
Samples toneNarration(const std::string& text, int content);

}  // namespace art::sound
