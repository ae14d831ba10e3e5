/*
 * Assigns the layout properties by name and hands other names to SkinStyle, which passes those it
 * does not know to BackgroundStyle. The fields are written directly, so m_styleChangeListener is
 * not called.
 */
#include "components/styles/properties/LayoutStyle.h"

namespace components::styles {

using platform::core::Value;

bool LayoutStyle::assignProperty(const std::string& name, const Value& value)
{
    // A null value becomes empty text, not the default: horizontalAlign goes from "center" to ""
    // when it is assigned null.
    auto text = [&] { return value.isNullish() ? std::string() : value.toText(); };
    if (name == "columnCount") {
        m_columnCount = value.toUint();
    } else if (name == "horizontalAlign") {
        m_horizontalAlign = text();
    } else if (name == "horizontalGap") {
        m_horizontalGap = numberOf(value);
    } else if (name == "layout") {
        m_layout = text();
    } else if (name == "paddingBottom") {
        m_paddingBottom = numberOf(value);
    } else if (name == "paddingLeft") {
        m_paddingLeft = numberOf(value);
    } else if (name == "paddingRight") {
        m_paddingRight = numberOf(value);
    } else if (name == "paddingTop") {
        m_paddingTop = numberOf(value);
    } else if (name == "verticalAlign") {
        m_verticalAlign = text();
    } else if (name == "verticalGap") {
        m_verticalGap = numberOf(value);
    } else {
        return SkinStyle::assignProperty(name, value);
    }
    return true;
}

}  // namespace components::styles
