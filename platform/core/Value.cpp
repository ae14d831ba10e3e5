/*
 * Converts the dynamic value to the type a caller asks for and compares two of them. Conversions
 * switch on the kind, which is the index of the variant's alternative, so the enum and the variant
 * must keep the same order. Integers are reached through toUint, which starts from toNumber; text
 * and numbers meet in textToNumber and numberToText. Lists, records and objects are held by shared
 * pointer, so a write through one copy shows in the others.
 */
#include "platform/core/Value.h"

#include "platform/core/Error.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace platform::core {

Value Value::list(ValueList items)
{
    return Value(std::make_shared<ValueList>(std::move(items)));
}

Value Value::record(ValueRecord fields)
{
    return Value(std::make_shared<ValueRecord>(std::move(fields)));
}

bool Value::toBool() const
{
    switch (kind()) {
    case Kind::Undefined:
    case Kind::Null:
        return false;
    case Kind::Bool:
        return std::get<bool>(m_data);
    case Kind::Number: {
        double number = std::get<double>(m_data);
        return number != 0 && !std::isnan(number);
    }
    case Kind::Text:
        return !std::get<std::string>(m_data).empty();
    // Lists, records and objects count as true even when empty. The text "0" is true as well,
    // since only empty text is false.
    default:
        return true;
    }
}

double Value::toNumber() const
{
    switch (kind()) {
    case Kind::Undefined:
        return std::numeric_limits<double>::quiet_NaN();
    case Kind::Null:
        return 0;
    case Kind::Bool:
        return std::get<bool>(m_data) ? 1 : 0;
    case Kind::Number:
        return std::get<double>(m_data);
    case Kind::Text:
        return textToNumber(std::get<std::string>(m_data));
    default:
        return std::numeric_limits<double>::quiet_NaN();
    }
}

std::int32_t Value::toInt() const
{
    return static_cast<std::int32_t>(toUint());
}

std::uint32_t Value::toUint() const
{
    double number = toNumber();
    if (!std::isfinite(number)) {
        return 0;
    }
    // Wrapping comes before the cast because casting a double outside the target range is
    // undefined. fmod keeps the sign of its left operand: -1.5 truncates to -1, stays -1 and
    // becomes 4294967295 after the addition, which toInt turns back into -1.
    double truncated = std::trunc(number);
    double wrapped = std::fmod(truncated, 4294967296.0);
    if (wrapped < 0) {
        wrapped += 4294967296.0;
    }
    return static_cast<std::uint32_t>(wrapped);
}

std::string Value::toText() const
{
    switch (kind()) {
    case Kind::Undefined:
        return "undefined";
    case Kind::Null:
        return "null";
    case Kind::Bool:
        return std::get<bool>(m_data) ? "true" : "false";
    case Kind::Number:
        return numberToText(std::get<double>(m_data));
    case Kind::Text:
        return std::get<std::string>(m_data);
    case Kind::List: {
        std::string text;
        const auto& items = *std::get<std::shared_ptr<ValueList>>(m_data);
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i > 0) {
                text += ',';
            }
            // Undefined and null leave an empty place between the commas: 1, null, 3 gives "1,,3".
            if (!items[i].isNullish()) {
                text += items[i].toText();
            }
        }
        return text;
    }
    case Kind::Record:
        return "[object Object]";
    case Kind::Object:
        return std::get<std::shared_ptr<Object>>(m_data)->toString();
    }
    return {};
}

std::shared_ptr<ValueList> Value::asList() const
{
    return isList() ? std::get<std::shared_ptr<ValueList>>(m_data) : nullptr;
}

std::shared_ptr<ValueRecord> Value::asRecord() const
{
    return isRecord() ? std::get<std::shared_ptr<ValueRecord>>(m_data) : nullptr;
}

std::shared_ptr<Object> Value::asObject() const
{
    return isObject() ? std::get<std::shared_ptr<Object>>(m_data) : nullptr;
}

Value Value::get(const std::string& name) const
{
    auto fields = asRecord();
    if (!fields) {
        return {};
    }
    auto found = fields->find(name);
    return found == fields->end() ? Value() : found->second;
}

// Const because only the shared record changes, not this Value. An existing field is overwritten.
void Value::set(const std::string& name, Value value) const
{
    auto fields = asRecord();
    if (!fields) {
        throw TypeError("Error #1056: Cannot create property " + name + " on " + toText() + ".", 1056);
    }
    (*fields)[name] = std::move(value);
}

bool operator==(const Value& a, const Value& b)
{
    if (a.kind() != b.kind()) {
        return false;
    }
    // Doubles compare by IEEE rules, so NaN differs from itself and 0 equals -0. m_integer takes
    // no part: the values made from 1 and 1.0 are equal.
    return a.m_data == b.m_data;
}

std::string numberToText(double value)
{
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    // Catches negative zero too, which would otherwise come out as "-0".
    if (value == 0) {
        return "0";
    }
    // Shortest round-trip digits in scientific form, then laid out as the runtime does.
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string scientific(buffer, result.ptr);
    std::string sign;
    if (scientific[0] == '-') {
        sign = "-";
        scientific.erase(0, 1);
    }
    auto ePos = scientific.find('e');
    std::string mantissa = scientific.substr(0, ePos);
    int exponent = std::atoi(scientific.c_str() + ePos + 1);
    std::string digits;
    for (char c : mantissa) {
        if (c != '.') {
            digits += c;
        }
    }
    // k counts the digits and n places the point. 1500 is 1.5e+03: digits "15", k 2, n 4, so two
    // zeros are appended. 12.5 has n 2 and is split after two digits; 0.05 has n -1 and gets one
    // zero after "0."; 1e21 has n 22 and 1e-7 has n -6, so both keep an exponent.
    int k = static_cast<int>(digits.size());
    int n = exponent + 1;  // the decimal point stands after n digits
    std::string text;
    if (k <= n && n <= 21) {
        text = digits + std::string(static_cast<std::size_t>(n - k), '0');
    } else if (0 < n && n <= 21) {
        text = digits.substr(0, static_cast<std::size_t>(n)) + "." + digits.substr(static_cast<std::size_t>(n));
    } else if (-6 < n && n <= 0) {
        text = "0." + std::string(static_cast<std::size_t>(-n), '0') + digits;
    } else {
        std::string exp = (n - 1 >= 0 ? "+" : "-") + std::to_string(std::abs(n - 1));
        text = digits.substr(0, 1) + (k > 1 ? "." + digits.substr(1) : "") + "e" + exp;
    }
    return sign + text;
}

double textToNumber(const std::string& text)
{
    auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isBlank(text[begin])) {
        ++begin;
    }
    while (end > begin && isBlank(text[end - 1])) {
        --end;
    }
    if (begin == end) {
        return 0;
    }
    std::string trimmed = text.substr(begin, end - begin);
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    // Hexadecimal takes no sign: "0x1F" is 31, while "-0x10" goes to the decimal path, stops at
    // the x and gives NaN.
    if (trimmed.size() > 2 && trimmed[0] == '0' && (trimmed[1] == 'x' || trimmed[1] == 'X')) {
        std::uint64_t hex = 0;
        auto [ptr, ec] = std::from_chars(trimmed.data() + 2, trimmed.data() + trimmed.size(), hex, 16);
        return ec == std::errc() && ptr == trimmed.data() + trimmed.size() ? static_cast<double>(hex) : nan;
    }
    const char* first = trimmed.data();
    const char* last = first + trimmed.size();
    bool negative = false;
    // from_chars accepts no plus sign, so the sign is read here and applied at the end. A second
    // sign has to be refused below, or "--5" would pass as 5.
    if (*first == '+' || *first == '-') {
        negative = *first == '-';
        ++first;
    }
    if (std::string_view(first, static_cast<std::size_t>(last - first)) == "Infinity") {
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    if (first == last || *first == '+' || *first == '-') {
        return nan;
    }
    double number = 0;
    auto [ptr, ec] = std::from_chars(first, last, number, std::chars_format::general);
    // The whole trimmed text must be used up: "12px" stops at the p and gives NaN, not 12.
    if (ec != std::errc() || ptr != last) {
        return nan;
    }
    return negative ? -number : number;
}

}  // namespace platform::core
