/*
 * Gives each symbol kind the word that movie files use for it, for use in messages; a value
 * outside the enum yields "unknown" instead of null.
 */
#include "platform/movie/SymbolDefinition.h"

namespace platform::movie {

const char* symbolKindName(SymbolKind kind)
{
    switch (kind) {
    case SymbolKind::Clip:
        return "clip";
    case SymbolKind::Sprite:
        return "sprite";
    case SymbolKind::Shape:
        return "shape";
    case SymbolKind::Bitmap:
        return "bitmap";
    case SymbolKind::Text:
        return "text";
    case SymbolKind::Sound:
        return "sound";
    }
    return "unknown";
}

}  // namespace platform::movie
