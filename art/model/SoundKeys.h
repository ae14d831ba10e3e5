#pragma once

#include <string>
#include <vector>

namespace art::model {

// The keys of the app's sound catalogue: 28 named sounds, then the 210 narrations "full_<content>_<tab>_<n>".
const std::vector<std::string>& namedSoundKeys();
std::vector<std::string> catalogueKeys();

std::string narrationKey(int content, int tab, int n);

// The two library sounds of the menu, built by linkage name rather than by key.
inline const std::vector<std::string> LibrarySounds = {"DogSound", "PigSound"};

}  // namespace art::model
