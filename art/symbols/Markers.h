#pragma once

// Private to art/symbols: a stroke's markers, the numbered start badge and the finish flag, and where they stand.
// The markers belong to the word scene, which lies beneath every guide, so nothing a guide draws may reach them:
// neither the traced strokes nor the object resting at the stroke's start.

#include "art/model/Letters.h"
#include "art/symbols/Draw.h"

namespace art::symbols {

struct MarkerPlaces {
    Point badge;              // the start badge's centre
    Point flag;               // the foot of the flag's pole
    bool flagFacesLeft = false;  // the cloth points left, away from the letter
};

// Where stroke `stroke` of `letter` shows its markers. The badge stands just before the start, the flag just past
// the end, each turned aside as little as needed to stay clear of the letter's strokes up to this one, of the
// object resting at the start, of each other and of the screen's bars. Throws when no place is clear.
MarkerPlaces placeMarkers(const model::Letter& letter, int stroke);

// Adds `startBadge1` to `startBadge4` and `endFlag`.
void addMarkerSymbols(Library& library);

}  // namespace art::symbols
