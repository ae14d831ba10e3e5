/*
 * Puts layout settings and skin settings in one object, which can be used as a SkinStyle or
 * through the layout::ILayout interface. Values arrive either through the typed setters or by name
 * through assignProperty, and both write the same fields. Neither way raises a changed flag or
 * sends an event, so code that changes a layout value has to start a new layout itself.
 */
#pragma once

#include "components/layout/ILayout.h"
#include "components/styles/properties/SkinStyle.h"

namespace components::styles {

// The style object of a box: the skin style plus the layout properties, which take any value and check nothing
// (style resolution fills them). The change callback is only stored.
class LayoutStyle : public SkinStyle, public layout::ILayout {
public:
    using SkinStyle::SkinStyle;

    std::uint32_t columnCount() const override { return m_columnCount; }
    void columnCount(std::uint32_t value) override { m_columnCount = value; }
    const std::string& horizontalAlign() const override { return m_horizontalAlign; }
    void horizontalAlign(const std::string& value) override { m_horizontalAlign = value; }
    double horizontalGap() const override { return m_horizontalGap; }
    void horizontalGap(double value) override { m_horizontalGap = value; }
    const std::string& layout() const override { return m_layout; }
    void layout(const std::string& value) override { m_layout = value; }
    double paddingBottom() const override { return m_paddingBottom; }
    void paddingBottom(double value) override { m_paddingBottom = value; }
    double paddingLeft() const override { return m_paddingLeft; }
    void paddingLeft(double value) override { m_paddingLeft = value; }
    double paddingRight() const override { return m_paddingRight; }
    void paddingRight(double value) override { m_paddingRight = value; }
    double paddingTop() const override { return m_paddingTop; }
    void paddingTop(double value) override { m_paddingTop = value; }
    const std::string& verticalAlign() const override { return m_verticalAlign; }
    void verticalAlign(const std::string& value) override { m_verticalAlign = value; }
    double verticalGap() const override { return m_verticalGap; }
    void verticalGap(double value) override { m_verticalGap = value; }
    // Returns a reference to the stored callback, which follows later assignments; copy it to keep
    // the present one.
    const platform::core::Function& styleChangeListener() const override { return m_styleChangeListener; }
    void styleChangeListener(const platform::core::Function& value) override { m_styleChangeListener = value; }

protected:
    // Layout names are tried first, then those of SkinStyle, so a name used in both would end
    // here.
    bool assignProperty(const std::string& name, const platform::core::Value& value) override;

private:
    // The layout fields start with usable values, unlike the background numbers, which start as
    // NaN. A reader therefore cannot tell a default of 5 from an assigned 5.
    std::uint32_t m_columnCount = 5;
    std::string m_horizontalAlign = "center";
    double m_horizontalGap = 5;
    std::string m_layout = "horizontal";
    double m_paddingBottom = 0;
    double m_paddingLeft = 0;
    double m_paddingRight = 0;
    double m_paddingTop = 0;
    std::string m_verticalAlign = "middle";
    double m_verticalGap = 5;
    platform::core::Function m_styleChangeListener;
};

}  // namespace components::styles
