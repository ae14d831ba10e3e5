#pragma once

#include "platform/core/Object.h"
#include "platform/display/Rectangle.h"

#include <optional>
#include <string>

namespace components::net {

// The record of one skin file, made from an Embed(...) value of style text and consumed by the skin style and
// the skin manager. The grid edges stay text, as style text gives them.
class SkinProperties final : public platform::core::Object {
public:
    bool checked = false;  // the record's file has arrived
    std::string scaleGridBottom;
    std::string scaleGridLeft;
    std::string scaleGridRight;
    std::string scaleGridTop;
    std::string source;
    std::string state;
    std::string symbol;

    // With all four edges set: x = left, y = top, width = right - left, height = bottom - top.
    std::optional<platform::display::Rectangle> scale9Grid() const;

    // Sets the text field of that name (names as written, case counts); false for any other name.
    bool setField(const std::string& name, const std::string& value);

    std::string toString() const override;
};

}  // namespace components::net
