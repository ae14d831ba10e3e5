/*
 * Turns named style values into typed background fields. assignProperty picks the field by name
 * and sends colours through colorOf or convertColorList, so text is a number before it is stored.
 * The colour setters then compare with the stored value and raise m_backgroundChanged only on a
 * difference; alphas, border style, thickness and corner radii are written without raising it.
 * Names not handled here go on to CSSStyleDeclaration.
 */
#include "components/styles/properties/BackgroundStyle.h"

#include "components/styles/CssText.h"

#include <cmath>

namespace components::styles {

using platform::core::Value;

// Unset is NaN, and NaN == NaN is false, so without the second test unsetting an unset colour
// would raise the flag each time.
bool sameColor(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

void BackgroundStyle::backgroundColor(double value)
{
    if (!sameColor(value, m_backgroundColor)) {
        m_backgroundColor = value;
        m_backgroundChanged = true;
    }
}

void BackgroundStyle::backgroundColors(std::shared_ptr<platform::core::ValueList> value)
{
    // The caller's own list is changed, so other holders of it see numbers too.
    if (value) {
        convertColorList(*value);
    }
    if (value != m_backgroundColors) {
        m_backgroundColors = std::move(value);
        m_backgroundChanged = true;
    }
}

void BackgroundStyle::borderColor(double value)
{
    if (!sameColor(value, m_borderColor)) {
        m_borderColor = value;
        m_backgroundChanged = true;
    }
}

double BackgroundStyle::changeToUintColor(const std::string& text)
{
    return textToColor(text);
}

void BackgroundStyle::convertColorList(platform::core::ValueList& list)
{
    for (auto& element : list) {
        if (element.isText()) {
            element = Value(changeToUintColor(element.toText()));
        }
    }
}

// "#FF0000" gives 16711680 and a null value gives NaN, while text that is no number gives 0, which
// is a colour and not unset.
double BackgroundStyle::colorOf(const Value& value)
{
    if (value.isText()) {
        return changeToUintColor(value.toText());
    }
    if (value.isNullish()) {
        return Unset;
    }
    return value.toNumber();
}

bool BackgroundStyle::assignProperty(const std::string& name, const Value& value)
{
    std::shared_ptr<platform::core::ValueList> list;
    if (name == "backgroundAlpha") {
        m_backgroundAlpha = numberOf(value);
    } else if (name == "backgroundAlphas") {
        // A value that listOf refuses leaves the field as it was, and the caller gets false.
        if (!listOf(value, list)) {
            return false;
        }
        m_backgroundAlphas = list;
    } else if (name == "borderStyle") {
        m_borderStyle = value.isNullish() ? std::string() : value.toText();
    } else if (name == "borderThickness") {
        m_borderThickness = numberOf(value);
    } else if (name == "cornerRadiusLeftBottom") {
        m_cornerRadiusLeftBottom = numberOf(value);
    } else if (name == "cornerRadiusLeftTop") {
        m_cornerRadiusLeftTop = numberOf(value);
    } else if (name == "cornerRadiusRightBottom") {
        m_cornerRadiusRightBottom = numberOf(value);
    } else if (name == "cornerRadiusRightTop") {
        m_cornerRadiusRightTop = numberOf(value);
    } else if (name == "backgroundChanged") {
        m_backgroundChanged = value.toBool();
    } else if (name == "backgroundColor") {
        backgroundColor(colorOf(value));
    } else if (name == "backgroundColors") {
        if (!listOf(value, list)) {
            return false;
        }
        backgroundColors(list);
    } else if (name == "borderColor") {
        borderColor(colorOf(value));
    } else {
        return CSSStyleDeclaration::assignProperty(name, value);
    }
    return true;
}

}  // namespace components::styles
