/*
 * Filters writes to a set of layout properties and reports the ones it takes. A setter first drops
 * a value equal to the stored one, then refuses or replaces values outside its range, and stores
 * before it calls changed(), so the callback reads the new value. The numeric gaps and paddings
 * share setNumber for this, and the constructor goes through the same setters.
 */
#include "components/layout/StyleProperties.h"

#include "platform/core/Value.h"
#include "runtime/types/Align.h"
#include "runtime/types/Layout.h"

#include <cmath>

namespace components::layout {

using runtime::types::Align;
using runtime::types::Layout;

// NaN marks a number as not given and leaves the member's initial value in place. No callback can
// be set yet, so these writes notify nobody.
StyleProperties::StyleProperties(const std::string& layout, const std::string& verticalAlign,
                                 const std::string& horizontalAlign, double verticalGap, double horizontalGap,
                                 double paddingLeft, double paddingTop, double columnCount)
{
    this->layout(layout);
    this->verticalAlign(verticalAlign);
    this->horizontalAlign(horizontalAlign);
    if (!std::isnan(verticalGap)) {
        this->verticalGap(verticalGap);
    }
    if (!std::isnan(horizontalGap)) {
        this->horizontalGap(horizontalGap);
    }
    if (!std::isnan(paddingLeft)) {
        this->paddingLeft(paddingLeft);
    }
    if (!std::isnan(paddingTop)) {
        this->paddingTop(paddingTop);
    }
    if (!std::isnan(columnCount)) {
        this->columnCount(platform::core::Value(columnCount).toUint());
    }
}

void StyleProperties::changed()
{
    if (m_styleChangeListener) {
        m_styleChangeListener.call();
    }
}

bool StyleProperties::setNumber(double& field, double value)
{
    // NaN does not compare equal to itself, so the second test is needed to keep a repeated NaN
    // from running the callback again.
    if (value == field || (std::isnan(value) && std::isnan(field))) {
        return false;
    }
    field = value;
    changed();
    return true;
}

void StyleProperties::columnCount(std::uint32_t value)
{
    if (value == m_columnCount) {
        return;
    }
    // Both 1 and 1000 are stored as 5, while 2 and 999 are kept. The equality test above sees the
    // value as passed, so writing 1000 over a stored 5 still runs the callback.
    m_columnCount = value < 2 || value > 999 ? 5 : value;
    changed();
}

void StyleProperties::horizontalAlign(const std::string& value)
{
    if (value == m_horizontalAlign) {
        return;
    }
    // An unknown word is refused and the old one stays, unlike layout(), which falls back to a
    // default word.
    if (value != Align::HORIZONTAL_CENTER && value != Align::HORIZONTAL_LEFT && value != Align::HORIZONTAL_RIGHT &&
        value != Align::HORIZONTAL_BOTH) {
        return;
    }
    m_horizontalAlign = value;
    changed();
}

void StyleProperties::horizontalGap(double value)
{
    // The bound is one-sided: 1000 itself, negative gaps and NaN pass on to setNumber.
    if (value > 1000) {
        return;
    }
    setNumber(m_horizontalGap, value);
}

void StyleProperties::layout(const std::string& value)
{
    if (value == m_layout) {
        return;
    }
    bool known = value == Layout::HORIZONTAL || value == Layout::VERTICAL || value == Layout::TILE ||
                 value == Layout::TILE_LIST;
    m_layout = known ? value : Layout::BASIC;
    changed();
}

void StyleProperties::paddingBottom(double value)
{
    setNumber(m_paddingBottom, value);
}

void StyleProperties::paddingLeft(double value)
{
    setNumber(m_paddingLeft, value);
}

void StyleProperties::paddingRight(double value)
{
    setNumber(m_paddingRight, value);
}

void StyleProperties::paddingTop(double value)
{
    setNumber(m_paddingTop, value);
}

void StyleProperties::verticalAlign(const std::string& value)
{
    if (value == m_verticalAlign) {
        return;
    }
    if (value != Align::VERTICAL_BOTTOM && value != Align::VERTICAL_MIDDLE && value != Align::VERTICAL_TOP) {
        return;
    }
    m_verticalAlign = value;
    changed();
}

void StyleProperties::verticalGap(double value)
{
    if (value > 1000) {
        return;
    }
    setNumber(m_verticalGap, value);
}

}  // namespace components::layout
