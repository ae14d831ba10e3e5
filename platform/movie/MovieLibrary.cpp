/*
 * Turns the symbol definitions of a movie file into live display objects and sounds. Named
 * requests pass through definition, which resolves the name, and then a kind check. Display
 * symbols end in build, which counts objects and picks the builder for the kind; sprites come back
 * to it through buildPlacement, and timelines through buildInstance. Nested builds share the
 * depth, object count and symbol name held in the library, so the outermost one sets the budget.
 * Decoded pixels and sound samples are cached by the address of their definition.
 */
#include "platform/movie/MovieLibrary.h"

#include "platform/core/Error.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Graphics.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/media/Sound.h"
#include "platform/movie/ApplicationDomain.h"
#include "platform/movie/ImageDecoder.h"
#include "platform/movie/MovieFormatError.h"
#include "platform/movie/ReferenceError.h"

#include <cmath>

namespace platform::movie {

namespace {

// Round leaves the switch and shares the last return, so a value outside the enum also gives a
// result: round.
const std::string& capsText(GraphicsCommand::Caps caps)
{
    switch (caps) {
    case GraphicsCommand::Caps::None:
        return display::CapsStyle::NONE;
    case GraphicsCommand::Caps::Square:
        return display::CapsStyle::SQUARE;
    case GraphicsCommand::Caps::Round:
        break;
    }
    return display::CapsStyle::ROUND;
}

const std::string& jointsText(GraphicsCommand::Joints joints)
{
    switch (joints) {
    case GraphicsCommand::Joints::Miter:
        return display::JointStyle::MITER;
    case GraphicsCommand::Joints::Bevel:
        return display::JointStyle::BEVEL;
    case GraphicsCommand::Joints::Round:
        break;
    }
    return display::JointStyle::ROUND;
}

// A NaN thickness is passed on as it is; it is the recorded form of "no line".
void lineStyle(display::Graphics& graphics, const GraphicsCommand& command)
{
    graphics.lineStyle(command.thickness, command.color, command.alpha, false, display::LineScaleMode::NORMAL,
                       capsText(command.caps), jointsText(command.joints), command.miterLimit);
}

// Copies the points from..to, both included, out of the flat x, y list. With from 1 and to 3 it
// reads entries 2 to 7: three points, six floats. The indices are unsigned, so to must not be
// below from, or the size computed for reserve would wrap; readCommand refuses such a range.
void polyline(display::Graphics& graphics, const GraphicsCommand& command)
{
    const auto& points = *command.points;
    std::vector<float> xy;
    xy.reserve((command.to - command.from + 1) * 2);
    for (std::size_t i = command.from; i <= command.to; ++i) {
        // The reader limits coordinates to 1e7 either way, where a float still tells whole units
        // apart.
        xy.push_back(static_cast<float>(points[i * 2]));
        xy.push_back(static_cast<float>(points[i * 2 + 1]));
    }
    graphics.drawPolyline(std::move(xy), command.closed);
}

// Runs the commands in file order, since fills, line styles and the pen position carry over from
// one call to the next. The entries of args stand in the order in which readCommand stored them,
// so the two functions must change together.
void replay(display::Graphics& graphics, const std::vector<GraphicsCommand>& commands)
{
    using Op = GraphicsCommand::Op;
    for (const auto& command : commands) {
        const auto& a = command.args;
        switch (command.op) {
        case Op::BeginFill:
            graphics.beginFill(command.color, command.alpha);
            break;
        case Op::BeginGradientFill: {
            // The gradient is set for this command alone, so it may be dereferenced here and must
            // not be read for other ops.
            const auto& g = *command.gradient;
            graphics.beginGradientFill(g.radial ? display::GradientType::RADIAL : display::GradientType::LINEAR,
                                       g.colors, g.alphas, g.ratios, g.box);
            break;
        }
        case Op::EndFill:
            graphics.endFill();
            break;
        case Op::LineStyle:
            lineStyle(graphics, command);
            break;
        case Op::MoveTo:
            graphics.moveTo(a[0], a[1]);
            break;
        case Op::LineTo:
            graphics.lineTo(a[0], a[1]);
            break;
        case Op::CurveTo:
            graphics.curveTo(a[0], a[1], a[2], a[3]);
            break;
        case Op::CubicCurveTo:
            graphics.cubicCurveTo(a[0], a[1], a[2], a[3], a[4], a[5]);
            break;
        case Op::DrawRect:
            graphics.drawRect(a[0], a[1], a[2], a[3]);
            break;
        case Op::DrawRoundRect:
            graphics.drawRoundRect(a[0], a[1], a[2], a[3], a[4], a[5]);
            break;
        case Op::DrawRoundRectComplex:
            graphics.drawRoundRectComplex(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
            break;
        case Op::DrawCircle:
            graphics.drawCircle(a[0], a[1], a[2]);
            break;
        case Op::DrawEllipse:
            graphics.drawEllipse(a[0], a[1], a[2], a[3]);
            break;
        case Op::Polyline:
            polyline(graphics, command);
            break;
        // A stroke brings its own line style and ends with no line. A line style set before it is
        // not restored, so later commands that want a line need a new lineStyle.
        case Op::Stroke:
            lineStyle(graphics, command);
            polyline(graphics, command);
            graphics.lineStyle();
            break;
        }
    }
}

}  // namespace

// The file must not be null: lookups and path resolution go straight through it.
MovieLibrary::MovieLibrary(std::shared_ptr<const MovieFile> file, std::weak_ptr<ApplicationDomain> domain)
    : m_file(std::move(file)), m_domain(std::move(domain))
{
}

// Turns the null that the file returns for an unknown name into a ReferenceError, so callers can
// use the result without a check.
std::shared_ptr<const SymbolDefinition> MovieLibrary::definition(const std::string& name) const
{
    auto symbol = m_file->symbol(name);
    if (!symbol) {
        throw ReferenceError(name);
    }
    return symbol;
}

// Refuses sounds before build is entered, so the caller gets error 1034 with a pointer to
// createSound. The name goes along as the linkage name, by which buildClip finds a registered
// class and behaviour.
std::shared_ptr<display::DisplayObject> MovieLibrary::create(const std::string& name)
{
    auto symbol = definition(name);
    if (symbol->kind == SymbolKind::Sound) {
        throw core::TypeError("Error #1034: Type Coercion failed: " + name +
                                  " is a sound symbol, not a display object; build it with createSound",
                              1034);
    }
    return build(*symbol, name);
}

std::shared_ptr<media::Sound> MovieLibrary::createSound(const std::string& name)
{
    auto symbol = definition(name);
    if (symbol->kind != SymbolKind::Sound) {
        throw core::TypeError("Error #1034: Type Coercion failed: " + name + " is a " + symbolKindName(symbol->kind) +
                                  " symbol, not a sound",
                              1034);
    }
    // The lookup inserts an empty entry for a new symbol. If reading fails below, the entry stays
    // null and the next call tries the file again.
    auto& pcm = m_sounds[symbol.get()];
    // A later request wraps the samples already decoded in a Sound of its own, without touching
    // the file.
    if (pcm) {
        return media::Sound::fromPcm(pcm);
    }
    const std::string path = m_file->resolveFile(symbol->file);
    std::shared_ptr<media::Sound> sound;
    try {
        // An error from the sound reader is rethrown as a MovieFormatError that names the symbol,
        // so the message leads to the movie file and not just to the sound file.
        sound = media::Sound::fromFile(path);
    } catch (const core::Error& error) {
        throw MovieFormatError(m_file->path(), "/symbols/" + name + "/file",
                               "the sound \"" + symbol->file + "\" cannot be read: " + error.message());
    }
    pcm = sound->pcm();
    return sound;
}

// A timeline asks here for a child to place. While a build is running, the child counts towards
// that build's limit; otherwise it starts a count of its own.
std::shared_ptr<display::DisplayObject> MovieLibrary::buildInstance(const display::TimelineSpan& span)
{
    return buildPlacement(span);
}

std::shared_ptr<display::DisplayObject> MovieLibrary::buildPlacement(const display::TimelineSpan& span)
{
    // An inline symbol comes with its definition and has no linkage name, so no class or behaviour
    // is looked up for it. The cast relies on the span's symbol being a SymbolDefinition, which is
    // what the symbol reader stores there.
    if (span.symbol) {
        return build(static_cast<const SymbolDefinition&>(*span.symbol), "");
    }
    auto symbol = definition(span.symbolName);
    // The reader checks only that a placed name exists, not its kind, so a named sound is caught
    // here. Inline sounds are refused during reading.
    if (symbol->kind == SymbolKind::Sound) {
        throw MovieFormatError(m_file->path(), "/symbols/" + span.symbolName,
                               "the sound symbol " + span.symbolName + " is placed as the instance \"" +
                                   span.instanceName + "\", but sounds cannot be placed");
    }
    return build(*symbol, span.symbolName);
}

std::shared_ptr<display::DisplayObject> MovieLibrary::build(const SymbolDefinition& symbol,
                                                            const std::string& linkageName)
{
    // Lowers the depth on every way out, exceptions included. Otherwise one failed build would
    // leave the depth above zero, and later builds would go on with the old count instead of
    // starting at 0.
    struct Nested {
        int& depth;
        ~Nested() { --depth; }
    } nested{++m_buildDepth};
    if (m_buildDepth == 1) {
        m_buildObjects = 0;
        m_buildSymbol = linkageName;
    }
    // Counts before building, so object 10000 is made and number 10001 throws. In a chain of
    // symbols that each place the next one twice, 13 levels make 8191 objects and 14 would make
    // 16383, which stops partway.
    if (++m_buildObjects > MaxObjectsPerBuild) {
        throw MovieFormatError(m_file->path(), m_buildSymbol.empty() ? "" : "/symbols/" + m_buildSymbol,
                               "building " + (m_buildSymbol.empty() ? std::string("an inline symbol") : m_buildSymbol) +
                                   " makes more than MovieLibrary::MaxObjectsPerBuild (" +
                                   std::to_string(MaxObjectsPerBuild) + ") display objects");
    }
    switch (symbol.kind) {
    case SymbolKind::Clip:
        return buildClip(symbol, linkageName);
    case SymbolKind::Sprite:
        return buildSprite(symbol);
    case SymbolKind::Shape:
        return buildShape(symbol);
    case SymbolKind::Bitmap:
        return buildBitmap(symbol);
    case SymbolKind::Text:
        return buildText(symbol);
    case SymbolKind::Sound:
        break;
    }
    throw core::TypeError("a sound symbol is no display object");
}

// Makes the clip from the registered class, or a plain MovieClip if the domain is gone, the symbol
// is inline or no class is registered.
std::shared_ptr<display::DisplayObject> MovieLibrary::buildClip(const SymbolDefinition& symbol,
                                                                const std::string& linkageName)
{
    const display::MovieClip::Init init{symbol.timeline, self<MovieLibrary>()};
    ApplicationDomain::ClassFactory factory;
    ApplicationDomain::Behaviour behaviour;
    // The factory and behaviour are copied out because the lock on the domain ends with this
    // block, while both are used after it.
    if (auto domain = m_domain.lock(); domain && !linkageName.empty()) {
        if (const auto* found = domain->classFor(linkageName)) {
            factory = *found;
        }
        if (const auto* found = domain->behaviourFor(linkageName)) {
            behaviour = *found;
        }
    }
    auto clip = factory ? factory(init) : core::make<display::MovieClip>(init);
    if (!clip) {
        throw core::TypeError("the class registered for " + linkageName + " made no clip");
    }
    // The behaviour is applied before finishBuilding, so what it sets up is in place when the clip
    // is completed.
    if (behaviour) {
        behaviour(*clip);
    }
    clip->finishBuilding();
    return clip;
}

// Builds in two passes: children first, masks second, because a mask may name a child that comes
// later in the list.
std::shared_ptr<display::DisplayObject> MovieLibrary::buildSprite(const SymbolDefinition& symbol)
{
    auto sprite = core::make<display::Sprite>();
    std::vector<std::shared_ptr<display::DisplayObject>> children;
    children.reserve(symbol.children.size());
    for (const auto& placement : symbol.children) {
        auto child = buildPlacement(placement);
        // A sprite has no timeline; its placements were read with frames 1 to 1, so frame 1 gives
        // their one position.
        const auto where = display::Timeline::placementAt(placement, 1);
        child->name(placement.instanceName);
        child->timelineTransform(where.matrix);
        child->timelineAlpha(where.alpha);
        sprite->addChild(child);
        children.push_back(child);
    }
    for (std::size_t i = 0; i < symbol.children.size(); ++i) {
        const auto& masks = symbol.children[i].masks;
        if (masks.empty()) {
            continue;
        }
        for (std::size_t j = 0; j < children.size(); ++j) {
            // Child i is the mask and the name in masks is the child it covers. The first other
            // child of that name gets it; skipping i itself matters when the mask carries the same
            // instance name as its target.
            if (j != i && symbol.children[j].instanceName == masks) {
                children[j]->mask(children[i]);
                break;
            }
        }
    }
    return sprite;
}

std::shared_ptr<display::DisplayObject> MovieLibrary::buildShape(const SymbolDefinition& symbol)
{
    auto shape = core::make<display::Shape>();
    replay(shape->graphics(), symbol.graphics);
    return shape;
}

std::shared_ptr<display::DisplayObject> MovieLibrary::buildBitmap(const SymbolDefinition& symbol)
{
    // Keyed by address and not by name, since inline bitmaps all have an empty name. The entry
    // stays null after a failure, so a later build reads the file again.
    auto& pixels = m_bitmaps[&symbol];
    if (!pixels) {
        const std::string path = m_file->resolveFile(symbol.file);
        std::vector<std::uint8_t> bytes;
        if (!detail::readFileBytes(path, bytes)) {
            // An inline bitmap has no name to build a pointer from; with an empty place the
            // message goes from the movie file straight to the reason.
            throw MovieFormatError(m_file->path(), symbol.name.empty() ? "" : "/symbols/" + symbol.name + "/file",
                                   "the bitmap file \"" + symbol.file + "\" is missing or unreadable");
        }
        try {
            pixels = detail::decodeImage(bytes, path);
        } catch (const core::Error& error) {
            throw MovieFormatError(m_file->path(), symbol.name.empty() ? "" : "/symbols/" + symbol.name + "/file",
                                   error.message());
        }
    }
    return core::make<display::Bitmap>(pixels, display::PixelSnapping::AUTO, symbol.smoothing);
}

std::shared_ptr<display::DisplayObject> MovieLibrary::buildText(const SymbolDefinition& symbol)
{
    const TextStyle& style = symbol.text;
    auto field = core::make<display::TextField>();
    display::TextFormat format(style.font, style.size, style.color, style.bold);
    switch (style.align) {
    case TextStyle::Align::Left:
        format.align = display::TextFormatAlign::LEFT;
        break;
    case TextStyle::Align::Center:
        format.align = display::TextFormatAlign::CENTER;
        break;
    case TextStyle::Align::Right:
        format.align = display::TextFormatAlign::RIGHT;
        break;
    }
    field->selectable(false);
    field->multiline(true);
    field->defaultTextFormat(format);
    // With a box the text wraps inside a fixed size. Without one the field sizes itself to the
    // text, and the alignment decides how it grows.
    if (style.hasBox) {
        field->wordWrap(true);
        field->width(style.boxWidth);
        field->height(style.boxHeight);
    } else {
        field->autoSize(style.align == TextStyle::Align::Center  ? display::TextFieldAutoSize::CENTER
                        : style.align == TextStyle::Align::Right ? display::TextFieldAutoSize::RIGHT
                                                                 : display::TextFieldAutoSize::LEFT);
    }
    // Set last, so the format and the box or auto size already apply when the text arrives.
    field->text(style.text);
    return field;
}

}  // namespace platform::movie
