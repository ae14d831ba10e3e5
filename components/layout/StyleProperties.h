/*
 * Holds the layout values in plain fields and serves them through the ILayout interface, so a
 * LayoutGroup can read them without knowing this class. The getters return what is stored, and the
 * fields start with usable values, which the constructor then overrides where arguments ask for
 * it. After construction, changes go through the setters, which notify at most one listener.
 */
#pragma once

#include "components/layout/ILayout.h"
#include "platform/core/Object.h"

#include <limits>

namespace components::layout {

// A stand-alone set of layout properties whose setters check each value: a value taken is stored and the change
// callback runs; a refused value changes nothing. An unknown layout word becomes "basic", a column count
// outside 2-999 becomes 5.
class StyleProperties final : public platform::core::Object, public ILayout {
public:
    // NaN can stand for a missing argument because it differs from every real number, 0 included.
    // This is also why the constructor takes columnCount as a double although the field is an
    // unsigned integer.
    static constexpr double NotGiven = std::numeric_limits<double>::quiet_NaN();

    explicit StyleProperties(const std::string& layout = "", const std::string& verticalAlign = "",
                             const std::string& horizontalAlign = "", double verticalGap = NotGiven,
                             double horizontalGap = NotGiven, double paddingLeft = NotGiven,
                             double paddingTop = NotGiven, double columnCount = NotGiven);

    std::uint32_t columnCount() const override { return m_columnCount; }
    void columnCount(std::uint32_t value) override;
    // The reference is to the field itself, so its text changes with the next accepted write; copy
    // it to keep the old word. The same holds for layout() and verticalAlign().
    const std::string& horizontalAlign() const override { return m_horizontalAlign; }
    void horizontalAlign(const std::string& value) override;
    double horizontalGap() const override { return m_horizontalGap; }
    void horizontalGap(double value) override;
    const std::string& layout() const override { return m_layout; }
    void layout(const std::string& value) override;
    double paddingBottom() const override { return m_paddingBottom; }
    void paddingBottom(double value) override;
    double paddingLeft() const override { return m_paddingLeft; }
    void paddingLeft(double value) override;
    double paddingRight() const override { return m_paddingRight; }
    void paddingRight(double value) override;
    double paddingTop() const override { return m_paddingTop; }
    void paddingTop(double value) override;
    const std::string& verticalAlign() const override { return m_verticalAlign; }
    void verticalAlign(const std::string& value) override;
    double verticalGap() const override { return m_verticalGap; }
    void verticalGap(double value) override;
    const platform::core::Function& styleChangeListener() const override { return m_styleChangeListener; }
    // Replaces the previous listener and does not call the new one; it first runs at the next
    // change.
    void styleChangeListener(const platform::core::Function& value) override { m_styleChangeListener = value; }

private:
    void changed();
    // Returns true when the value was stored and the callback has run, false when it equalled the
    // field.
    bool setNumber(double& field, double value);

    // These initial values bypass the setters, so they must themselves be values the setters would
    // accept.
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

}  // namespace components::layout
