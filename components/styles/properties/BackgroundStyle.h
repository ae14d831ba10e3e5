#pragma once

#include "components/styles/CSSStyleDeclaration.h"

#include <limits>
#include <memory>
#include <string>

namespace components::styles {

// The style object of a plain component: background fill, gradient and border. A change of a colour marks the
// background for redrawing (backgroundChanged), which the component's next properties commit clears.
class BackgroundStyle : public CSSStyleDeclaration {
public:
    using CSSStyleDeclaration::CSSStyleDeclaration;

    double backgroundAlpha() const { return m_backgroundAlpha; }
    void backgroundAlpha(double value) { m_backgroundAlpha = value; }
    const std::shared_ptr<platform::core::ValueList>& backgroundAlphas() const { return m_backgroundAlphas; }
    void backgroundAlphas(std::shared_ptr<platform::core::ValueList> value) { m_backgroundAlphas = std::move(value); }
    // A BorderStyle word; empty while unset.
    const std::string& borderStyle() const { return m_borderStyle; }
    void borderStyle(std::string value) { m_borderStyle = std::move(value); }
    double borderThickness() const { return m_borderThickness; }
    void borderThickness(double value) { m_borderThickness = value; }
    double cornerRadiusLeftBottom() const { return m_cornerRadiusLeftBottom; }
    void cornerRadiusLeftBottom(double value) { m_cornerRadiusLeftBottom = value; }
    double cornerRadiusLeftTop() const { return m_cornerRadiusLeftTop; }
    void cornerRadiusLeftTop(double value) { m_cornerRadiusLeftTop = value; }
    double cornerRadiusRightBottom() const { return m_cornerRadiusRightBottom; }
    void cornerRadiusRightBottom(double value) { m_cornerRadiusRightBottom = value; }
    double cornerRadiusRightTop() const { return m_cornerRadiusRightTop; }
    void cornerRadiusRightTop(double value) { m_cornerRadiusRightTop = value; }
    bool backgroundChanged() const { return m_backgroundChanged; }
    void backgroundChanged(bool value) { m_backgroundChanged = value; }

    // Colours: text such as "#FF0000" is converted first; a value equal to the stored one marks nothing.
    double backgroundColor() const { return m_backgroundColor; }
    void backgroundColor(double value);
    void backgroundColor(const std::string& value) { backgroundColor(changeToUintColor(value)); }
    // Text elements of the list are converted in place; only a different list object marks the background.
    const std::shared_ptr<platform::core::ValueList>& backgroundColors() const { return m_backgroundColors; }
    void backgroundColors(std::shared_ptr<platform::core::ValueList> value);
    double borderColor() const { return m_borderColor; }
    void borderColor(double value);
    void borderColor(const std::string& value) { borderColor(changeToUintColor(value)); }

protected:
    static double changeToUintColor(const std::string& text);
    // Converts the text elements of a colour list in place.
    static void convertColorList(platform::core::ValueList& list);
    // A colour from a style value: text is converted, a number taken, none unsets.
    static double colorOf(const platform::core::Value& value);

    bool assignProperty(const std::string& name, const platform::core::Value& value) override;

private:
    static constexpr double Unset = std::numeric_limits<double>::quiet_NaN();

    double m_backgroundAlpha = Unset;
    std::shared_ptr<platform::core::ValueList> m_backgroundAlphas;
    std::string m_borderStyle;
    double m_borderThickness = Unset;
    double m_cornerRadiusLeftBottom = Unset;
    double m_cornerRadiusLeftTop = Unset;
    double m_cornerRadiusRightBottom = Unset;
    double m_cornerRadiusRightTop = Unset;
    bool m_backgroundChanged = false;
    double m_backgroundColor = Unset;
    std::shared_ptr<platform::core::ValueList> m_backgroundColors;
    double m_borderColor = Unset;
};

// Two colours are the same when both are unset or equal.
bool sameColor(double a, double b);

}  // namespace components::styles
