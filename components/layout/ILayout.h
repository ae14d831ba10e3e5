#pragma once

#include "platform/core/Function.h"

#include <cstdint>
#include <string>

namespace components::layout {

// The layout properties a LayoutGroup reads: paddings, gaps, alignments (Align words), the layout kind (a Layout
// word) and the column count of the tile layout; plus a change callback.
class ILayout {
public:
    virtual ~ILayout() = default;

    virtual std::uint32_t columnCount() const = 0;
    virtual void columnCount(std::uint32_t value) = 0;
    virtual const std::string& horizontalAlign() const = 0;
    virtual void horizontalAlign(const std::string& value) = 0;
    virtual double horizontalGap() const = 0;
    virtual void horizontalGap(double value) = 0;
    virtual const std::string& layout() const = 0;
    virtual void layout(const std::string& value) = 0;
    virtual double paddingBottom() const = 0;
    virtual void paddingBottom(double value) = 0;
    virtual double paddingLeft() const = 0;
    virtual void paddingLeft(double value) = 0;
    virtual double paddingRight() const = 0;
    virtual void paddingRight(double value) = 0;
    virtual double paddingTop() const = 0;
    virtual void paddingTop(double value) = 0;
    virtual const std::string& verticalAlign() const = 0;
    virtual void verticalAlign(const std::string& value) = 0;
    virtual double verticalGap() const = 0;
    virtual void verticalGap(double value) = 0;
    virtual const platform::core::Function& styleChangeListener() const = 0;
    virtual void styleChangeListener(const platform::core::Function& value) = 0;
};

}  // namespace components::layout
