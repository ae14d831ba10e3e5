#pragma once

#include "runtime/utils/SizeOf.h"

#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"

#include <string>

namespace runtime::types {

// The alignment words, and centring of one box inside another.
struct Align final {
    static inline const std::string HORIZONTAL_BOTH = "both";
    static inline const std::string HORIZONTAL_CENTER = "center";
    static inline const std::string HORIZONTAL_LEFT = "left";
    static inline const std::string HORIZONTAL_RIGHT = "right";
    static inline const std::string VERTICAL_BOTTOM = "bottom";
    static inline const std::string VERTICAL_MIDDLE = "middle";
    static inline const std::string VERTICAL_TOP = "top";

    // Where inner goes to sit centred in outer, on each axis asked for (0 on the others). Outer and inner are
    // anything with a width and a height: rectangles, display objects, pointers to them.
    template <class Outer, class Inner>
    static platform::display::Point setCenter(const Outer& outer, const Inner& inner, bool horizontal = true,
                                              bool vertical = true)
    {
        return {horizontal ? (utils::widthOf(outer) - utils::widthOf(inner)) / 2 : 0,
                vertical ? (utils::heightOf(outer) - utils::heightOf(inner)) / 2 : 0};
    }
    // The same on two rectangles; their positions are not used.
    static platform::display::Point setCenterByRect(const platform::display::Rectangle& outer,
                                                    const platform::display::Rectangle& inner,
                                                    bool horizontal = true, bool vertical = true)
    {
        return setCenter(outer, inner, horizontal, vertical);
    }
};

}  // namespace runtime::types
