#pragma once

#include "platform/core/Object.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace platform::core {

class Value;

// A list or a record inside a Value is shared: copies of the Value see the same elements, and two Values are
// equal only when they hold the very same list or record.
using ValueList = std::vector<Value>;
using ValueRecord = std::map<std::string, Value>;

// One dynamic value for untyped payloads: undefined, null, bool, number, text, list, record or a shared object.
// Conversions follow the usual script-runtime rules: toText(1) is "1", toText(1.5) "1.5", NaN "NaN", null "null";
// text that is no number reads as NaN and empty text as 0.
class Value {
public:
    enum class Kind { Undefined, Null, Bool, Number, Text, List, Record, Object };

    Value() = default;
    Value(std::nullptr_t) : m_data(Null{}) {}
    Value(bool value) : m_data(value) {}
    Value(double value) : m_data(value) {}
    Value(float value) : m_data(static_cast<double>(value)) {}
    template <class I>
        requires(std::is_integral_v<I> && !std::is_same_v<I, bool>)
    Value(I value) : m_data(static_cast<double>(value)), m_integer(true)
    {
    }
    Value(const char* value) : m_data(std::string(value)) {}
    Value(std::string value) : m_data(std::move(value)) {}
    Value(std::string_view value) : m_data(std::string(value)) {}
    Value(std::shared_ptr<ValueList> value) : m_data(std::move(value)) {}
    Value(std::shared_ptr<ValueRecord> value) : m_data(std::move(value)) {}
    template <class T>
        requires std::is_base_of_v<Object, T>
    Value(std::shared_ptr<T> value)
    {
        if (value) {
            m_data = std::static_pointer_cast<Object>(std::move(value));
        } else {
            m_data = Null{};
        }
    }

    static Value null() { return Value(nullptr); }
    static Value list(ValueList items = {});
    static Value record(ValueRecord fields = {});

    Kind kind() const { return static_cast<Kind>(m_data.index()); }
    bool isUndefined() const { return kind() == Kind::Undefined; }
    bool isNull() const { return kind() == Kind::Null; }
    // Undefined or null: the "no value" of an untyped payload.
    bool isNullish() const { return isUndefined() || isNull(); }
    bool isBool() const { return kind() == Kind::Bool; }
    bool isNumber() const { return kind() == Kind::Number; }
    bool isInteger() const { return isNumber() && m_integer; }
    bool isText() const { return kind() == Kind::Text; }
    bool isList() const { return kind() == Kind::List; }
    bool isRecord() const { return kind() == Kind::Record; }
    bool isObject() const { return kind() == Kind::Object; }

    bool toBool() const;
    double toNumber() const;
    // The number truncated to a 32-bit integer, wrapping modulo 2^32 (NaN and infinities give 0).
    std::int32_t toInt() const;
    std::uint32_t toUint() const;
    std::string toText() const;

    // Empty when the value is not of that kind.
    std::shared_ptr<ValueList> asList() const;
    std::shared_ptr<ValueRecord> asRecord() const;
    std::shared_ptr<Object> asObject() const;
    template <class T>
    std::shared_ptr<T> as() const
    {
        return std::dynamic_pointer_cast<T>(asObject());
    }

    // Record fields; reading a missing field or a field of a non-record gives undefined.
    Value get(const std::string& name) const;
    // Writes a field; throws TypeError when the value is not a record.
    void set(const std::string& name, Value value) const;

    // Strict equality: same kind and same number, text or bool; lists, records and objects by identity.
    friend bool operator==(const Value& a, const Value& b);

private:
    struct Null {
        bool operator==(const Null&) const = default;
    };
    std::variant<std::monostate, Null, bool, double, std::string, std::shared_ptr<ValueList>,
                 std::shared_ptr<ValueRecord>, std::shared_ptr<Object>>
        m_data;
    bool m_integer = false;
};

// The runtime's text form of a number: shortest round trip, integers without ".0", "NaN", "Infinity".
std::string numberToText(double value);
// Text to number as the runtime reads it: blank text is 0, anything that is no number is NaN.
double textToNumber(const std::string& text);

}  // namespace platform::core
