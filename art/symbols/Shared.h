#pragma once

// Private to art/symbols: small symbols that many clips share (markers, decorations, the inner animation clips
// of endings, the wedge mask of closed strokes).

#include "art/symbols/Draw.h"

namespace art::symbols {

void addSharedSymbols(Library& library);

}  // namespace art::symbols
