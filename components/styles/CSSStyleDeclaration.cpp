/*
 * Records style values by name and offers subclasses a way to apply such values to their own
 * properties. setStyle() only fills the record; setProperties() and clearStyle() go through the
 * virtual assignProperty() and leave the record as it is.
 */
#include "components/styles/CSSStyleDeclaration.h"

#include "components/managers/StyleManager.h"
#include "platform/core/Trace.h"

#include <limits>

namespace components::styles {

using platform::core::Value;

CSSStyleDeclaration::CSSStyleDeclaration(std::string name) : m_styleName(std::move(name)) {}

void CSSStyleDeclaration::onMade()
{
    EventDispatcher::onMade();
    if (!m_styleName.empty()) {
        // Done in this hook and not in the constructor, because the registry takes a shared
        // pointer to the declaration, which does not exist during construction.
        managers::StyleManager::setStyleDeclaration(m_styleName, self<CSSStyleDeclaration>());
    }
}

void CSSStyleDeclaration::setStyle(const std::string& name, const Value& value)
{
    if (name.empty()) {
        platform::core::trace(toString(), name, ":", value, "- Adjust style fail");
        return;
    }
    if (name == "styleName") {
        // Only the stored name changes; the registry keeps the declaration under the key it was
        // registered with.
        m_styleName = value.toText();
    }
    if (!m_settedProperties) {
        m_settedProperties.emplace();
    }
    (*m_settedProperties)[name] = value;
}

Value CSSStyleDeclaration::getStyle(const std::string& name) const
{
    if (!m_settedProperties) {
        return {};
    }
    auto found = m_settedProperties->find(name);
    return found == m_settedProperties->end() ? Value() : found->second;
}

void CSSStyleDeclaration::setProperties(const platform::core::ValueRecord& values)
{
    for (const auto& [name, value] : values) {
        if (name == "styleName") {
            continue;
        }
        if (!assignProperty(name, value)) {
            platform::core::trace("style set fail -", name);
        }
    }
}

void CSSStyleDeclaration::clearStyle(const std::string& name)
{
    if (!assignProperty(name, Value::null())) {
        platform::core::trace("style set fail -", name);
    }
}

std::string CSSStyleDeclaration::toString() const
{
    return "[CSSStyleDeclaration " + m_styleName + "]";
}

// The end of the chain of subclasses: it knows no property, so every name that reaches it is
// reported as failed.
bool CSSStyleDeclaration::assignProperty(const std::string&, const Value&)
{
    return false;
}

double CSSStyleDeclaration::numberOf(const Value& value)
{
    // Undefined becomes NaN, which lets a numeric property tell "not set" from 0.
    if (value.isUndefined()) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return value.toNumber();
}

// On false the caller's list is left untouched; undefined clears it just as null does.
bool CSSStyleDeclaration::listOf(const Value& value, std::shared_ptr<platform::core::ValueList>& list)
{
    if (value.isNullish()) {
        list.reset();
        return true;
    }
    if (!value.isList()) {
        return false;
    }
    list = value.asList();
    return true;
}

}  // namespace components::styles
