/*
 * Parses the JSON of one symbol, or of the movie's named paths, into checked definitions, and
 * refuses what breaks the format with an error that names the place. readSymbol wraps the parsed
 * document in a Node and hands it to SymbolParser, which branches on the kind and calls itself
 * again for symbols defined inside placements. Node joins a value to its JSON pointer and carries
 * the type and range checks. Strokes and follows look up their paths in the context, so the paths
 * must be read before the symbols that use them. Nodes merely refer to document and context, which
 * must outlive them.
 */
#include "platform/movie/SymbolReader.h"

#include "platform/display/TextField.h"
#include "platform/movie/MovieFormatError.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <map>
#include <numeric>
#include <set>
#include <string_view>

namespace platform::movie::detail {

namespace {

using Json = nlohmann::json;

// Upper limit for a frame number wherever one is read, and so for a clip's length, declared or
// derived.
constexpr int MaxFrames = 100000;
// Bounds the recursion through symbol and span: depth 64 is still read, depth 65 is refused.
constexpr int MaxInlineDepth = 64;
constexpr double Huge = 1e7;  // coordinates and sizes beyond this are taken for a generator's mistake

// Shortens a value for use in a message: beyond 40 characters it keeps the first 37 and adds three
// dots, which makes 40 again.
std::string describe(const Json& value)
{
    std::string text = value.dump();
    if (text.size() > 40) {
        text = text.substr(0, 37) + "...";
    }
    return text;
}

// One JSON value with its place in the file; every read names that place when it fails.
class Node {
public:
    // Keeps references to the value and the context and owns just the pointer text, so a Node must
    // not outlive the parsed document.
    Node(const Json& value, std::string pointer, const SymbolReadContext& context)
        : m_value(value), m_pointer(std::move(pointer)), m_context(context)
    {
    }

    const Json& value() const { return m_value; }
    const std::string& pointer() const { return m_pointer; }
    const SymbolReadContext& context() const { return m_context; }

    // Marked noreturn, so that functions such as readCaps may end in a call to it without a return
    // of their own.
    [[noreturn]] void fail(const std::string& reason) const
    {
        throw MovieFormatError(m_context.file, m_pointer, reason);
    }

    // Gives false for a value that is not an object. Callers therefore run expectObject first;
    // otherwise a list would be reported as an object with missing keys.
    bool has(const char* key) const { return m_value.contains(key); }

    // The key must exist: a missing one raises the JSON library's own exception, which the entry
    // points report at the pointer they started from and not here. The key is escaped, so "a/b"
    // adds one pointer step and not two.
    Node at(const std::string& key) const
    {
        return Node(m_value.at(key), m_pointer + "/" + pointerToken(key), m_context);
    }
    Node at(std::size_t index) const
    {
        return Node(m_value.at(index), m_pointer + "/" + std::to_string(index), m_context);
    }

    void expectObject(const char* what) const
    {
        if (!m_value.is_object()) {
            fail(std::string("expected ") + what + " (an object), found " + describe(m_value));
        }
    }
    void expectArray(const char* what) const
    {
        if (!m_value.is_array()) {
            fail(std::string("expected ") + what + " (a list), found " + describe(m_value));
        }
    }

    // Refuses keys outside the list, except comments (keys starting with '_').
    void allowOnly(std::initializer_list<const char*> keys) const
    {
        // Works on objects alone, because the iterators of other JSON values have no key and throw
        // when asked for one. Check with expectObject before calling it.
        for (auto it = m_value.begin(); it != m_value.end(); ++it) {
            const std::string& key = it.key();
            if (!key.empty() && key[0] == '_') {
                continue;
            }
            if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return key == k; })) {
                // Fails at the unknown key itself and not at the object around it, so a misspelt
                // key is named directly.
                at(key).fail("unknown key \"" + key + "\"");
            }
        }
    }

    // Both limits are included. The finite test comes first because NaN compares false with either
    // limit and would pass the range test.
    double asNumber(double min, double max) const
    {
        if (!m_value.is_number()) {
            fail("expected a number, found " + describe(m_value));
        }
        const double number = m_value.get<double>();
        if (!std::isfinite(number)) {
            fail("the number is out of range");
        }
        if (number < min || number > max) {
            fail(describe(m_value) + " is out of range " + rangeText(min, max));
        }
        return number;
    }
    // The fallback is returned unchecked, so it may lie outside the range; readLineStyle uses this
    // to mark a missing thickness with NaN.
    double number(const char* key, double fallback, double min = -Huge, double max = Huge) const
    {
        return has(key) ? at(key).asNumber(min, max) : fallback;
    }
    double requiredNumber(const char* key, double min = -Huge, double max = Huge) const
    {
        require(key);
        return at(key).asNumber(min, max);
    }
    // Reads through a double, so 3.0 counts as the whole number 3 while 2.5 is refused. The range
    // check runs first and keeps the value within int for the cast.
    int asInteger(int min, int max) const
    {
        const double number = asNumber(min, max);
        if (number != std::floor(number)) {
            fail("expected a whole number, found " + describe(m_value));
        }
        return static_cast<int>(number);
    }
    int integer(const char* key, int fallback, int min, int max) const
    {
        return has(key) ? at(key).asInteger(min, max) : fallback;
    }
    std::string asText() const
    {
        if (!m_value.is_string()) {
            fail("expected a text, found " + describe(m_value));
        }
        return m_value.get<std::string>();
    }
    // The fallback stands in for a missing key, not for an empty text: "" in the file comes back
    // as "". Callers that need a non-empty text test for that themselves.
    std::string text(const char* key, const std::string& fallback) const
    {
        return has(key) ? at(key).asText() : fallback;
    }
    std::string requiredText(const char* key) const
    {
        require(key);
        return at(key).asText();
    }
    // Accepts JSON booleans alone; 0, 1 and "true" are refused and not converted.
    bool flag(const char* key, bool fallback) const
    {
        if (!has(key)) {
            return fallback;
        }
        const Node node = at(key);
        if (!node.m_value.is_boolean()) {
            node.fail("expected true or false, found " + describe(node.m_value));
        }
        return node.m_value.get<bool>();
    }
    // Takes "#rrggbb" or a number from 0 to 16777215. For example, "#ff8000" gives 0xff8000, which
    // is 16744448.
    std::uint32_t asColor() const
    {
        if (m_value.is_string()) {
            const std::string text = m_value.get<std::string>();
            // The digits are checked by hand because stoul would accept a sign, leading spaces or
            // an "0x" prefix, and would stop quietly at the first bad character. The cast to
            // unsigned char is needed because isxdigit is undefined for negative values.
            if (text.size() == 7 && text[0] == '#' &&
                std::all_of(text.begin() + 1, text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); })) {
                return static_cast<std::uint32_t>(std::stoul(text.substr(1), nullptr, 16));
            }
            fail("expected a colour \"#rrggbb\" or a number, found " + describe(m_value));
        }
        return static_cast<std::uint32_t>(asInteger(0, 0xFFFFFF));
    }
    std::uint32_t color(const char* key, std::uint32_t fallback) const
    {
        return has(key) ? at(key).asColor() : fallback;
    }
    // Fails at the object that should have the key, since a missing key has no place of its own.
    void require(const char* key) const
    {
        if (!has(key)) {
            fail(std::string("missing required key \"") + key + "\"");
        }
    }
    std::size_t size() const { return m_value.size(); }

private:
    // Writes the limits for a message: whole ones without decimals, as in "0..255", others with
    // the trailing zeros cut, so 0.5 shows as "0.5" and not "0.500000". The 1e15 test keeps the
    // conversion to long long in range.
    static std::string rangeText(double min, double max)
    {
        auto show = [](double v) {
            if (v == std::floor(v) && std::fabs(v) < 1e15) {
                return std::to_string(static_cast<long long>(v));
            }
            std::string s = std::to_string(v);
            s.erase(s.find_last_not_of('0') + 1);
            return s;
        };
        return show(min) + ".." + show(max);
    }

    const Json& m_value;
    std::string m_pointer;
    const SymbolReadContext& m_context;
};

// A flat [x0, y0, x1, y1, ...] list of at least one point.
std::shared_ptr<const std::vector<double>> readPoints(const Node& node)
{
    node.expectArray("a list of coordinates [x0, y0, x1, y1, ...]");
    // Two numbers make the shortest list, a single point. readCommand relies on this: it takes
    // size / 2 - 1 as the last point index, which must not be negative.
    if (node.size() < 2 || node.size() % 2 != 0) {
        node.fail("a point list needs an even number of coordinates, at least one point; found " +
                  std::to_string(node.size()) + " numbers");
    }
    auto points = std::make_shared<std::vector<double>>();
    points->reserve(node.size());
    for (std::size_t i = 0; i < node.size(); ++i) {
        // Reads through the indexed Node, so a bad coordinate is reported with its position in the
        // list, such as "/points/3".
        points->push_back(node.at(i).asNumber(-Huge, Huge));
    }
    return points;
}

// A missing key means round. The failure at the end may look the key up again, because the
// fallback matches the first test and an unknown text can come only from a key that is present.
GraphicsCommand::Caps readCaps(const Node& node, const char* key)
{
    const std::string text = node.text(key, "round");
    if (text == "round") {
        return GraphicsCommand::Caps::Round;
    }
    if (text == "none") {
        return GraphicsCommand::Caps::None;
    }
    if (text == "square") {
        return GraphicsCommand::Caps::Square;
    }
    node.at(key).fail("caps must be \"round\", \"none\" or \"square\", found \"" + text + "\"");
}

// Works like readCaps: round if the key is missing, and a failure that points at the key if the
// text is unknown.
GraphicsCommand::Joints readJoints(const Node& node, const char* key)
{
    const std::string text = node.text(key, "round");
    if (text == "round") {
        return GraphicsCommand::Joints::Round;
    }
    if (text == "miter") {
        return GraphicsCommand::Joints::Miter;
    }
    if (text == "bevel") {
        return GraphicsCommand::Joints::Bevel;
    }
    node.at(key).fail("joints must be \"round\", \"miter\" or \"bevel\", found \"" + text + "\"");
}

// The six numbers go to the matrix in file order: a, b, c, d, tx, ty.
display::Matrix readMatrix(const Node& node)
{
    node.expectArray("a matrix [a, b, c, d, tx, ty]");
    if (node.size() != 6) {
        node.fail("a matrix has 6 numbers [a, b, c, d, tx, ty], found " + std::to_string(node.size()));
    }
    std::array<double, 6> m{};
    for (std::size_t i = 0; i < 6; ++i) {
        m[i] = node.at(i).asNumber(-Huge, Huge);
    }
    return {m[0], m[1], m[2], m[3], m[4], m[5]};
}

std::shared_ptr<const GradientStyle> readGradient(const Node& node)
{
    auto gradient = std::make_shared<GradientStyle>();
    const std::string type = node.requiredText("type");
    if (type != "linear" && type != "radial") {
        node.at("type").fail("a gradient type is \"linear\" or \"radial\", found \"" + type + "\"");
    }
    gradient->radial = type == "radial";
    // Checks that all three lists are present and are lists before any size is compared, because
    // size also gives a number for values of other types.
    for (const char* key : {"colors", "alphas", "ratios"}) {
        node.require(key);
        node.at(key).expectArray(key);
    }
    const Node colors = node.at("colors");
    const Node alphas = node.at("alphas");
    const Node ratios = node.at("ratios");
    if (colors.size() < 1 || colors.size() > 16) {
        colors.fail("a gradient has 1..16 colours, found " + std::to_string(colors.size()));
    }
    // Entry i of the three lists describes one colour stop, so a list of another length would
    // leave stops incomplete and the loop below reading past its end.
    if (alphas.size() != colors.size() || ratios.size() != colors.size()) {
        node.fail("colors, alphas and ratios must have the same length (" + std::to_string(colors.size()) + ", " +
                  std::to_string(alphas.size()) + ", " + std::to_string(ratios.size()) + ")");
    }
    for (std::size_t i = 0; i < colors.size(); ++i) {
        gradient->colors.push_back(colors.at(i).asColor());
        gradient->alphas.push_back(alphas.at(i).asNumber(0, 1));
        gradient->ratios.push_back(ratios.at(i).asNumber(0, 255));
    }
    // Both keys set the same gradient box, so a file must give exactly one; the last branch
    // refuses neither.
    if (node.has("box") && node.has("matrix")) {
        node.fail("give a gradient either \"box\" or \"matrix\", not both");
    }
    if (node.has("matrix")) {
        gradient->box = readMatrix(node.at("matrix"));
    } else if (node.has("box")) {
        const Node box = node.at("box");
        box.expectObject("a gradient box");
        box.allowOnly({"width", "height", "rotation", "x", "y"});
        // The file gives the rotation in degrees and createGradientBox gets radians: 90 becomes
        // about 1.5708.
        gradient->box.createGradientBox(box.requiredNumber("width", 0, Huge), box.requiredNumber("height", 0, Huge),
                                        box.number("rotation", 0) * 3.14159265358979323846 / 180.0,
                                        box.number("x", 0), box.number("y", 0));
    } else {
        node.fail("a gradient needs a \"box\" or a \"matrix\"");
    }
    return gradient;
}

// Fills the line fields for lineStyle and stroke alike. A missing thickness becomes NaN, which
// means no line and so differs from an explicit 0. The key list of a stroke has no miterLimit, so
// there it stays at 3.
void readLineStyle(const Node& node, GraphicsCommand& command)
{
    command.thickness = node.number("thickness", std::numeric_limits<double>::quiet_NaN(), 0, 255);
    command.color = node.color("color", 0);
    command.alpha = node.number("alpha", 1, 0, 1);
    command.caps = readCaps(node, "caps");
    command.joints = readJoints(node, "joints");
    command.miterLimit = node.number("miterLimit", 3, 1, 255);
}

// Each branch first restricts the keys to those its command knows, then fills the fields that
// replay reads for that op; the remaining fields keep their defaults. A new command needs a branch
// here and a case in replay.
GraphicsCommand readCommand(const Node& node)
{
    using Op = GraphicsCommand::Op;
    node.expectObject("a graphics command");
    GraphicsCommand command;
    const std::string op = node.requiredText("op");
    // Stores the named numbers in args in the order listed, so the list must follow the parameter
    // order of the Graphics call: curveTo puts cx, cy, x, y into entries 0 to 3. Keys repeated in
    // sizes must not be negative. The array has eight places, all of them used by
    // drawRoundRectComplex.
    auto args = [&](std::initializer_list<const char*> keys, std::initializer_list<const char*> sizes = {}) {
        std::size_t i = 0;
        for (const char* key : keys) {
            // Compared as a string, because two const char pointers would be compared by address
            // and not by content.
            const bool isSize = std::any_of(sizes.begin(), sizes.end(), [&](const char* s) { return std::string(s) == key; });
            command.args[i++] = node.requiredNumber(key, isSize ? 0 : -Huge, Huge);
        }
    };
    if (op == "beginFill") {
        node.allowOnly({"op", "color", "alpha"});
        command.op = Op::BeginFill;
        command.color = node.color("color", 0);
        command.alpha = node.number("alpha", 1, 0, 1);
    } else if (op == "beginGradientFill") {
        node.allowOnly({"op", "type", "colors", "alphas", "ratios", "box", "matrix"});
        command.op = Op::BeginGradientFill;
        command.gradient = readGradient(node);
    } else if (op == "endFill") {
        node.allowOnly({"op"});
        command.op = Op::EndFill;
    } else if (op == "lineStyle") {
        node.allowOnly({"op", "thickness", "color", "alpha", "caps", "joints", "miterLimit"});
        command.op = Op::LineStyle;
        readLineStyle(node, command);
    } else if (op == "moveTo" || op == "lineTo") {
        node.allowOnly({"op", "x", "y"});
        command.op = op == "moveTo" ? Op::MoveTo : Op::LineTo;
        args({"x", "y"});
    } else if (op == "curveTo") {
        node.allowOnly({"op", "cx", "cy", "x", "y"});
        command.op = Op::CurveTo;
        args({"cx", "cy", "x", "y"});
    } else if (op == "cubicCurveTo") {
        node.allowOnly({"op", "c1x", "c1y", "c2x", "c2y", "x", "y"});
        command.op = Op::CubicCurveTo;
        args({"c1x", "c1y", "c2x", "c2y", "x", "y"});
    } else if (op == "drawRect") {
        node.allowOnly({"op", "x", "y", "width", "height"});
        command.op = Op::DrawRect;
        args({"x", "y", "width", "height"}, {"width", "height"});
    } else if (op == "drawRoundRect") {
        node.allowOnly({"op", "x", "y", "width", "height", "ellipseWidth", "ellipseHeight"});
        command.op = Op::DrawRoundRect;
        args({"x", "y", "width", "height", "ellipseWidth"}, {"width", "height", "ellipseWidth"});
        // Falls back to the corner width just read into entry 4, so this line must follow the args
        // call. With ellipseWidth 10 and no height, both are 10.
        command.args[5] = node.number("ellipseHeight", command.args[4], 0, Huge);
    } else if (op == "drawRoundRectComplex") {
        node.allowOnly({"op", "x", "y", "width", "height", "topLeft", "topRight", "bottomLeft", "bottomRight"});
        command.op = Op::DrawRoundRectComplex;
        args({"x", "y", "width", "height", "topLeft", "topRight", "bottomLeft", "bottomRight"},
             {"width", "height", "topLeft", "topRight", "bottomLeft", "bottomRight"});
    } else if (op == "drawCircle") {
        node.allowOnly({"op", "x", "y", "radius"});
        command.op = Op::DrawCircle;
        args({"x", "y", "radius"}, {"radius"});
    } else if (op == "drawEllipse") {
        node.allowOnly({"op", "x", "y", "width", "height"});
        command.op = Op::DrawEllipse;
        args({"x", "y", "width", "height"}, {"width", "height"});
    } else if (op == "polyline" || op == "stroke") {
        if (op == "polyline") {
            node.allowOnly({"op", "points", "closed"});
            command.op = Op::Polyline;
            // A polyline has no "path" key, so its points are required here; the choice between
            // path and points further down concerns strokes.
            node.require("points");
        } else {
            node.allowOnly({"op", "path", "points", "from", "to", "thickness", "color", "alpha", "caps", "joints"});
            command.op = Op::Stroke;
            readLineStyle(node, command);
            // The shared reader accepts a missing thickness as NaN, but a stroke without a line
            // would draw nothing, so it is refused.
            if (std::isnan(command.thickness)) {
                node.fail("a stroke needs a \"thickness\"");
            }
        }
        // The two tests are equal when both keys are present and when both are missing, so this
        // one comparison refuses either case.
        if (node.has("path") == node.has("points")) {
            node.fail("give either \"path\" (a name in the movie's paths) or \"points\"");
        }
        if (node.has("path")) {
            const std::string name = node.at("path").asText();
            const auto& paths = *node.context().paths;
            auto found = paths.find(name);
            if (found == paths.end()) {
                node.at("path").fail("no path named \"" + name + "\" in the movie's \"paths\"");
            }
            // Shares the list of the named path without copying it, so several strokes can draw
            // different stretches of one path.
            command.points = found->second;
        } else {
            command.points = readPoints(node.at("points"));
        }
        // Index of the last point, not a count: eight numbers are four points, so last is 3.
        // Without "from" and "to" the range is 0..3, the whole list.
        const int last = static_cast<int>(command.points->size() / 2) - 1;
        command.from = static_cast<std::size_t>(node.integer("from", 0, 0, last));
        command.to = static_cast<std::size_t>(node.integer("to", last, 0, last));
        // Equal ends are allowed and select a single point. A reversed range must not get through,
        // because the replay computes the number of points from to - from with unsigned values.
        if (command.to < command.from) {
            node.at("to").fail("\"to\" (" + std::to_string(command.to) + ") is before \"from\" (" +
                               std::to_string(command.from) + ")");
        }
        command.closed = node.flag("closed", false);
    } else {
        node.at("op").fail("unknown graphics command \"" + op + "\"");
    }
    return command;
}

// Reads the placement properties (x, y, scaleX, scaleY, rotation, alpha or matrix) over `base`.
void readPlacement(const Node& node, display::TimelineKeyframe& key)
{
    // The key comes in holding the values to inherit, and what the node does not mention stays as
    // it was. A matrix already fixes position, scale and rotation, so giving one of those beside
    // it is refused.
    if (node.has("matrix")) {
        for (const char* k : {"x", "y", "scaleX", "scaleY", "rotation"}) {
            if (node.has(k)) {
                node.fail(std::string("give either \"matrix\" or \"") + k + "\" and its kin, not both");
            }
        }
        key.usesMatrix = true;
        key.matrix = readMatrix(node.at("matrix"));
    } else if (node.has("x") || node.has("y") || node.has("scaleX") || node.has("scaleY") || node.has("rotation")) {
        if (key.usesMatrix) {
            // Moving from a matrix to the six properties: start again from the matrix's translation.
            key.x = key.matrix.tx;
            // Only the translation is taken from the matrix. After [2, 0, 0, 2, 30, 40], a
            // keyframe with just x 50 gets y 40, while scale and rotation are the values held
            // before the matrix, not its 2.
            key.y = key.matrix.ty;
            key.usesMatrix = false;
        }
        key.x = node.number("x", key.x);
        key.y = node.number("y", key.y);
        key.scaleX = node.number("scaleX", key.scaleX);
        key.scaleY = node.number("scaleY", key.scaleY);
        key.rotation = node.number("rotation", key.rotation);
    }
    // Read for both forms, since a matrix says nothing about alpha.
    key.alpha = node.number("alpha", key.alpha, 0, 1);
}

// Recursive reader for symbols: symbol picks the kind, clip and sprite read their placements
// through span, and span calls symbol again one level deeper for an inline definition. The parser
// holds nothing but the context, so nested calls cannot disturb each other.
class SymbolParser {
public:
    explicit SymbolParser(const SymbolReadContext& context) : m_context(context) {}

    // The name is empty for an inline symbol, and depth counts the symbols it is nested in, 0 for
    // one with a name. The kind is read first, because the permitted keys depend on it.
    std::shared_ptr<SymbolDefinition> symbol(const Node& node, const std::string& name, int depth)
    {
        if (depth > MaxInlineDepth) {
            node.fail("inline symbols are nested more than " + std::to_string(MaxInlineDepth) + " deep");
        }
        node.expectObject("a symbol");
        auto definition = std::make_shared<SymbolDefinition>();
        definition->name = name;
        const std::string kind = node.requiredText("kind");
        if (kind == "clip") {
            definition->kind = SymbolKind::Clip;
            definition->timeline = clip(node, name, depth);
        } else if (kind == "sprite") {
            definition->kind = SymbolKind::Sprite;
            node.allowOnly({"kind", "children"});
            if (node.has("children")) {
                const Node children = node.at("children");
                children.expectArray("a list of children");
                for (std::size_t i = 0; i < children.size(); ++i) {
                    // The list index serves as the depth, so later children lie above earlier
                    // ones. The number for default names starts at 1: an unnamed first child
                    // becomes "instance1".
                    definition->children.push_back(span(children.at(i), static_cast<int>(i), false, depth,
                                                        static_cast<int>(i) + 1));
                }
                // Runs after all children are read, because a mask may name one further down the
                // list.
                checkMasks(definition->children, children);
            }
        } else if (kind == "shape") {
            definition->kind = SymbolKind::Shape;
            node.allowOnly({"kind", "graphics"});
            if (node.has("graphics")) {
                const Node graphics = node.at("graphics");
                graphics.expectArray("a list of graphics commands");
                definition->graphics.reserve(graphics.size());
                for (std::size_t i = 0; i < graphics.size(); ++i) {
                    definition->graphics.push_back(readCommand(graphics.at(i)));
                }
            }
        } else if (kind == "bitmap") {
            definition->kind = SymbolKind::Bitmap;
            node.allowOnly({"kind", "file", "smoothing"});
            definition->file = file(node);
            definition->smoothing = node.flag("smoothing", true);
        } else if (kind == "sound") {
            definition->kind = SymbolKind::Sound;
            node.allowOnly({"kind", "file"});
            definition->file = file(node);
        } else if (kind == "text") {
            definition->kind = SymbolKind::Text;
            definition->text = text(node);
        } else {
            node.at("kind").fail("unknown symbol kind \"" + kind +
                                 "\"; expected clip, sprite, shape, bitmap, text or sound");
        }
        return definition;
    }

private:
    // Works in phases: read all spans, labels and actions; settle the clip's length; then check
    // everything against it. The checks have to wait, because an undeclared length depends on all
    // three lists and a goto may name a label from anywhere in the list.
    std::shared_ptr<const display::Timeline> clip(const Node& node, const std::string& name, int depth)
    {
        node.allowOnly({"kind", "frames", "layers", "children", "labels", "actions"});
        auto timeline = std::make_shared<display::Timeline>();
        // An inline clip has no name, so its pointer takes the name's place in the messages below.
        timeline->symbolName = name.empty() ? "(inline clip at " + node.pointer() + ")" : name;
        const bool hasFrames = node.has("frames");
        const int declared = node.integer("frames", 1, 1, MaxFrames);

        struct Where {
            std::string pointer;
            int layer = 0;
        };
        // Runs parallel to the spans of the timeline: entry i belongs to span i. Whatever adds a
        // span must add an entry here, and neither list may be reordered alone.
        std::vector<Where> where;  // per span, for messages after the spans are read
        // The layer number and the counter run on from the children into the layers. Children
        // therefore lie below all layers, and default names do not repeat: after two children, the
        // first span is number 3.
        int layer = 0;
        int counter = 1;
        if (node.has("children")) {
            const Node children = node.at("children");
            children.expectArray("a list of children");
            for (std::size_t i = 0; i < children.size(); ++i) {
                timeline->spans.push_back(span(children.at(i), layer, false, depth, counter++));
                // Replaces the one-frame range that span gives a plain child. The value -1 means
                // "up to the end of the clip" and is filled in once the length is known.
                timeline->spans.back().lastFrame = -1;
                where.push_back({children.at(i).pointer(), layer});
                ++layer;
            }
        }
        if (node.has("layers")) {
            const Node layers = node.at("layers");
            layers.expectArray("a list of layers");
            for (std::size_t i = 0; i < layers.size(); ++i) {
                const Node layerNode = layers.at(i);
                layerNode.expectObject("a layer");
                layerNode.allowOnly({"name", "spans"});
                // Checks just that the name is a text; the value is not kept.
                layerNode.text("name", "");
                if (layerNode.has("spans")) {
                    const Node spans = layerNode.at("spans");
                    spans.expectArray("a list of spans");
                    for (std::size_t j = 0; j < spans.size(); ++j) {
                        timeline->spans.push_back(span(spans.at(j), layer, true, depth, counter++));
                        where.push_back({spans.at(j).pointer(), layer});
                    }
                }
                ++layer;
            }
        }

        std::vector<std::pair<int, std::string>> labelsRead;
        if (node.has("labels")) {
            const Node labels = node.at("labels");
            labels.expectArray("a list of labels");
            for (std::size_t i = 0; i < labels.size(); ++i) {
                const Node label = labels.at(i);
                label.expectObject("a label {frame, name}");
                label.allowOnly({"frame", "name"});
                label.require("frame");
                const int frame = label.at("frame").asInteger(1, MaxFrames);
                const std::string labelName = label.requiredText("name");
                if (labelName.empty()) {
                    label.at("name").fail("a label name must not be empty");
                }
                timeline->labels.push_back({labelName, frame});
                // The place is kept apart from the label itself, because the labels are sorted
                // later and hold no pointer.
                labelsRead.emplace_back(frame, label.pointer());
            }
        }

        struct ActionRead {
            int frame = 1;
            std::string pointer;
            display::FrameAction action;
        };
        // Collected first and moved to the timeline at the end, when the labels and the length
        // they are checked against are complete.
        std::vector<ActionRead> actionsRead;
        if (node.has("actions")) {
            const Node actions = node.at("actions");
            actions.expectArray("a list of frame actions");
            for (std::size_t i = 0; i < actions.size(); ++i) {
                const Node action = actions.at(i);
                action.expectObject("a frame action");
                action.require("frame");
                const int frame = action.at("frame").asInteger(1, MaxFrames);
                actionsRead.push_back({frame, action.pointer(), frameAction(action)});
            }
        }

        // The clip's length: declared, or the highest frame anything uses.
        int total = declared;
        // Without "frames" the clip grows to fit: a span over 1..10 and a label at 12 give 12
        // frames. Open ends count as -1 and cannot win, and the last keyframe is the highest
        // because they are read in rising order. Goto targets do not lengthen the clip. A declared
        // length is kept as it is, and what exceeds it is refused below.
        if (!hasFrames) {
            for (const auto& s : timeline->spans) {
                total = std::max({total, s.firstFrame, s.lastFrame});
                if (!s.keyframes.empty()) {
                    total = std::max(total, s.keyframes.back().frame);
                }
            }
            for (const auto& [frame, pointer] : labelsRead) {
                total = std::max(total, frame);
            }
            for (const auto& read : actionsRead) {
                total = std::max(total, read.frame);
            }
        }
        timeline->totalFrames = total;
        // Shared end of the messages, for example "12 is past the last frame 10 of hero".
        auto past = [&](int frame) {
            return std::to_string(frame) + " is past the last frame " + std::to_string(total) + " of " +
                   timeline->symbolName;
        };
        for (std::size_t i = 0; i < timeline->spans.size(); ++i) {
            auto& s = timeline->spans[i];
            // Carries the clip's value with the span's pointer; it is made to report errors at
            // that place, not to read from.
            const Node spanNode(node.value(), where[i].pointer, m_context);
            // Must come before the checks, which would otherwise see -1 as the last frame.
            if (s.lastFrame < 0) {
                s.lastFrame = total;
            }
            // Tested before the order of the ends: an open span that starts at 12 in a clip of 10
            // frames ends at 10, and would otherwise be blamed for a lastFrame it does not have.
            if (s.firstFrame > total) {
                spanNode.fail("firstFrame " + past(s.firstFrame));
            }
            if (s.lastFrame > total) {
                spanNode.fail("lastFrame " + past(s.lastFrame));
            }
            if (s.lastFrame < s.firstFrame) {
                spanNode.fail("lastFrame " + std::to_string(s.lastFrame) + " is before firstFrame " +
                              std::to_string(s.firstFrame));
            }
            // Matters even when the length was derived: a keyframe past an explicit lastFrame
            // makes the clip longer but still lies outside its span.
            for (const auto& key : s.keyframes) {
                if (!s.covers(key.frame)) {
                    spanNode.fail("a keyframe at frame " + std::to_string(key.frame) + " lies outside the span " +
                                  std::to_string(s.firstFrame) + ".." + std::to_string(s.lastFrame));
                }
            }
        }
        // Spans of one layer must not overlap: in frame order, each span must end before the next one begins.
        std::vector<std::size_t> order(timeline->spans.size());
        // Sorts indices and not the spans, so that these stay in step with their places. Within a
        // layer the order is by first frame.
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            const auto& sa = timeline->spans[a];
            const auto& sb = timeline->spans[b];
            return where[a].layer != where[b].layer ? where[a].layer < where[b].layer : sa.firstFrame < sb.firstFrame;
        });
        // Comparing neighbours is enough: if a span reaches into any later one of its layer, it
        // also reaches into the next, which starts no later. This needs every span to end at or
        // after its start, as checked above.
        for (std::size_t k = 1; k < order.size(); ++k) {
            // Goes back to file order for the message, so the span written later is the one
            // reported.
            const std::size_t i = std::min(order[k - 1], order[k]);
            const std::size_t j = std::max(order[k - 1], order[k]);
            const auto& a = timeline->spans[i];
            const auto& b = timeline->spans[j];
            // Both ends count: 1..5 and 5..9 overlap in frame 5, while 1..5 and 6..9 do not. The
            // layer test is needed where the sorted list passes from one layer to the next.
            if (where[i].layer == where[j].layer && a.firstFrame <= b.lastFrame && b.firstFrame <= a.lastFrame) {
                Node(node.value(), where[j].pointer, m_context)
                    .fail("this span (frames " + std::to_string(b.firstFrame) + ".." + std::to_string(b.lastFrame) +
                          ") overlaps another span of its layer (frames " + std::to_string(a.firstFrame) + ".." +
                          std::to_string(a.lastFrame) + ") in " + timeline->symbolName);
            }
        }
        for (const auto& [frame, pointer] : labelsRead) {
            if (frame > total) {
                Node(node.value(), pointer, m_context).fail("label frame " + past(frame));
            }
        }
        // A stable sort, so labels on the same frame keep their file order.
        std::stable_sort(timeline->labels.begin(), timeline->labels.end(),
                         [](const display::FrameLabel& a, const display::FrameLabel& b) { return a.frame < b.frame; });
        // The views point into the label names of the timeline, so the labels must not be moved or
        // changed from here on; the sort has to come before.
        std::set<std::string_view> labelNames;
        for (const auto& label : timeline->labels) {
            labelNames.insert(label.name);
        }
        for (const auto& read : actionsRead) {
            const Node actionNode(node.value(), read.pointer, m_context);
            if (read.frame > total) {
                actionNode.fail("action frame " + past(read.frame));
            }
            const auto& action = read.action;
            const bool isGoto = action.kind == display::FrameActionKind::GotoAndPlay ||
                                action.kind == display::FrameActionKind::GotoAndStop;
            // A goto of a child clip is checked when it runs; this clip's own gotos are checked here.
            if (isGoto && action.target.empty()) {
                // An empty label marks a goto by number, which works because frameAction refuses
                // an empty label name.
                if (!action.toLabel.empty()) {
                    if (labelNames.count(action.toLabel) == 0) {
                        Node(node.value(), read.pointer + "/to", m_context)
                            .fail("frame " + std::to_string(read.frame) + " goes to the label \"" +
                                                 action.toLabel + "\", which " + timeline->symbolName +
                                                 " does not have");
                    }
                } else if (action.toFrame > total) {
                    Node(node.value(), read.pointer + "/to", m_context)
                        .fail("frame " + std::to_string(read.frame) + " goes to frame " +
                                             past(action.toFrame));
                }
            }
            // Several actions may share a frame; they are stored in the order the file gives them.
            timeline->actions[read.frame].push_back(action);
        }
        std::vector<std::string> pointers;
        for (const auto& w : where) {
            pointers.push_back(w.pointer);
        }
        // The spans come from two lists of the file, so their index does not give their place and
        // the pointers are passed along.
        checkMasks(timeline->spans, node, &pointers);
        return timeline;
    }

    // A mask names the instance it masks: that instance must be placed by the same timeline.
    void checkMasks(const std::vector<display::TimelineSpan>& spans, const Node& node,
                    const std::vector<std::string>* pointers = nullptr)
    {
        // Spares clips and sprites without masks the name count.
        if (std::all_of(spans.begin(), spans.end(), [](const auto& s) { return s.masks.empty(); })) {
            return;
        }
        std::map<std::string_view, int> placed;  // how many placements have each instance name
        for (const auto& s : spans) {
            ++placed[s.instanceName];
        }
        for (std::size_t i = 0; i < spans.size(); ++i) {
            const auto& s = spans[i];
            if (s.masks.empty()) {
                continue;
            }
            const auto named = placed.find(s.masks);
            // Takes the span itself out of the count when it bears the name it masks. Two
            // placements called "m", one masking "m", leave 1 and pass; a single one leaves 0 and
            // is refused. buildSprite skips the mask itself in the same way.
            const int others = named == placed.end() ? 0 : named->second - (s.instanceName == s.masks ? 1 : 0);
            if (others == 0) {
                // A sprite's children come from one list, so without pointers the index completes
                // the place.
                const std::string pointer = pointers ? (*pointers)[i] : node.pointer() + "/" + std::to_string(i);
                Node(node.value(), pointer + "/mask", m_context)
                    .fail("the mask names the instance \"" + s.masks + "\", which no other placement here has");
            }
        }
    }

    // Reads one placement. With frames it is a span of a layer and may have a range, keyframes and
    // a follow; without them it is a plain child, whose keys for these are refused as unknown.
    display::TimelineSpan span(const Node& node, int layer, bool withFrames, int depth, int counter)
    {
        node.expectObject("a placement");
        if (withFrames) {
            node.allowOnly({"instance", "symbol", "firstFrame", "lastFrame", "x", "y", "scaleX", "scaleY", "rotation",
                            "alpha", "matrix", "keyframes", "follow", "mask"});
        } else {
            node.allowOnly({"instance", "symbol", "x", "y", "scaleX", "scaleY", "rotation", "alpha", "matrix", "mask"});
        }
        display::TimelineSpan span;
        span.depth = layer;
        // The counter supplies the name if the file gives none, which lets masks refer to
        // "instance2" as well.
        span.instanceName = node.text("instance", "instance" + std::to_string(counter));
        span.masks = node.text("mask", "");
        node.require("symbol");
        const Node symbolNode = node.at("symbol");
        if (symbolNode.value().is_string()) {
            span.symbolName = symbolNode.asText();
            // Checks existence alone, so a symbol may be placed before its own definition is read.
            // Whether it is a sound shows only when it is built.
            if (!m_context.hasSymbol(span.symbolName)) {
                symbolNode.fail("no symbol named \"" + span.symbolName + "\" in this file");
            }
        } else if (symbolNode.value().is_object()) {
            // The empty name marks the symbol as inline, and the raised depth is what in the end
            // stops endless nesting.
            auto inlineSymbol = symbol(symbolNode, "", depth + 1);
            if (inlineSymbol->kind == SymbolKind::Sound) {
                symbolNode.fail("a sound cannot be placed");
            }
            span.symbol = std::move(inlineSymbol);
        } else {
            symbolNode.fail("expected a linkage name or an inline symbol, found " + describe(symbolNode.value()));
        }
        span.firstFrame = withFrames ? node.integer("firstFrame", 1, 1, MaxFrames) : 1;
        // An open end is -1 until clip knows its length. A plain child gets 1, which suits a
        // sprite; clip replaces it for its own children.
        span.lastFrame = withFrames ? (node.has("lastFrame") ? node.at("lastFrame").asInteger(1, MaxFrames) : -1) : 1;

        display::TimelineKeyframe base;
        base.frame = span.firstFrame;
        readPlacement(node, base);
        if (withFrames && node.has("keyframes")) {
            const Node keys = node.at("keyframes");
            keys.expectArray("a list of keyframes");
            // Each keyframe starts as a copy of the one before, the first as a copy of the
            // placement. With x 10, y 5 on the placement, {frame 1, x 20} and then {frame 5, y 8}
            // give (20, 5) and (20, 8).
            display::TimelineKeyframe previous = base;
            for (std::size_t i = 0; i < keys.size(); ++i) {
                const Node keyNode = keys.at(i);
                keyNode.expectObject("a keyframe");
                keyNode.allowOnly({"frame", "x", "y", "scaleX", "scaleY", "rotation", "alpha", "matrix", "tween"});
                keyNode.require("frame");
                display::TimelineKeyframe key = previous;
                key.frame = keyNode.at("frame").asInteger(1, MaxFrames);
                // The first keyframe is exempt, because previous is then the placement itself and
                // a keyframe on the span's first frame is allowed.
                if (i > 0 && key.frame <= previous.frame) {
                    keyNode.at("frame").fail("keyframes must be in increasing frame order; " +
                                             std::to_string(key.frame) + " follows " + std::to_string(previous.frame));
                }
                // Not inherited like the position: a keyframe that does not say otherwise tweens,
                // even after one with tween false.
                key.tween = keyNode.flag("tween", true);
                readPlacement(keyNode, key);
                span.keyframes.push_back(key);
                previous = key;
            }
        }
        // Guarantees at least one keyframe per span. When the file gives keyframes, the
        // placement's own values serve just as their starting point and are not stored.
        if (span.keyframes.empty()) {
            span.keyframes.push_back(base);
        }
        if (withFrames && node.has("follow")) {
            const Node follow = node.at("follow");
            follow.expectObject("a follow {path, from, step}");
            follow.allowOnly({"path", "from", "step"});
            const std::string pathName = follow.requiredText("path");
            auto found = m_context.paths->find(pathName);
            if (found == m_context.paths->end()) {
                follow.at("path").fail("no path named \"" + pathName + "\" in the movie's \"paths\"");
            }
            // Shares the point list of the movie's path. The start must not be negative, but the
            // step may be.
            span.followPath = found->second;
            span.followFrom = follow.number("from", 0, 0, Huge);
            span.followStep = follow.number("step", 1, -Huge, Huge);
        }
        return span;
    }

    // Reads what an action does; the caller has already read its frame. The permitted keys depend
    // on the action, so they are checked in the branches and not at the top.
    display::FrameAction frameAction(const Node& node)
    {
        display::FrameAction action;
        const std::string what = node.requiredText("do");
        if (node.has("target")) {
            const std::string target = node.at("target").asText();
            std::size_t start = 0;
            // Splits at the dots: "menu.button" gives two names. The loop also runs with start
            // equal to the length, so that "menu." yields an empty last part and is refused, as
            // are "", ".a" and "a..b". Without a target the list stays empty, which clip takes as
            // the clip itself.
            while (start <= target.size()) {
                const std::size_t dot = target.find('.', start);
                const std::string part = target.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
                if (part.empty()) {
                    node.at("target").fail("a target is a dotted path of instance names, found \"" + target + "\"");
                }
                action.target.push_back(part);
                if (dot == std::string::npos) {
                    break;
                }
                start = dot + 1;
            }
        }
        if (what == "stop" || what == "play") {
            node.allowOnly({"frame", "do", "target"});
            action.kind = what == "stop" ? display::FrameActionKind::Stop : display::FrameActionKind::Play;
        } else if (what == "gotoAndPlay" || what == "gotoAndStop") {
            node.allowOnly({"frame", "do", "to", "target"});
            action.kind = what == "gotoAndPlay" ? display::FrameActionKind::GotoAndPlay
                                                : display::FrameActionKind::GotoAndStop;
            node.require("to");
            const Node to = node.at("to");
            // The JSON type decides: "5" is a label called 5, while 5 is a frame number.
            if (to.value().is_string()) {
                action.toLabel = to.asText();
                if (action.toLabel.empty()) {
                    to.fail("a label name must not be empty");
                }
            } else {
                action.toFrame = to.asInteger(1, MaxFrames);
            }
        } else if (what == "event") {
            node.allowOnly({"frame", "do", "type", "target"});
            action.kind = display::FrameActionKind::Event;
            action.eventType = node.requiredText("type");
            if (action.eventType.empty()) {
                node.at("type").fail("an event type must not be empty");
            }
        } else {
            node.at("do").fail("unknown frame action \"" + what +
                               "\"; expected stop, play, gotoAndPlay, gotoAndStop or event");
        }
        return action;
    }

    // Checks the path by its text alone; whether the file exists shows when the symbol is built.
    // The result keeps the form written in the movie.
    std::string file(const Node& node)
    {
        const std::string path = node.requiredText("file");
        const Node at = node.at("file");
        if (path.empty()) {
            at.fail("a file name must not be empty");
        }
        // Refuses absolute paths, and also backslashes and colons, which Windows reads as
        // separators and drive marks. The first character may be read because an empty path has
        // failed already.
        if (path[0] == '/' || path.find('\\') != std::string::npos || path.find(':') != std::string::npos) {
            at.fail("\"" + path + "\" must be a relative path with '/' inside the movie's folder");
        }
        std::size_t start = 0;
        // Looks at every part between slashes: "img/a.png" passes, while "../a.png", "img//a.png"
        // and "img/" are refused. Letting start reach the length is what exposes the empty part
        // after a final slash.
        while (start <= path.size()) {
            const std::size_t slash = path.find('/', start);
            const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            if (part == ".." || part.empty()) {
                at.fail("\"" + path + "\" must stay inside the movie's folder (no '..' or empty parts)");
            }
            if (slash == std::string::npos) {
                break;
            }
            start = slash + 1;
        }
        return path;
    }

    // Keys left out keep the defaults of TextStyle, such as its font and size.
    TextStyle text(const Node& node)
    {
        node.allowOnly({"kind", "text", "font", "size", "color", "bold", "align", "box"});
        TextStyle style;
        style.text = node.text("text", "");
        style.font = node.text("font", style.font);
        if (style.font.empty()) {
            node.at("font").fail("a font name must not be empty");
        }
        style.size = node.number("size", style.size, 1, 1000);
        style.color = node.color("color", 0);
        style.bold = node.flag("bold", false);
        const std::string align = node.text("align", "left");
        if (align == "left") {
            style.align = TextStyle::Align::Left;
        } else if (align == "center") {
            style.align = TextStyle::Align::Center;
        } else if (align == "right") {
            style.align = TextStyle::Align::Right;
        } else {
            node.at("align").fail("align must be \"left\", \"center\" or \"right\", found \"" + align + "\"");
        }
        if (node.has("box")) {
            const Node box = node.at("box");
            box.expectObject("a text box {width, height}");
            box.allowOnly({"width", "height"});
            // Recorded as a flag because a box of width 0 is allowed, so the size itself cannot
            // show that no box was given.
            style.hasBox = true;
            // The width has the limit that TextField sets for its layout, while the height has the
            // general one.
            style.boxWidth = box.requiredNumber("width", 0, display::TextField::MaxLayoutWidth);
            style.boxHeight = box.requiredNumber("height", 0, Huge);
        }
        return style;
    }

    // Held by reference, so the context must live as long as the parser.
    const SymbolReadContext& m_context;
};

}  // namespace

// Escapes a key for use as one step of a JSON pointer, where '/' separates steps and '~' starts an
// escape. Going character by character keeps the added '~' from being escaped again: "a/b~c"
// becomes "a~1b~0c".
std::string pointerToken(const std::string& key)
{
    std::string token;
    token.reserve(key.size());
    for (char c : key) {
        if (c == '~') {
            token += "~0";
        } else if (c == '/') {
            token += "~1";
        } else {
            token += c;
        }
    }
    return token;
}

// Drops the tag that the JSON library puts before its messages: "[json.exception.parse_error.101]
// parse error ..." becomes "unreadable JSON: parse error ...". A message without the tag is kept
// whole.
std::string unreadableJson(const std::exception& error)
{
    std::string reason = error.what();
    if (reason.rfind("[json.exception.", 0) == 0) {
        if (auto tag = reason.find("] "); tag != std::string::npos) {
            reason = reason.substr(tag + 2);
        }
    }
    return "unreadable JSON: " + reason;
}

// Every error of the JSON library (a number too large for a double, a value of an unexpected type ...) becomes a
// MovieFormatError at the symbol's pointer.
std::shared_ptr<const SymbolDefinition> readSymbol(std::string_view json, const std::string& name,
                                                   const SymbolReadContext& context)
{
    try {
        // Has to stay alive during the whole read, since the nodes refer into it. The finished
        // definition owns its texts and numbers, so the document may go afterwards.
        const Json document = Json::parse(json.begin(), json.end());
        SymbolParser parser(context);
        // Starts at the pointer from the context, so places in messages are counted from the movie
        // file and not from this piece of JSON.
        return parser.symbol(Node(document, context.pointer, context), name, 0);
    } catch (const Json::exception& error) {
        throw MovieFormatError(context.file, context.pointer, unreadableJson(error));
    }
}

// Reads the table of named point lists. The lists are shared pointers, so strokes and follows can
// hold them without copies.
std::map<std::string, std::shared_ptr<const std::vector<double>>> readPaths(std::string_view json,
                                                                           const std::string& file)
{
    // Serves just to report errors: it carries the file and the place, and reading points needs no
    // symbols or paths.
    SymbolReadContext context;
    context.file = file;
    context.pointer = "/paths";
    try {
        const Json document = Json::parse(json.begin(), json.end());
        const Node node(document, "/paths", context);
        // Must come before the loop, whose calls to key work on objects alone.
        node.expectObject("named paths");
        std::map<std::string, std::shared_ptr<const std::vector<double>>> paths;
        for (auto it = document.begin(); it != document.end(); ++it) {
            paths.emplace(it.key(), readPoints(node.at(it.key())));
        }
        return paths;
    } catch (const Json::exception& error) {
        throw MovieFormatError(file, "/paths", unreadableJson(error));
    }
}

}  // namespace platform::movie::detail
