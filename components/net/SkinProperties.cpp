/*
 * Fills the text fields of a skin record by name and derives the nine-slice rectangle from its
 * four grid edges.
 */
#include "components/net/SkinProperties.h"

#include "platform/core/Value.h"

namespace components::net {

std::optional<platform::display::Rectangle> SkinProperties::scale9Grid() const
{
    // One missing edge means no grid at all; an edge written as "0" counts as set.
    if (scaleGridLeft.empty() || scaleGridTop.empty() || scaleGridRight.empty() || scaleGridBottom.empty()) {
        return std::nullopt;
    }
    using platform::core::textToNumber;
    // Edges are positions, not sizes: left 10, top 8, right 50 and bottom 40 give x 10, y 8, width
    // 40 and height 32.
    double left = textToNumber(scaleGridLeft);
    double top = textToNumber(scaleGridTop);
    return platform::display::Rectangle(left, top, textToNumber(scaleGridRight) - left,
                                        textToNumber(scaleGridBottom) - top);
}

bool SkinProperties::setField(const std::string& name, const std::string& value)
{
    // Points at the chosen text member, so the assignment is written once. The checked flag has no
    // name here and cannot be set from style text.
    std::string SkinProperties::*field = nullptr;
    if (name == "scaleGridBottom") {
        field = &SkinProperties::scaleGridBottom;
    } else if (name == "scaleGridLeft") {
        field = &SkinProperties::scaleGridLeft;
    } else if (name == "scaleGridRight") {
        field = &SkinProperties::scaleGridRight;
    } else if (name == "scaleGridTop") {
        field = &SkinProperties::scaleGridTop;
    } else if (name == "source") {
        field = &SkinProperties::source;
    } else if (name == "state") {
        field = &SkinProperties::state;
    } else if (name == "symbol") {
        field = &SkinProperties::symbol;
    } else {
        return false;
    }
    this->*field = value;
    return true;
}

std::string SkinProperties::toString() const
{
    return "[SkinProperties source=" + source + " symbol=" + symbol + " state=" + state + "]";
}

}  // namespace components::net
