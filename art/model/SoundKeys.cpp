/*
 * Lists the sound keys in a fixed order: the named ones from a table built once, followed by the
 * narration keys that narrationKey composes.
 */
#include "art/model/SoundKeys.h"

#include "art/model/ScenePlan.h"

namespace art::model {

const std::vector<std::string>& namedSoundKeys() {
    static const std::vector<std::string> keys = {
        "main",     "bgm0",     "bgm1",   "bgm2",  "bgm3",  "infoShow", "infoHide",  "btMain",    "close0",    "close1",
        "slide0",   "slide1",   "arrow0", "arrow1", "btTab", "zoomOut0", "zoomOut1", "pencil",    "move0",     "move1",
        "move2",    "move3",    "move4",  "move5", "complete0", "complete1", "complete2", "complete3",
    };
    return keys;
}

// Numbers are not padded or checked: content 3, tab 1, n 2 gives "full_3_1_2".
std::string narrationKey(int content, int tab, int n) {
    return "full_" + std::to_string(content) + "_" + std::to_string(tab) + "_" + std::to_string(n);
}

std::vector<std::string> catalogueKeys() {
    // Copies the shared table, so the additions below leave it unchanged. A narration key ends up
    // at position 28 + content * 15 + tab * 3 + n.
    std::vector<std::string> keys = namedSoundKeys();
    for (int content = 0; content < ContentCount; ++content) {
        for (int tab = 0; tab < TabCount; ++tab) {
            for (int n = 0; n < 3; ++n) {
                keys.push_back(narrationKey(content, tab, n));
            }
        }
    }
    return keys;
}

}  // namespace art::model
