#pragma once

namespace platform::core {

// The getter and setter of one property, resolved from an overloaded accessor pair. Taking the address of
// `&T::x` needs the overload spelt out; this helper is the one place that spells it.
template <class T, class V = double>
struct AccessorPair {
    V (T::*get)() const = nullptr;
    void (T::*set)(V) = nullptr;
};

template <class T, class V = double>
constexpr AccessorPair<T, V> accessor(V (T::*get)() const, void (T::*set)(V))
{
    return {get, set};
}

}  // namespace platform::core
