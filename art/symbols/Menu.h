#pragma once

// Private to art/symbols: the intro, the main menu picture and the info popup.

#include "art/symbols/Draw.h"

namespace art::symbols {

void addMenu(Library& library);

}  // namespace art::symbols
