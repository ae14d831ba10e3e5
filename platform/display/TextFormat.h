/*
 * Describes text settings as optionals, so that "not set" stays distinct from zero, false or an
 * empty string. The same type therefore serves as a full format or as a partial change, which
 * mergeFrom() lays over another format.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform::display {

struct TextFormatAlign {
    static inline const std::string CENTER = "center";
    static inline const std::string JUSTIFY = "justify";
    static inline const std::string LEFT = "left";
    static inline const std::string RIGHT = "right";
};

// Character and paragraph settings of text; a field left empty keeps what the text already has.
struct TextFormat {
    std::optional<std::string> font;
    std::optional<double> size;
    std::optional<std::uint32_t> color;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<std::string> url;
    std::optional<std::string> target;
    std::optional<std::string> align;
    std::optional<double> leftMargin;
    std::optional<double> rightMargin;
    std::optional<double> indent;
    std::optional<double> leading;
    // The constructor has no parameter for this one, so it stays empty until it is assigned or
    // merged in.
    std::optional<double> letterSpacing;

    TextFormat() = default;
    // Being explicit, it keeps a lone string from silently becoming a format. Pass {} to skip a
    // setting: TextFormat("Sans", {}, 0xFF0000) fills font and color and leaves size empty.
    explicit TextFormat(std::optional<std::string> fontValue, std::optional<double> sizeValue = {},
                        std::optional<std::uint32_t> colorValue = {}, std::optional<bool> boldValue = {},
                        std::optional<bool> italicValue = {}, std::optional<bool> underlineValue = {},
                        std::optional<std::string> urlValue = {}, std::optional<std::string> targetValue = {},
                        std::optional<std::string> alignValue = {}, std::optional<double> leftMarginValue = {},
                        std::optional<double> rightMarginValue = {}, std::optional<double> indentValue = {},
                        std::optional<double> leadingValue = {})
        : font(std::move(fontValue)), size(sizeValue), color(colorValue), bold(boldValue), italic(italicValue),
          underline(underlineValue), url(std::move(urlValue)), target(std::move(targetValue)),
          align(std::move(alignValue)), leftMargin(leftMarginValue), rightMargin(rightMarginValue),
          indent(indentValue), leading(leadingValue)
    {
    }

    // The fields set in `other` replace these.
    void mergeFrom(const TextFormat& other);

    // An empty field equals only another empty one: bold left unset differs from bold set to
    // false.
    bool operator==(const TextFormat&) const = default;
};

}  // namespace platform::display
