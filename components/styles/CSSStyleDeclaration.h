#pragma once

#include "platform/core/Value.h"
#include "platform/events/EventDispatcher.h"

#include <optional>
#include <string>

namespace components::styles {

// A set of style values under a selector name. A declaration made with a name registers itself with the
// StyleManager as soon as it is made, replacing any declaration of that name; one made without a name (every
// component's style object) stays unregistered. Values given to setStyle are recorded unchanged and applied to
// a style object's own properties at style resolution (setProperties).
class CSSStyleDeclaration : public platform::events::EventDispatcher {
public:
    explicit CSSStyleDeclaration(std::string name = {});

    void onMade() override;

    const std::string& styleName() const { return m_styleName; }
    void styleName(std::string value) { m_styleName = std::move(value); }

    // Records the value under the name, replacing an earlier one; "styleName" also becomes styleName. An empty
    // name records nothing and writes "... - Adjust style fail" to the debug output.
    void setStyle(const std::string& name, const platform::core::Value& value);
    // The recorded values; none before the first setStyle.
    const std::optional<platform::core::ValueRecord>& settedProperties() const { return m_settedProperties; }
    // The value recorded under the name; undefined when none is.
    platform::core::Value getStyle(const std::string& name) const;

    // Assigns each value but "styleName" to the property of its name. A name without a property, or a value the
    // property cannot take, writes "style set fail - name" to the debug output and the next name follows.
    virtual void setProperties(const platform::core::ValueRecord& values);
    // Assigns null to the named property.
    void clearStyle(const std::string& name);

    std::string toString() const override;

protected:
    // One property assignment by name: false when the declaration has no property of that name or the property
    // cannot take the value. Subclasses handle their own names and hand the rest to their base.
    virtual bool assignProperty(const std::string& name, const platform::core::Value& value);

    // Conversions shared by the style objects' properties.
    static double numberOf(const platform::core::Value& value);
    // A list, or none for null; false for anything else.
    static bool listOf(const platform::core::Value& value, std::shared_ptr<platform::core::ValueList>& list);

private:
    std::string m_styleName;
    std::optional<platform::core::ValueRecord> m_settedProperties;
};

}  // namespace components::styles
