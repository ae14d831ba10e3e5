/*
 * Overlays one set of optional text settings on another, field by field, so an empty field never
 * erases a filled one.
 */
#include "platform/display/TextFormat.h"

namespace platform::display {

namespace {

template <class T>
void take(std::optional<T>& into, const std::optional<T>& from)
{
    if (from) {
        into = from;
    }
}

}  // namespace

// A size of 12 here and 20 in `other` gives 20. A field added to the struct needs its own line
// here, or merging ignores it.
void TextFormat::mergeFrom(const TextFormat& other)
{
    take(font, other.font);
    take(size, other.size);
    take(color, other.color);
    take(bold, other.bold);
    take(italic, other.italic);
    take(underline, other.underline);
    take(url, other.url);
    take(target, other.target);
    take(align, other.align);
    take(leftMargin, other.leftMargin);
    take(rightMargin, other.rightMargin);
    take(indent, other.indent);
    take(leading, other.leading);
    take(letterSpacing, other.letterSpacing);
}

}  // namespace platform::display
