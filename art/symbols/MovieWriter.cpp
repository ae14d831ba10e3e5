/*
 * Fills one Library group by group, adds the sounds, and returns the whole movie as a single line
 * of JSON.
 */
#include "art/symbols/MovieWriter.h"

#include "art/symbols/Chrome.h"
#include "art/symbols/Draw.h"
#include "art/symbols/Menu.h"
#include "art/symbols/Pictures.h"
#include "art/symbols/Scenes.h"
#include "art/symbols/Shared.h"

namespace art::symbols {

std::string movieText(const std::vector<SoundSymbol>& sounds) {
    Library library;
    addPictures(library);
    addSharedSymbols(library);
    addContents(library);
    addChrome(library);
    addMenu(library);
    for (const SoundSymbol& sound : sounds) {
        library.add(sound.name, {{"kind", "sound"}, {"file", sound.file}});
    }
    // The root must name a symbol in the library, here the one addMenu adds. dump() throws if a
    // string is not valid UTF-8.
    const Json movie = {{"format", "quillvane-movie"}, {"version", 1}, {"frameRate", FrameRate},
                        {"stage", {{"width", 1024}, {"height", 768}}}, {"root", "SrcIntro"},
                        {"paths", library.paths()}, {"symbols", library.symbols()}};
    return movie.dump() + "\n";
}

}  // namespace art::symbols
