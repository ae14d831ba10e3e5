/*
 * Turns style text into registered declarations and tells listeners about them. Text comes in
 * through parse(), either directly or from a loader started by loadStyleDeclarations(); it is
 * split into rules, each written name is mapped to a known style name, each value is converted,
 * and one declaration is filled per selector. The static accessors all work on the selector map of
 * the single instance, which new declarations enter by registering themselves.
 */
#include "components/managers/StyleManager.h"

#include "components/events/StyleEvent.h"
#include "components/net/CSSLoader.h"
#include "components/net/SkinProperties.h"
#include "components/styles/CSSStyleDeclaration.h"
#include "components/styles/CssText.h"
#include "platform/core/Trace.h"

#include <algorithm>
#include <cctype>

namespace components::managers {

using platform::core::Function;
using platform::core::make;
using platform::core::Value;

struct StyleManager::Enforcer {};

namespace {

std::shared_ptr<StyleManager>& instanceSlot()
{
    static std::shared_ptr<StyleManager> instance;
    return instance;
}

// The style names that style text can reach, with their capitals.
const char* const KnownStyleNames[] = {
    // box layout
    "paddingLeft", "paddingRight", "paddingTop", "paddingBottom", "verticalGap", "horizontalGap", "columnCount",
    "verticalAlign", "horizontalAlign",
    // skins
    "skin", "upSkin", "overSkin", "downSkin", "disabledSkin", "selectedUpSkin", "selectedOverSkin",
    "selectedDownSkin",
    // background and border
    "borderStyle", "borderColor", "backgroundColor", "borderThickness", "backgroundAlpha", "cornerRadiusLeftTop",
    "cornerRadiusRightTop", "cornerRadiusLeftBottom", "cornerRadiusRightBottom", "backgroundColors",
    "backgroundAlphas",
    // roll-over background
    "backgroundRollOverColor", "backgroundRollOverColors",
    // recognised, taken by no style object of the toolkit
    "icon", "upIcon", "downIcon", "overIcon", "disabledIcon", "selectedUpIcon", "selectedOverIcon",
    "selectedDownIcon", "iconSize", "color", "fontFamily", "fontSize", "fontWeight", "textAlign", "textDecoration",
    "leading", "fontStyle", "letterSpacing", "fontAntiAliasType", "fontSharpness", "textRollOverColor",
    "textSelectedColor", "selectedButtonTextStyleName", "thumbSkin", "thumbUpSkin", "thumbDownSkin",
    "thumbOverSkin", "thumbDisabledSkin", "upArrowSkin", "upArrowUpSkin", "upArrowDownSkin", "upArrowOverSkin",
    "downArrowSkin", "downArrowUpSkin", "downArrowDownSkin", "downArrowOverSkin", "downArrowDisabledSkin",
};
static_assert(std::size(KnownStyleNames) == 67);

std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

StyleManager::StyleManager(Enforcer)
{
    // The map is keyed in lower case because knownStyleName() lower-cases what it looks up; the
    // mapped value brings the capitals back.
    for (const char* name : KnownStyleNames) {
        m_knownNames.emplace(lowerCase(name), name);
    }
}

StyleManager& StyleManager::it()
{
    auto& instance = instanceSlot();
    if (!instance) {
        instance = make<StyleManager>(Enforcer{});
    }
    return *instance;
}

std::shared_ptr<styles::CSSStyleDeclaration> StyleManager::getStyleDeclaration(const std::string& name)
{
    // Looked up with find, so asking for an unknown name gives null and adds no entry.
    auto& selectors = it().m_selectors;
    auto found = selectors.find(name);
    return found == selectors.end() ? nullptr : found->second;
}

void StyleManager::setStyleDeclaration(const std::string& name,
                                       const std::shared_ptr<styles::CSSStyleDeclaration>& declaration)
{
    it().m_selectors[name] = declaration;
}

void StyleManager::clearStyleDeclaration(const std::string& name)
{
    it().m_selectors.erase(name);
}

bool StyleManager::isParentSizeInvalidatingStyle(const std::string& name)
{
    return name == "icon" || name == "iconSize";
}

// Example: "padding-left" loses its hyphen, becomes the key "paddingleft" and gives "paddingLeft";
// "PaddingLeft" ends at the same name. An unknown name gives an empty string, which setStyle()
// then refuses with a line in the debug output.
std::string StyleManager::knownStyleName(const std::string& written) const
{
    std::string key;
    for (char c : written) {
        if (c != '-') {
            key.push_back(c);
        }
    }
    auto found = m_knownNames.find(lowerCase(key));
    return found == m_knownNames.end() ? std::string() : found->second;
}

// There are three outcomes. Text without "Embed" stays a string; an Embed with nothing between its
// parentheses becomes an empty string; anything else becomes a skin record. For
// "Embed(source=a.png,foo=1)" the record gets its source, while "foo=1" is traced and skipped
// without losing the rest.
Value StyleManager::valueOf(const std::string& text) const
{
    auto pieces = styles::parseEmbedValue(text);
    if (!pieces) {
        return Value(text);
    }
    if (pieces->empty()) {
        return Value("");
    }
    auto record = make<net::SkinProperties>();
    for (const auto& [key, field] : *pieces) {
        if (!field || !record->setField(key, *field)) {
            // The line names the piece alone: the whole value in every line would grow with the square of it.
            platform::core::traceLine("StyleManager parse: Embed piece \"" + key + (field ? "=" + *field : "") +
                                      "\" names no skin field; it is skipped");
        }
    }
    return Value(record);
}

// Problems in the text are only traced, and the rules that could be read are still applied. A rule
// without selectors registers nothing, because the declarations are visited once per selector.
void StyleManager::parse(const std::string& text)
{
    auto sheet = styles::parseCssText(text);
    for (const auto& problem : sheet.problems) {
        platform::core::trace("StyleManager parse: at offset", static_cast<double>(problem.offset), problem.reason);
    }
    for (const auto& rule : sheet.rules) {
        for (const auto& selector : rule.selectors) {
            // Making the declaration with a name registers it at once, so no call to
            // setStyleDeclaration() is needed here. It replaces an earlier declaration of that
            // selector as a whole; the old values are not merged in.
            auto declaration = make<styles::CSSStyleDeclaration>(selector);
            for (const auto& written : rule.declarations) {
                if (!written.value) {
                    // An empty name comes from a stray separator, as in "a:1;;b:2", and is passed
                    // over silently; a name without a colon is worth a trace.
                    if (!written.name.empty()) {
                        platform::core::trace("StyleManager parse: declaration", written.name, "of", selector,
                                              "has no value; it is skipped");
                    }
                    continue;
                }
                // The value is converted again for each selector, so "a,b{...}" gives the two
                // declarations separate skin records.
                declaration->setStyle(knownStyleName(written.name), valueOf(*written.value));
            }
            // Sent after the last value is set, so that listeners read a filled declaration.
            dispatchEvent(make<events::StyleEvent>(events::StyleEvent::CHANGE, selector));
        }
    }
}

std::shared_ptr<platform::events::EventDispatcher> StyleManager::loadStyleDeclarations(const std::string& url)
{
    auto& manager = it();
    auto loader = make<net::CSSLoader>(url);
    // The registry listens before the caller receives the loader, which puts its handler ahead of
    // listeners the caller adds at the same priority.
    loader->addEventListener(platform::events::Event::COMPLETE, Function::of(&manager, &StyleManager::loadCompleteHandler));
    manager.m_loaderList.push_back(loader);
    return loader;
}

void StyleManager::loadCompleteHandler(platform::events::Event& event)
{
    if (auto loader = event.currentTarget()) {
        // The handler is needed once per loader. Removal has to name the same object and method
        // that loadStyleDeclarations() registered.
        loader->removeEventListener(platform::events::Event::COMPLETE,
                                    Function::of(this, &StyleManager::loadCompleteHandler));
    }
    dispatchEvent(make<events::StyleEvent>(events::StyleEvent::CSS_LOAD_COMPLETE, Value("")));
}

namespace testing {

void resetStyleManager()
{
    instanceSlot().reset();
}

}  // namespace testing

}  // namespace components::managers
