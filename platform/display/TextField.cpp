/*
 * Holds a text box's text and formats, lays them out with Pango and paints them with Cairo. Text
 * and HTML input become plain UTF-8 text plus runs, which are formats over ranges of characters
 * laid over the default format. Setters that affect layout store their value and call changed(),
 * which drops the cached layout, refits an auto-sized box, limits the scroll position and reports
 * the change. Setters for border and background skip to that report. Measuring, scrolling and
 * painting share one Layout, built when first asked for. Runs count characters while Pango counts
 * bytes, so indices are converted on the way in.
 */
#include "platform/display/TextField.h"

#include "platform/core/Error.h"
#include "platform/display/CairoBridge.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <set>

namespace platform::display {

namespace {

// Blank pixels between each edge of the box and the text. Fitting text to the box takes it off
// twice, auto-sizing adds it twice, and painting shifts by it once.
constexpr double Gutter = 2;

// Guarantees that the widest value pangoUnits lets through still fits an int after scaling.
static_assert(TextField::MaxLayoutWidth * PANGO_SCALE <= std::numeric_limits<int>::max());

// Pixels in the layout's units, held to what they can hold.
int pangoUnits(double pixels)
{
    // Clamping leaves NaN as it is, and converting NaN to int is undefined.
    if (std::isnan(pixels)) {
        return 0;
    }
    // The clamp comes before the cast, so infinities are held too. 12 pixels become 12 * 1024 =
    // 12288 units.
    return static_cast<int>(std::clamp(pixels, -TextField::MaxLayoutWidth, TextField::MaxLayoutWidth) * PANGO_SCALE);
}

template <class T>
using GObjectPtr = std::unique_ptr<T, decltype(&g_object_unref)>;

// One context serves all fields. It is made on the first call and lives to the end of the program;
// callers borrow it and must not unref it.
PangoContext* sharedContext()
{
    // Layout metrics must not depend on the scale a field is drawn at: no hinting of metrics or outlines.
    static GObjectPtr<PangoContext> context = [] {
        GObjectPtr<PangoContext> made(pango_font_map_create_context(pango_cairo_font_map_get_default()),
                                      g_object_unref);
        std::unique_ptr<cairo_font_options_t, decltype(&cairo_font_options_destroy)> options(
            cairo_font_options_create(), cairo_font_options_destroy);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        // The context keeps its own copy of the options, so they can be freed when this lambda
        // returns.
        pango_cairo_context_set_font_options(made.get(), options.get());
        return made;
    }();
    return context.get();
}

// The bottom layer of the format stack: the default format is merged onto it, and runs go on top,
// so a field nobody set still has a value.
TextFormat builtInFormat()
{
    TextFormat format;
    format.font = "Times New Roman";
    format.size = 12;
    format.color = 0x000000;
    format.bold = false;
    format.italic = false;
    format.underline = false;
    format.align = TextFormatAlign::LEFT;
    format.leftMargin = 0;
    format.rightMargin = 0;
    format.indent = 0;
    format.leading = 0;
    format.letterSpacing = 0;
    return format;
}

// Byte offset of the character at `index` in UTF-8 text (the end for indices past it).
std::size_t byteOffset(const std::string& text, int index)
{
    std::size_t at = 0;
    int count = 0;
    while (at < text.size() && count < index) {
        unsigned char c = static_cast<unsigned char>(text[at]);
        // The lead byte tells how long the character is. In "aé", index 1 gives byte 1 and index 2
        // gives byte 3, since é takes two bytes.
        at += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        ++count;
    }
    // A character cut off at the end of the text would otherwise step past it.
    return std::min(at, text.size());
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so "aé", three bytes long,
// counts as 2.
int characterCount(const std::string& text)
{
    int count = 0;
    for (unsigned char c : text) {
        count += (c & 0xC0) != 0x80;
    }
    return count;
}

std::string escapeHtml(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Searches a lowercased copy but cuts the value from the tag itself, so a font name keeps its
// capitals; offsets agree because both have the same length. The name must be given in lower case.
// An absent attribute gives an empty string.
std::string attributeOf(const std::string& tag, const std::string& name)
{
    std::string lower = tag;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    auto at = lower.find(name + "=");
    if (at == std::string::npos) {
        return {};
    }
    at += name.size() + 1;
    if (at < tag.size() && (tag[at] == '"' || tag[at] == '\'')) {
        char quote = tag[at];
        // Without a closing quote the value runs to the end of the tag.
        auto end = tag.find(quote, at + 1);
        return tag.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
    }
    auto end = tag.find_first_of(" >", at);
    return tag.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

}  // namespace

// A laid-out snapshot of the field, with sizes in pixels. It doesn't follow later changes of the
// field; changed() throws it away instead.
struct TextField::Layout {
    GObjectPtr<PangoLayout> pango{nullptr, g_object_unref};
    struct Line {
        double top = 0;
        double height = 0;
        // Bytes into the text Pango holds, which is a row of asterisks for a password field, not
        // into m_text.
        int byteStart = 0;
        int byteLength = 0;
    };
    std::vector<Line> lines;
    double textWidth = 0;
    double textHeight = 0;
    double leftMargin = 0;

    void build(const TextField& field);
};

// Text, attributes and paragraph settings must all be in place before the measuring at the end,
// since each can move the line breaks.
void TextField::Layout::build(const TextField& field)
{
    pango.reset(pango_layout_new(sharedContext()));
    TextFormat base = builtInFormat();
    base.mergeFrom(field.m_defaultFormat);
    std::string shown = field.m_text;
    if (field.m_displayAsPassword) {
        // One asterisk per character, not per byte, so the character indices of the runs still
        // fit.
        shown = std::string(static_cast<std::size_t>(characterCount(field.m_text)), '*');
    }
    pango_layout_set_text(pango.get(), shown.c_str(), static_cast<int>(shown.size()));

    std::unique_ptr<PangoAttrList, decltype(&pango_attr_list_unref)> attrs(pango_attr_list_new(),
                                                                          pango_attr_list_unref);
    auto addRange = [&](const TextFormat& f, guint start, guint end) {
        // The list takes ownership of the attribute, so it is not freed here.
        auto put = [&](PangoAttribute* a) {
            a->start_index = start;
            a->end_index = end;
            pango_attr_list_insert(attrs.get(), a);
        };
        if (f.font) {
            put(pango_attr_family_new(f.font->c_str()));
        }
        if (f.size) {
            // An absolute size is in pixels, not points, so screen resolution doesn't alter it.
            // Sizes under 1 are raised to 1.
            put(pango_attr_size_new_absolute(pangoUnits(std::max(1.0, *f.size))));
        }
        if (f.bold) {
            put(pango_attr_weight_new(*f.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL));
        }
        if (f.italic) {
            put(pango_attr_style_new(*f.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL));
        }
        if (f.underline) {
            put(pango_attr_underline_new(*f.underline ? PANGO_UNDERLINE_SINGLE : PANGO_UNDERLINE_NONE));
        }
        if (f.color) {
            std::uint32_t c = *f.color;
            // Multiplying by 257 spreads 8 bits over Pango's 16: 0xFF becomes 65535 and 0 stays 0.
            put(pango_attr_foreground_new(static_cast<guint16>(((c >> 16) & 0xFF) * 257),
                                          static_cast<guint16>(((c >> 8) & 0xFF) * 257),
                                          static_cast<guint16>((c & 0xFF) * 257)));
        }
        if (f.letterSpacing && *f.letterSpacing != 0) {
            put(pango_attr_letter_spacing_new(pangoUnits(*f.letterSpacing)));
        }
    };
    // The base covers the whole text and goes in first. Runs start at or after 0, so they land
    // later in the list and win where they set the same property.
    addRange(base, 0, PANGO_ATTR_INDEX_TO_TEXT_END);
    for (const auto& run : field.m_runs) {
        // Offsets are looked up in the shown text, because asterisks and the characters they hide
        // can differ in byte length.
        addRange(run.format, static_cast<guint>(byteOffset(shown, run.begin)),
                 static_cast<guint>(byteOffset(shown, run.end)));
    }
    pango_layout_set_attributes(pango.get(), attrs.get());

    // Margins, indent, leading and alignment come from the default format alone; runs contribute
    // only character properties.
    leftMargin = base.leftMargin.value_or(0);
    double rightMargin = base.rightMargin.value_or(0);
    pango_layout_set_indent(pango.get(), pangoUnits(base.indent.value_or(0)));
    pango_layout_set_spacing(pango.get(), pangoUnits(base.leading.value_or(0)));
    const std::string& align = base.align.value_or(TextFormatAlign::LEFT);
    pango_layout_set_alignment(pango.get(), align == TextFormatAlign::CENTER  ? PANGO_ALIGN_CENTER
                                            : align == TextFormatAlign::RIGHT ? PANGO_ALIGN_RIGHT
                                                                              : PANGO_ALIGN_LEFT);
    pango_layout_set_justify(pango.get(), align == TextFormatAlign::JUSTIFY);
    // A box 100 wide without margins leaves 100 - 4 = 96 pixels for text.
    double available = field.m_boxWidth - 2 * Gutter - leftMargin - rightMargin;
    // Centred and right-aligned text needs a width to align within even without word wrap. An
    // auto-sized box takes its width from the text, so there it sets no limit.
    bool boxed = field.m_wordWrap || (align != TextFormatAlign::LEFT && field.m_autoSize == TextFieldAutoSize::NONE);
    if (boxed && available > 0) {
        pango_layout_set_width(pango.get(), pangoUnits(available));
        pango_layout_set_wrap(pango.get(), field.m_wordWrap ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
    } else {
        // -1 means no width limit: lines then end only at line breaks in the text.
        pango_layout_set_width(pango.get(), -1);
    }

    PangoRectangle logical;
    pango_layout_get_pixel_extents(pango.get(), nullptr, &logical);
    // Pango gives even an empty text the height of a line; the field reports 0 for both sizes.
    textWidth = shown.empty() ? 0 : logical.width;
    textHeight = shown.empty() ? 0 : logical.height;

    lines.clear();
    PangoLayoutIter* iter = pango_layout_get_iter(pango.get());
    // A layout has at least one line, even when empty, and the iterator starts on it, so the body
    // runs before the first step.
    do {
        PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter);
        int y0 = 0;
        int y1 = 0;
        // The ranges share out the spacing between lines, so one line's bottom is the next one's
        // top.
        pango_layout_iter_get_line_yrange(iter, &y0, &y1);
        lines.push_back({static_cast<double>(y0) / PANGO_SCALE, static_cast<double>(y1 - y0) / PANGO_SCALE,
                         line->start_index, line->length});
    } while (pango_layout_iter_next_line(iter));
    pango_layout_iter_free(iter);
}

TextField::TextField() : InteractiveObject(DisplayKind::Text) {}

// Defined here because destroying m_layout needs the complete Layout type.
TextField::~TextField() = default;

void TextField::text(const std::string& value)
{
    // Setting the same text again still has work to do when there are runs, since plain text drops
    // them.
    if (value == m_text && m_runs.empty()) {
        return;
    }
    m_text = value;
    m_runs.clear();
    m_scrollV = 1;
    changed();
}

std::string TextField::htmlText() const
{
    TextFormat f = builtInFormat();
    f.mergeFrom(m_defaultFormat);
    // Exactly "#", six hex digits and the terminator; the mask below keeps the number to six
    // digits.
    char color[8];
    std::snprintf(color, sizeof color, "#%06X", f.color.value_or(0) & 0xFFFFFF);
    std::string body = escapeHtml(m_text);
    // Comes after escaping, or the brackets of "<br>" would be escaped too.
    for (std::size_t at = 0; (at = body.find('\n', at)) != std::string::npos;) {
        body.replace(at, 1, "<br>");
    }
    std::string open = "<FONT FACE=\"" + f.font.value_or("") + "\" SIZE=\"" +
                       std::to_string(static_cast<int>(f.size.value_or(12))) + "\" COLOR=\"" + color + "\">";
    if (f.bold.value_or(false)) {
        body = "<B>" + body + "</B>";
    }
    return "<P ALIGN=\"" + f.align.value_or("left") + "\">" + open + body + "</FONT></P>";
}

// Reads the markup in one pass, collecting visible characters in plain and turning format tags
// into runs over it. Unknown tags vanish, but the text between them stays.
void TextField::htmlText(const std::string& value)
{
    std::string plain;
    std::vector<Run> runs;
    std::vector<std::pair<TextFormat, int>> open;  // formats of the tags still open, with where they began
    auto characters = [&] { return characterCount(plain); };
    // Closes the innermost open tag, whatever its name, and does nothing when none is open.
    // "<b>a<i>b</i></b>" yields italic over 1 to 2, then bold over 0 to 2.
    auto closeLast = [&] {
        if (!open.empty()) {
            runs.push_back({open.back().second, characters(), open.back().first});
            open.pop_back();
        }
    };
    std::size_t at = 0;
    while (at < value.size()) {
        if (value[at] == '<') {
            auto end = value.find('>', at);
            // A "<" that is never closed ends the reading, and the rest of the input is dropped.
            if (end == std::string::npos) {
                break;
            }
            std::string tag = value.substr(at + 1, end - at - 1);
            std::string name;
            // A leading slash becomes part of the name and a later one ends it, so "/B" gives "/b"
            // and "br/" gives "br".
            for (char c : tag) {
                if (c == ' ' || c == '/') {
                    if (!name.empty()) {
                        break;
                    }
                    if (c == '/') {
                        name += c;
                    }
                    continue;
                }
                name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            }
            if (name == "br" || name == "br/") {
                plain += '\n';
            } else if (name == "/p") {
                // Paragraphs are separated, not terminated: "<p>a</p><p>b</p>" gives "a", a line
                // break and "b", with none after the last closing tag.
                if (at + 1 + tag.size() + 1 < value.size()) {
                    plain += '\n';
                }
            } else if (name == "b" || name == "i" || name == "u" || name == "font") {
                // Only the fields this tag names are set, so the formats beneath show through for
                // the others.
                TextFormat f;
                if (name == "b") {
                    f.bold = true;
                } else if (name == "i") {
                    f.italic = true;
                } else if (name == "u") {
                    f.underline = true;
                } else {
                    if (auto face = attributeOf(tag, "face"); !face.empty()) {
                        f.font = face;
                    }
                    if (auto size = attributeOf(tag, "size"); !size.empty()) {
                        f.size = std::atof(size.c_str());
                    }
                    if (auto color = attributeOf(tag, "color"); color.size() > 1 && color[0] == '#') {
                        f.color = static_cast<std::uint32_t>(std::strtoul(color.c_str() + 1, nullptr, 16));
                    }
                }
                open.push_back({f, characters()});
            } else if (name == "/b" || name == "/i" || name == "/u" || name == "/font") {
                closeLast();
            }
            at = end + 1;
            continue;
        }
        if (value[at] == '&') {
            static const std::pair<const char*, const char*> entities[] = {
                {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&nbsp;", "\xC2\xA0"}};
            bool matched = false;
            for (const auto& [entity, text] : entities) {
                if (value.compare(at, std::strlen(entity), entity) == 0) {
                    plain += text;
                    at += std::strlen(entity);
                    matched = true;
                    break;
                }
            }
            if (matched) {
                continue;
            }
        }
        // Copies byte by byte, which is fine for UTF-8: "<" and "&" never occur inside a longer
        // character. An "&" that starts no known entity stays as text.
        plain += value[at++];
    }
    // Tags left open reach to the end of the text.
    while (!open.empty()) {
        closeLast();
    }
    m_text = plain;
    m_runs = std::move(runs);
    m_scrollV = 1;
    changed();
}

void TextField::appendText(const std::string& value)
{
    if (value.empty()) {
        return;
    }
    // Runs keep their ranges, so the added text shows in the default format. The scroll position
    // is kept as well.
    m_text += value;
    changed();
}

int TextField::length() const
{
    return characterCount(m_text);
}

void TextField::defaultTextFormat(const TextFormat& value)
{
    // Starts again from the built-in format, so fields missing in value return to built-in
    // settings, not to the previous default.
    m_defaultFormat = builtInFormat();
    m_defaultFormat.mergeFrom(value);
    changed();
}

void TextField::setTextFormat(const TextFormat& format, int beginIndex, int endIndex)
{
    int size = length();
    if (beginIndex < 0 && endIndex < 0) {
        // The whole text: runs set before are overridden field by field, so the format applies everywhere.
        m_runs.push_back({0, size, format});
        changed();
        return;
    }
    if (endIndex < 0) {
        // A begin index alone means one character: 2 covers the range from 2 up to, but not
        // including, 3.
        endIndex = beginIndex + 1;
    }
    // An empty range is accepted, even at the end of the text. An end index without a begin index
    // throws.
    if (beginIndex < 0 || beginIndex > size || endIndex > size || beginIndex > endIndex) {
        throw core::RangeError("Error #2006: The supplied index is out of bounds.", 2006);
    }
    m_runs.push_back({beginIndex, endIndex, format});
    changed();
}

TextFormat TextField::getTextFormat(int beginIndex, int endIndex) const
{
    TextFormat result = builtInFormat();
    result.mergeFrom(m_defaultFormat);
    if (beginIndex < 0) {
        beginIndex = 0;
    }
    if (endIndex < 0) {
        endIndex = std::max(beginIndex + 1, length());
    }
    for (const auto& run : m_runs) {
        // Only runs covering the whole range count. With a run over 0 to 3, asking about 0 to 5
        // returns the format without it.
        if (run.begin <= beginIndex && run.end >= endIndex) {
            result.mergeFrom(run.format);
        }
    }
    return result;
}

std::uint32_t TextField::textColor() const
{
    return getTextFormat().color.value_or(0);
}

void TextField::textColor(std::uint32_t value)
{
    TextFormat format;
    format.color = value;
    // The default carries the colour to text added later, while the run added below overrides
    // colours that earlier runs gave to the present text.
    m_defaultFormat.color = value;
    setTextFormat(format);
}

void TextField::autoSize(const std::string& value)
{
    m_autoSize = value;
    changed();
}

void TextField::wordWrap(bool value)
{
    m_wordWrap = value;
    changed();
}

void TextField::multiline(bool value)
{
    m_multiline = value;
    changed();
}

void TextField::border(bool value)
{
    m_border = value;
    // Border and background don't affect the layout, so it is kept and only the redraw is asked
    // for.
    contentChanged();
}

void TextField::borderColor(std::uint32_t value)
{
    m_borderColor = value & 0xFFFFFF;
    contentChanged();
}

void TextField::background(bool value)
{
    m_background = value;
    contentChanged();
}

void TextField::backgroundColor(std::uint32_t value)
{
    m_backgroundColor = value & 0xFFFFFF;
    contentChanged();
}

void TextField::displayAsPassword(bool value)
{
    m_displayAsPassword = value;
    changed();
}

double TextField::width() const
{
    return std::abs(scaleX()) * m_boxWidth;
}

void TextField::width(double value)
{
    if (std::isnan(value) || value < 0) {
        return;
    }
    // Resizes the box rather than the scale, so text reflows instead of stretching: at scale 2, a
    // width of 200 gives a box of 100. A scale of 0 counts as 1 to avoid dividing by it.
    m_boxWidth = value / (scaleX() == 0 ? 1 : std::abs(scaleX()));
    changed();
}

double TextField::height() const
{
    return std::abs(scaleY()) * m_boxHeight;
}

void TextField::height(double value)
{
    if (std::isnan(value) || value < 0) {
        return;
    }
    // Lasts only without auto-sizing; otherwise changed() at once replaces it with the height of
    // the text.
    m_boxHeight = value / (scaleY() == 0 ? 1 : std::abs(scaleY()));
    changed();
}

void TextField::scrollV(int value)
{
    int clamped = std::clamp(value, 1, maxScrollV());
    if (clamped != m_scrollV) {
        m_scrollV = clamped;
        contentChanged();
    }
}

int TextField::maxScrollV() const
{
    const auto& lines = layout().lines;
    double room = m_boxHeight - 2 * Gutter;
    double bottom = lines.empty() ? 0 : lines.back().top + lines.back().height;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (bottom - lines[i].top <= room + 0.5) {
            return static_cast<int>(i) + 1;
        }
    }
    return std::max<int>(1, static_cast<int>(lines.size()));
}

int TextField::bottomScrollV() const
{
    const auto& lines = layout().lines;
    if (lines.empty()) {
        return 1;
    }
    double top = lines[std::min<std::size_t>(m_scrollV - 1, lines.size() - 1)].top;
    double room = m_boxHeight - 2 * Gutter;
    // The top line counts as visible even when the box is too low for it.
    int last = m_scrollV;
    for (std::size_t i = m_scrollV - 1; i < lines.size(); ++i) {
        if (lines[i].top + lines[i].height - top <= room + 0.5) {
            last = static_cast<int>(i) + 1;
        }
    }
    return last;
}

int TextField::numLines() const
{
    return static_cast<int>(layout().lines.size());
}

double TextField::textWidth() const
{
    return layout().textWidth;
}

double TextField::textHeight() const
{
    return layout().textHeight;
}

std::string TextField::getLineText(int lineIndex) const
{
    const auto& lines = layout().lines;
    if (lineIndex < 0 || lineIndex >= static_cast<int>(lines.size())) {
        throw core::RangeError("Error #2006: The supplied index is out of bounds.", 2006);
    }
    // Line offsets belong to the layout's own text, so a password field returns asterisks here.
    const char* shown = pango_layout_get_text(layout().pango.get());
    return std::string(shown + lines[lineIndex].byteStart, lines[lineIndex].byteLength);
}

std::vector<std::string> TextField::fontList()
{
    // The set both sorts the names and removes duplicates, as a family usually has several font
    // files.
    std::set<std::string> families;
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(), FcPatternDestroy);
    std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> objects(FcObjectSetBuild(FC_FAMILY, nullptr),
                                                                        FcObjectSetDestroy);
    std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(
        FcFontList(nullptr, pattern.get(), objects.get()), FcFontSetDestroy);
    if (!fonts) {
        return {};
    }
    for (int i = 0; i < fonts->nfont; ++i) {
        FcChar8* family = nullptr;
        // The name belongs to the font set, so it is copied before the set is freed.
        if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch && family != nullptr) {
            families.insert(reinterpret_cast<const char*>(family));
        }
    }
    return {families.begin(), families.end()};
}

TextField::Layout& TextField::layout() const
{
    // The reference returned holds only until the next changed() or auto-size, which destroy the
    // layout.
    if (!m_layout) {
        m_layout = std::make_unique<Layout>();
        m_layout->build(*this);
    }
    return *m_layout;
}

// The order matters: the old layout goes first because auto-sizing measures the new one, and the
// scroll limit comes after that because it depends on the new box height.
void TextField::changed()
{
    m_layout.reset();
    applyAutoSize();
    m_scrollV = std::clamp(m_scrollV, 1, maxScrollV());
    contentChanged();
}

void TextField::applyAutoSize()
{
    if (m_autoSize == TextFieldAutoSize::NONE) {
        return;
    }
    double oldWidth = m_boxWidth;
    // With word wrap the width is the user's and only the height follows the text.
    if (!m_wordWrap) {
        m_boxWidth = layout().textWidth + 2 * Gutter + layout().leftMargin;
    }
    m_boxHeight = layout().textHeight + 2 * Gutter;
    // The box is in the field's own units but x is in the parent's, hence the scale. Growing by 20
    // moves a centred field left by 10 and a right-aligned one by 20, which keeps its right edge
    // in place.
    double grow = (m_boxWidth - oldWidth) * std::abs(scaleX());
    if (m_autoSize == TextFieldAutoSize::CENTER && grow != 0) {
        x(x() - grow / 2);
    } else if (m_autoSize == TextFieldAutoSize::RIGHT && grow != 0) {
        x(x() - grow);
    }
    // This layout was built for the old box width, so the next use builds a fresh one.
    m_layout.reset();
}

namespace cairoBridge {

// Draws in the field's own unscaled coordinates, from back to front: background, text, border.
void paint(cairo_t* cr, const TextField& field)
{
    double w = field.width() / (field.scaleX() == 0 ? 1 : std::abs(field.scaleX()));
    double h = field.height() / (field.scaleY() == 0 ? 1 : std::abs(field.scaleY()));
    auto setColor = [cr](std::uint32_t c) {
        cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
    };
    if (field.background()) {
        setColor(field.backgroundColor());
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_fill(cr);
    }
    auto& layout = field.layout();
    if (!field.text().empty()) {
        // Confines the clip to the text, so the border is drawn without it.
        cairo_save(cr);
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_clip(cr);
        double top = layout.lines.empty() ? 0 : layout.lines[std::min<std::size_t>(field.scrollV() - 1, layout.lines.size() - 1)].top;
        cairo_move_to(cr, Gutter + layout.leftMargin, Gutter - top);
        pango_cairo_show_layout(cr, layout.pango.get());
        cairo_restore(cr);
    }
    if (field.border()) {
        setColor(field.borderColor());
        cairo_set_line_width(cr, 1);
        // The half-pixel inset puts a line of width 1 on whole pixels at scale 1 and inside the
        // box. The limit at 0 covers boxes smaller than the line.
        cairo_rectangle(cr, 0.5, 0.5, std::max(0.0, w - 1), std::max(0.0, h - 1));
        cairo_stroke(cr);
    }
}

}  // namespace cairoBridge

}  // namespace platform::display

// Read by LeakSanitizer in sanitizer builds of any program that lays out text: fontconfig keeps its configuration
// for the life of the process (nothing calls FcFini), which is no leak of ours. Weak, so a program may give its own.
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
