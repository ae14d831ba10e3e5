#pragma once

#include "platform/display/InteractiveObject.h"
#include "platform/display/TextFormat.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::display {

struct TextFieldAutoSize {
    static inline const std::string CENTER = "center";
    static inline const std::string LEFT = "left";
    static inline const std::string NONE = "none";
    static inline const std::string RIGHT = "right";
};
struct TextFieldType {
    static inline const std::string DYNAMIC = "dynamic";
    static inline const std::string INPUT = "input";
};

// Text in a box, laid out with pango on the installed fonts (Korean through fonts-nanum). The box is width x
// height with a 2-pixel gutter inside; text that does not fit scrolls by whole lines (scrollV from 1).
// Indices count UTF-8 characters (code points), as the text's length does.
class TextField : public InteractiveObject {
public:
    // The widest line text is laid out in, in pixels: the layout measures in 1/1024 pixel in an int. A wider box
    // wraps its text at this width; indents, spacings and sizes are held to it as well.
    static constexpr double MaxLayoutWidth = 2097151;

    TextField();
    ~TextField() override;

    const std::string& text() const { return m_text; }
    void text(const std::string& value);
    // Simple HTML: <b>, <i>, <u>, <font face size color>, <br>, <p>; other tags are dropped.
    std::string htmlText() const;
    void htmlText(const std::string& value);
    void appendText(const std::string& value);
    int length() const;

    // Used for text set from now on.
    const TextFormat& defaultTextFormat() const { return m_defaultFormat; }
    void defaultTextFormat(const TextFormat& value);
    // Applies to the characters from beginIndex to endIndex (excluded); -1 for both means all of them.
    void setTextFormat(const TextFormat& format, int beginIndex = -1, int endIndex = -1);
    // The settings the range shares (fields that differ are left empty).
    TextFormat getTextFormat(int beginIndex = -1, int endIndex = -1) const;
    std::uint32_t textColor() const;
    void textColor(std::uint32_t value);

    const std::string& autoSize() const { return m_autoSize; }
    void autoSize(const std::string& value);
    bool wordWrap() const { return m_wordWrap; }
    void wordWrap(bool value);
    bool multiline() const { return m_multiline; }
    void multiline(bool value);
    bool selectable() const { return m_selectable; }
    void selectable(bool value) { m_selectable = value; }
    bool border() const { return m_border; }
    void border(bool value);
    std::uint32_t borderColor() const { return m_borderColor; }
    void borderColor(std::uint32_t value);
    bool background() const { return m_background; }
    void background(bool value);
    std::uint32_t backgroundColor() const { return m_backgroundColor; }
    void backgroundColor(std::uint32_t value);
    bool embedFonts() const { return m_embedFonts; }
    void embedFonts(bool value) { m_embedFonts = value; }
    const std::string& antiAliasType() const { return m_antiAliasType; }
    void antiAliasType(const std::string& value) { m_antiAliasType = value; }
    const std::string& type() const { return m_type; }
    void type(const std::string& value) { m_type = value; }
    int maxChars() const { return m_maxChars; }
    void maxChars(int value) { m_maxChars = value; }
    bool displayAsPassword() const { return m_displayAsPassword; }
    void displayAsPassword(bool value);

    // The box; with autoSize other than "none" the box follows the text.
    double width() const override;
    void width(double value) override;
    double height() const override;
    void height(double value) override;

    // The first visible line (from 1) and the largest value it can take.
    int scrollV() const { return m_scrollV; }
    void scrollV(int value);
    int maxScrollV() const;
    int bottomScrollV() const;
    int numLines() const;
    // Size of the laid-out text, gutter not included.
    double textWidth() const;
    double textHeight() const;
    std::string getLineText(int lineIndex) const;

    // Family names of the installed fonts, sorted, each once.
    static std::vector<std::string> fontList();

    struct Layout;
    // The laid-out text for the renderer (kept until something changes).
    Layout& layout() const;

private:
    void changed();
    void applyAutoSize();

    std::string m_text;
    TextFormat m_defaultFormat;
    struct Run {
        int begin = 0;
        int end = 0;
        TextFormat format;
    };
    std::vector<Run> m_runs;  // formats of character ranges over the default, in order of setting
    std::string m_autoSize = TextFieldAutoSize::NONE;
    bool m_wordWrap = false;
    bool m_multiline = false;
    bool m_selectable = true;
    bool m_border = false;
    std::uint32_t m_borderColor = 0x000000;
    bool m_background = false;
    std::uint32_t m_backgroundColor = 0xFFFFFF;
    bool m_embedFonts = false;
    std::string m_antiAliasType = "normal";
    std::string m_type = TextFieldType::DYNAMIC;
    int m_maxChars = 0;
    bool m_displayAsPassword = false;
    double m_boxWidth = 100;
    double m_boxHeight = 100;
    int m_scrollV = 1;
    mutable std::unique_ptr<Layout> m_layout;

    friend struct Layout;
};

}  // namespace platform::display
