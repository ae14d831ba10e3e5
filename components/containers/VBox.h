#pragma once

#include "components/containers/Box.h"

namespace components::containers {

// A box whose layout is vertical: children stacked from paddingTop with verticalGap between them, shifted by
// verticalAlign ("middle") when the box is taller than the stack and placed across by horizontalAlign
// ("center"); on each axis without a fixed size the box takes its widest child's width and the stack's height,
// plus its paddings.
class VBox : public Box {
public:
    VBox();

    std::string className() const override { return "VBox"; }
    std::string baseClassName() const override { return "VBox"; }
};

}  // namespace components::containers
